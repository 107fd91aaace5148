/*
 * Answers through stat() whether the temporary directory exists; a TMPDIR naming no directory
 * gives false without trying /tmp.
 */
#include "platform/TempPath.h"

#include <cstdlib>
#include <sys/stat.h>

bool ProbeTempPath() {
    const char* tmpdir = std::getenv("TMPDIR");
    const char* path = (tmpdir != nullptr && tmpdir[0] != '\0') ? tmpdir : "/tmp";
    struct stat info {};
    return stat(path, &info) == 0 && S_ISDIR(info.st_mode);
}
