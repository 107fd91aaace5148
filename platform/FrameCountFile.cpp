#include "platform/FrameCountFile.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

FrameCountFile::FrameCountFile() {
    if (const char* path = std::getenv("VORNARIUM_FRAME_COUNT_FILE"); path != nullptr && *path != '\0')
        fd = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
}

FrameCountFile::~FrameCountFile() {
    if (fd >= 0)
        close(fd);
}

// Padded to a fixed width, so that one write replaces the whole number.
void FrameCountFile::Add(int frames) {
    if (fd < 0 || frames <= 0)
        return;
    total += static_cast<std::uint64_t>(frames);
    char text[24];
    const int length = std::snprintf(text, sizeof text, "%20llu\n", static_cast<unsigned long long>(total));
    if (pwrite(fd, text, static_cast<size_t>(length), 0) < 0) {
        close(fd); // nowhere to count: stop trying
        fd = -1;
    }
}
