// Opening the files a user lists (see the header).
#include "platform/ListedFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

int OpenListedFile(const std::string& path) {
    struct stat info {};
    if (path.empty() || stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return -1;
    // O_NOCTTY keeps a terminal that took the name after the stat from becoming the process's
    // controlling terminal.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) { // replaced since the stat
        close(fd);
        return -1;
    }
    // Only the open needed O_NONBLOCK; clearing just that bit gives the caller a blocking
    // descriptor with its other status flags kept.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

bool IsPlayableListedFile(const std::string& path) {
    const int fd = OpenListedFile(path);
    if (fd < 0)
        return false;
    close(fd);
    return true;
}

bool ReadListedFile(const std::string& path, std::size_t limit, std::vector<std::uint8_t>& bytes) {
    const int fd = OpenListedFile(path);
    if (fd < 0)
        return false;
    // Cleared only once the file is open: a failed open leaves the caller's bytes alone, a later
    // failure leaves the part read so far.
    bytes.clear();
    bool ok = true;
    std::uint8_t buffer[65536];
    for (;;) {
        const ssize_t count = read(fd, buffer, sizeof buffer);
        if (count > 0) {
            // Tested before the insert, so bytes never outgrows limit. With limit 100000, reads of
            // 65536 and 34464 fit; one byte more fails.
            if (bytes.size() + static_cast<std::size_t>(count) > limit) {
                ok = false;
                break;
            }
            bytes.insert(bytes.end(), buffer, buffer + count);
        } else if (count == 0) {
            break;
        } else if (errno != EINTR) {
            // EINTR skips this branch and the loop reads again.
            ok = false;
            break;
        }
    }
    close(fd);
    return ok;
}
