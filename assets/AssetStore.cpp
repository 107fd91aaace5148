// Extraction from the embedded asset store: the scrambled entry goes to a
// ".ad" file, which is unscrambled into the usable ".bmp" or ".wav" file.
#include "assets/AssetStore.h"

#include "assets/AssetEntries.h"
#include "assets/AssetKey.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// The extracted files are always new files of our own.
constexpr int kCreateFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;

bool Fail(std::string* error, const char* what, const std::string& path, int code) {
    if (error)
        *error = std::string(what) + " " + path + ": " + std::strerror(code);
    return false;
}

bool WriteAll(int fd, const std::uint8_t* bytes, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, bytes, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        bytes += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Writes bytes to a new file at path; false with errno set on failure, the
// partial file removed.
bool WriteNewFile(const std::string& path, const std::uint8_t* bytes, std::size_t size) {
    const int fd = ::open(path.c_str(), kCreateFlags, 0600);
    if (fd < 0)
        return false;
    const bool written = WriteAll(fd, bytes, size);
    const int writeErrno = errno;
    const bool closed = ::close(fd) == 0;
    if (written && closed)
        return true;
    ::unlink(path.c_str());
    errno = written ? errno : writeErrno;
    return false;
}

// The entry's bytes live in the executable's read-only data and are read once,
// to be written out; afterwards their pages would stay resident for the whole
// run (about 10 MiB for the built-in pictures). They are file pages never
// written, so the kernel may drop them: a later read fetches them again from
// the executable.
void ReleasePages(const std::uint8_t* bytes, std::size_t size) {
    const std::uintptr_t page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const std::uintptr_t begin = (reinterpret_cast<std::uintptr_t>(bytes) + page - 1) & ~(page - 1);
    const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(bytes) + size) & ~(page - 1);
    if (end > begin)
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED);
}
} // namespace

void ReleaseAssetEntryPages(const AssetEntry& entry) {
    ReleasePages(entry.bytes, entry.size);
}

const AssetEntry* FindAssetEntry(int id, const char* type) {
    for (std::size_t i = 0; i < kAssetEntryCount; ++i) {
        const AssetEntry& entry = kAssetEntries[i];
        if (entry.id == id && std::strcmp(entry.type, type) == 0)
            return &entry;
    }
    return nullptr;
}

std::string AssetOutputPath(const std::string& directory, const std::string& name) {
    return directory + name + (name == "Music" ? ".wav" : ".bmp");
}

int ExtractAsset(int id, const std::string& directory, const std::string& name, std::string* error) {
    const std::string path = directory + name + ".ad";
    const AssetEntry* entry = FindAssetEntry(id);
    if (!entry)
        return 0;
    if (!WriteNewFile(path, entry->bytes, entry->size)) {
        Fail(error, "cannot write", path, errno);
        return -1;
    }
    ReleaseAssetEntryPages(*entry);
    return UnscrambleAsset(directory, name, error) ? 1 : -1;
}

bool UnscrambleAsset(const std::string& directory, const std::string& name, std::string* error) {
    const std::string inPath = directory + name + ".ad";
    const std::string outPath = AssetOutputPath(directory, name);
    const int in = ::open(inPath.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (in < 0)
        return Fail(error, "cannot read", inPath, errno);
    const int out = ::open(outPath.c_str(), kCreateFlags, 0600);
    if (out < 0) {
        const int code = errno;
        ::close(in);
        return Fail(error, "cannot write", outPath, code);
    }
    std::uint8_t buffer[65536];
    std::uint64_t position = 1; // the first byte is byte 1
    int failure = 0;
    bool readFailed = false;
    for (;;) {
        const ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            failure = errno;
            readFailed = true;
            break;
        }
        if (n == 0)
            break;
        UnscrambleBytes(buffer, static_cast<std::size_t>(n), position);
        if (!WriteAll(out, buffer, static_cast<std::size_t>(n))) {
            failure = errno;
            break;
        }
        position += static_cast<std::uint64_t>(n);
    }
    ::close(in);
    if (::close(out) != 0 && failure == 0)
        failure = errno;
    if (failure == 0)
        return true;
    ::unlink(outPath.c_str());
    return readFailed ? Fail(error, "cannot read", inPath, failure)
                      : Fail(error, "cannot write", outPath, failure);
}

void DeleteAssetFile(const std::string& path) {
    std::remove(path.c_str());
}
