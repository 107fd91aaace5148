#include "platform/AtomicFile.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string DirectoryOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool WriteAll(int fd, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = write(fd, contents.data(), contents.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The rename is durable only once the directory entry is on disk too.
void SyncDirectory(const std::string& directory) {
    const int fd = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

// The new file gets the old one's owner and group, so that a run as root
// over a user's file leaves it the user's. Only root can give a file away;
// for anyone else a different owner cannot be kept, and the save goes on.
bool KeepOwner(int fd, const struct stat& old) {
    if (old.st_uid == geteuid() && old.st_gid == getegid())
        return true;
    return fchown(fd, old.st_uid, old.st_gid) == 0 || geteuid() != 0;
}

} // namespace

bool ReplaceFileAtomically(const std::string& path, std::string_view contents, std::string& error) {
    std::string target = path;
    struct stat info {};
    if (lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
        char resolved[PATH_MAX];
        if (realpath(path.c_str(), resolved) == nullptr) {
            error = std::string("cannot follow the symbolic link: ") + std::strerror(errno);
            return false;
        }
        target = resolved;
    }
    // Only a regular file is ever replaced: a device node, a FIFO or a
    // directory at the path stays what it is.
    mode_t mode = 0600;
    const bool exists = lstat(target.c_str(), &info) == 0;
    if (exists && !S_ISREG(info.st_mode)) {
        error = "not a regular file";
        return false;
    }
    if (exists)
        mode = info.st_mode & 07777;

    const std::string directory = DirectoryOf(target);
    const std::size_t slash = target.rfind('/');
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    std::string temporary = directory + "/." + name + ".XXXXXX";
    const int fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        error = std::string("cannot create a temporary file: ") + std::strerror(errno);
        return false;
    }
    // The first step that failed, and its errno taken before clean-up can change it.
    const char* failedStep = nullptr;
    if (exists && !KeepOwner(fd, info))
        failedStep = "cannot keep the file's owner";
    else if (fchmod(fd, mode) != 0)
        failedStep = "cannot set the file mode";
    else if (!WriteAll(fd, contents))
        failedStep = "cannot write";
    else if (fsync(fd) != 0)
        failedStep = "cannot flush to disk";
    int failedErrno = errno;
    if (close(fd) != 0 && failedStep == nullptr) {
        failedStep = "cannot write";
        failedErrno = errno;
    }
    if (failedStep == nullptr && rename(temporary.c_str(), target.c_str()) != 0) {
        failedStep = "cannot replace the file";
        failedErrno = errno;
    }
    if (failedStep != nullptr) {
        unlink(temporary.c_str());
        error = std::string(failedStep) + ": " + std::strerror(failedErrno);
        return false;
    }
    SyncDirectory(directory);
    return true;
}
