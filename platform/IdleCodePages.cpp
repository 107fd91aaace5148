#include "platform/IdleCodePages.h"

#include <cstdio>
#include <cstring>
#include <sys/mman.h>

namespace {

// One mapping of /proc/self/smaps as far as the choice needs it.
struct Mapping {
    unsigned long start = 0, end = 0;
    bool code = false;   // r-xp: executable, not writable, private
    bool named = false;  // its file's name starts with the library's
    bool copied = false; // some page of it was written (a debugger's breakpoint, a text relocation)
};

bool NameStartsWith(const char* path, std::string_view library) {
    if (path[0] != '/')
        return false;
    const std::string_view name(std::strrchr(path, '/') + 1);
    return name.substr(0, library.size()) == library;
}

} // namespace

std::size_t ReleaseIdleCodePages(std::string_view library) {
    if (library.empty())
        return 0;
    std::FILE* smaps = std::fopen("/proc/self/smaps", "re");
    if (smaps == nullptr)
        return 0;
    std::size_t released = 0;
    Mapping mapping;
    // A page that differs from the file would be lost: such a mapping stays.
    const auto release = [&released](const Mapping& m) {
        if (m.code && m.named && !m.copied &&
            madvise(reinterpret_cast<void*>(m.start), m.end - m.start, MADV_DONTNEED) == 0)
            released += m.end - m.start;
    };
    char line[4096 + 256];
    while (std::fgets(line, sizeof line, smaps) != nullptr) {
        unsigned long start = 0, end = 0, kilobytes = 0;
        char perms[5] = {};
        int pathAt = 0;
        // A mapping's first line: start-end perms offset dev inode path.
        if (std::sscanf(line, "%lx-%lx %4s %*s %*s %*s %n", &start, &end, perms, &pathAt) >= 3 &&
            pathAt > 0) {
            release(mapping);
            char* path = line + pathAt;
            path[std::strcspn(path, "\n")] = '\0';
            mapping = {start, end, std::strcmp(perms, "r-xp") == 0, NameStartsWith(path, library), false};
        } else if (std::sscanf(line, "Anonymous: %lu kB", &kilobytes) == 1 && kilobytes > 0) {
            mapping.copied = true;
        }
    }
    release(mapping);
    std::fclose(smaps);
    return released;
}
