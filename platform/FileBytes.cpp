/*
 * Gathers a file into the caller's vector in chunks of 64 KiB.
 */
#include "platform/FileBytes.h"

#include <cstdio>

bool ReadFileBytes(const std::string& path, std::vector<std::uint8_t>& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return false;
    bytes.clear();
    std::uint8_t buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
        bytes.insert(bytes.end(), buffer, buffer + n);
    // A zero from fread means end or error; ferror tells which.
    const bool ok = !std::ferror(f);
    std::fclose(f);
    return ok;
}
