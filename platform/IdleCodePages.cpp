#include "platform/IdleCodePages.h"

#include <cstdio>
#include <cstring>
#include <sys/mman.h>
#include <unistd.h>

std::size_t ReleaseIdleCodePages(std::string_view library) {
    if (library.empty())
        return 0;
    std::FILE* maps = std::fopen("/proc/self/maps", "re");
    if (maps == nullptr)
        return 0;
    std::size_t released = 0;
    char line[4096 + 256];
    while (std::fgets(line, sizeof line, maps) != nullptr) {
        unsigned long start = 0, end = 0;
        char perms[5] = {};
        int pathAt = 0;
        // start-end perms offset dev inode path
        if (std::sscanf(line, "%lx-%lx %4s %*s %*s %*s %n", &start, &end, perms, &pathAt) < 3 || pathAt == 0)
            continue;
        // Executable, not writable, private: a library's code as the loader maps it.
        if (perms[0] != 'r' || perms[1] != '-' || perms[2] != 'x' || perms[3] != 'p')
            continue;
        char* path = line + pathAt;
        path[std::strcspn(path, "\n")] = '\0';
        if (path[0] != '/')
            continue;
        const char* slash = std::strrchr(path, '/');
        const std::string_view name(slash + 1);
        if (name.substr(0, library.size()) != library)
            continue;
        if (madvise(reinterpret_cast<void*>(start), end - start, MADV_DONTNEED) == 0)
            released += end - start;
    }
    std::fclose(maps);
    return released;
}
