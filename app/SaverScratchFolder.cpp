#include "app/SaverScratchFolder.h"

#include "assets/AssetFile.h"
#include "platform/Leftovers.h"
#include "settings/AquariumSettings.h"

#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// The folder, kept open so that a signal handler can empty and remove it.
int folderFd = -1;
char folderPath[4096] = "";
// Holds the folder's lock until the folder is gone.
int lockFd = -1;

// Async-signal-safe: empties the folder open as fd, and the folders in it
// to the given depth (the asset extraction makes one of its own inside).
// Uses only system calls.
void EmptyFolder(int fd, int depth) {
    alignas(8) char buffer[4096];
    for (;;) {
        const long n = syscall(SYS_getdents64, fd, buffer, sizeof buffer);
        if (n <= 0)
            break;
        for (long offset = 0; offset < n;) {
            const auto* entry = reinterpret_cast<const dirent64*>(buffer + offset);
            const char* name = entry->d_name;
            offset += entry->d_reclen;
            if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0')))
                continue;
            if (unlinkat(fd, name, 0) == 0 || depth == 0)
                continue;
            const int inner = openat(fd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (inner < 0)
                continue;
            EmptyFolder(inner, depth - 1);
            close(inner);
            unlinkat(fd, name, AT_REMOVEDIR);
        }
    }
}

} // namespace

bool MakeSaverScratchFolder(const std::string& base) {
    if (base.empty() || folderFd >= 0)
        return false;
    RemoveStaleSaverFolders(base);
    const std::string pattern = base + kSaverFolderPrefix + "XXXXXX";
    if (pattern.size() >= sizeof folderPath)
        return false;
    std::strcpy(folderPath, pattern.c_str());
    if (mkdtemp(folderPath) == nullptr)
        return false;
    folderFd = open(folderPath, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0) {
        rmdir(folderPath);
        return false;
    }
    lockFd = HoldSaverFolderLock(folderFd);
    SetAssetExtractionBase([folder = std::string(folderPath) + "/"] { return folder; });
    return true;
}

void RemoveSaverScratchFolder() {
    if (folderFd < 0)
        return;
    EmptyFolder(folderFd, 1);
    close(folderFd);
    folderFd = -1;
    rmdir(folderPath);
}

void DropSaverScratchFolder() {
    SetAssetExtractionBase(GetStorageDirectory);
    RemoveSaverScratchFolder();
    if (lockFd >= 0) { // the folder is gone: nothing left to guard
        close(lockFd);
        lockFd = -1;
    }
}

std::string SaverScratchFolder() {
    return folderFd >= 0 ? std::string(folderPath) + "/" : std::string();
}
