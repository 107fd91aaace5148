#include "platform/NamedLock.h"

#include "platform/StoragePaths.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

NamedLockResult AcquireNamedLock(const std::string& name) {
    const std::string directory = FindLockDirectory();
    if (directory.empty())
        return NamedLockResult::Unavailable;
    const std::string path = directory + name + ".lock";
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return NamedLockResult::Unavailable;
    int result;
    do {
        result = flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result == 0)
        return NamedLockResult::Acquired; // fd stays open: the lock lives as long as the process
    const bool held = errno == EWOULDBLOCK;
    close(fd);
    return held ? NamedLockResult::HeldElsewhere : NamedLockResult::Unavailable;
}
