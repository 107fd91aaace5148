// The files a user lists (music tracks, background pictures) are opened only
// when they are regular files. A FIFO would block the open until a writer
// comes, a device could feed data without end or change state when opened:
// such a name is refused before it is opened, and the open itself never
// waits for a writer (it is made non-blocking and checked again, in case
// the name was replaced in between).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// A descriptor for reading the regular file at path (close it), or -1.
int OpenListedFile(const std::string& path);

// True when path names a regular file that can be opened for reading.
bool IsPlayableListedFile(const std::string& path);

// The whole regular file at path into bytes; false when it is not a
// regular file, cannot be read or is larger than limit bytes.
bool ReadListedFile(const std::string& path, std::size_t limit, std::vector<std::uint8_t>& bytes);
