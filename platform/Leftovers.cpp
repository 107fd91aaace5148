#include "platform/Leftovers.h"

#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr time_t kStaleAfterSeconds = 60;
constexpr const char* kLockName = ".lock";
constexpr const char* kNewLockName = ".lock-new";
} // namespace

namespace {
// Calls visit(path) for each entry of the folder whose name is the prefix and
// six characters more: the names the mkstemp/mkdtemp templates give.
template <class Visit>
void ForEachTemporaryName(const std::string& directory, const std::string& prefix, Visit&& visit) {
    DIR* listing = opendir(directory.empty() ? "." : directory.c_str());
    if (listing == nullptr)
        return;
    while (const dirent* entry = readdir(listing)) {
        const std::string name = entry->d_name;
        if (name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0)
            visit(directory + name);
    }
    closedir(listing);
}

void RemoveTree(const std::string& path) {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}
} // namespace

void RemoveStaleLeftovers(const std::string& directory, const std::string& prefix) {
    const time_t now = std::time(nullptr);
    ForEachTemporaryName(directory, prefix, [&](const std::string& path) {
        struct stat info {};
        if (lstat(path.c_str(), &info) == 0 && now - info.st_mtime >= kStaleAfterSeconds)
            RemoveTree(path);
    });
}

int HoldSaverFolderLock(int folderFd) {
    const int fd = openat(folderFd, kNewLockName, O_CREAT | O_EXCL | O_RDWR | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return -1;
    if (flock(fd, LOCK_EX) != 0 || renameat(folderFd, kNewLockName, folderFd, kLockName) != 0) {
        unlinkat(folderFd, kNewLockName, 0);
        close(fd);
        return -1;
    }
    return fd;
}

void RemoveStaleSaverFolders(const std::string& directory) {
    if (directory.empty())
        return;
    const time_t now = std::time(nullptr);
    ForEachTemporaryName(directory, kSaverFolderPrefix, [&](const std::string& path) {
        const int folder = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (folder < 0)
            return; // not a folder of ours (a symbolic link is never followed)
        bool stale = false;
        const int lock = openat(folder, kLockName, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (lock >= 0) {
            stale = flock(lock, LOCK_EX | LOCK_NB) == 0; // held: its saver runs
        } else {
            struct stat info {};
            stale = fstat(folder, &info) == 0 && now - info.st_mtime >= kStaleAfterSeconds;
        }
        if (stale)
            RemoveTree(path); // the lock, when taken, is held until the folder is gone
        if (lock >= 0)
            close(lock);
        close(folder);
    });
}
