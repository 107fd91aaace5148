#include "platform/Leftovers.h"

#include <ctime>
#include <dirent.h>
#include <filesystem>
#include <sys/stat.h>

namespace {
constexpr time_t kStaleAfterSeconds = 60;
} // namespace

void RemoveStaleLeftovers(const std::string& directory, const std::string& prefix) {
    DIR* listing = opendir(directory.empty() ? "." : directory.c_str());
    if (listing == nullptr)
        return;
    const time_t now = std::time(nullptr);
    while (const dirent* entry = readdir(listing)) {
        const std::string name = entry->d_name;
        if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0)
            continue;
        const std::string path = directory + name;
        struct stat info {};
        if (lstat(path.c_str(), &info) != 0 || now - info.st_mtime < kStaleAfterSeconds)
            continue;
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    closedir(listing);
}
