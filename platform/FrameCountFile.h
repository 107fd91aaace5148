// A frame counter for tests: when $VORNARIUM_FRAME_COUNT_FILE names a file,
// the program keeps the number of frames drawn so far in it (as decimal
// text, rewritten in place), so that a test can tell whether frames are
// drawn without reading the screen. Without the variable it does nothing.
#pragma once

#include <cstdint>

class FrameCountFile {
public:
    FrameCountFile(); // opens the file the variable names, if any
    ~FrameCountFile();
    FrameCountFile(const FrameCountFile&) = delete;
    FrameCountFile& operator=(const FrameCountFile&) = delete;

    // Adds frames drawn and writes the new total.
    void Add(int frames);

private:
    int fd = -1;
    std::uint64_t total = 0;
};
