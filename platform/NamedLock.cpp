#include "platform/NamedLock.h"

#include "platform/StoragePaths.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <vector>

namespace {

enum class Outcome { Acquired, Held, Failed };

// The descriptors of every name this process holds.
std::vector<int>& HeldLocks() {
    static auto* held = new std::vector<int>; // never freed: ReleaseNamedLocks may run late
    return *held;
}

// Takes directory + name + ".lock"; on success *fd keeps the lock open.
Outcome LockIn(const std::string& directory, const std::string& name, int* fd) {
    const std::string path = directory + name + ".lock";
    *fd = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    int result = -1;
    if (*fd >= 0) {
        do {
            result = flock(*fd, LOCK_EX | LOCK_NB);
        } while (result != 0 && errno == EINTR);
    }
    if (result == 0)
        return Outcome::Acquired;
    const int error = errno;
    if (*fd >= 0)
        close(*fd);
    *fd = -1;
    if (error == EWOULDBLOCK)
        return Outcome::Held;
    std::fprintf(stderr, "vornarium: cannot take the lock %s: %s\n", path.c_str(), std::strerror(error));
    return Outcome::Failed;
}

} // namespace

NamedLockResult AcquireNamedLock(const std::string& name) {
    // The lock stands in the runtime directory and beside the settings file,
    // so that copies started with and without XDG_RUNTIME_DIR, which share
    // the settings file, still see each other.
    std::vector<std::string> directories;
    for (const std::string& directory : {FindLockDirectory(), FindStorageDirectory()}) {
        if (!directory.empty() && (directories.empty() || directories.front() != directory))
            directories.push_back(directory);
    }
    std::vector<int> held; // stays open for the life of the process once acquired
    for (const std::string& directory : directories) {
        int fd = -1;
        const Outcome outcome = LockIn(directory, name, &fd);
        if (outcome == Outcome::Held) {
            for (const int mine : held)
                close(mine);
            return NamedLockResult::HeldElsewhere;
        }
        if (outcome == Outcome::Acquired)
            held.push_back(fd);
    }
    if (held.empty())
        return NamedLockResult::Unavailable;
    HeldLocks().insert(HeldLocks().end(), held.begin(), held.end());
    return NamedLockResult::Acquired;
}

void ReleaseNamedLocks() {
    for (const int fd : HeldLocks())
        close(fd); // the lock goes with the last descriptor of its open file
    HeldLocks().clear();
}
