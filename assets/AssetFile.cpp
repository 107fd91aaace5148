// Extract, use, delete: see the header.
#include "assets/AssetFile.h"

#include "assets/AssetKey.h"
#include "assets/AssetStore.h"
#include "platform/StoragePaths.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/mman.h>
#include <unistd.h>
#include <utility>

namespace {

void NoFurtherAction(const std::string&) {}

AssetFailureHandler failureHandler = NoFurtherAction;
AssetFolderLookup extractionBase; // empty: the storage directory
int failures = 0;
int keptMusic = -1; // the ambient sound, unscrambled once into memory for the run

std::string DescriptorPath(int fd) {
    return "/proc/self/fd/" + std::to_string(fd);
}

// The unscrambled entry in an anonymous file in memory; -1 (errno set) when
// none can be made.
int UnscrambleIntoMemory(const AssetEntry& entry, const std::string& name) {
    const int fd = memfd_create(("vornarium-" + name).c_str(), MFD_CLOEXEC);
    if (fd < 0)
        return -1;
    std::uint8_t buffer[65536];
    std::uint64_t position = 1; // the first byte is byte 1
    for (std::size_t done = 0; done < entry.size;) {
        const std::size_t n = std::min(sizeof buffer, entry.size - done);
        std::memcpy(buffer, entry.bytes + done, n);
        UnscrambleBytes(buffer, n, position);
        for (std::size_t written = 0; written < n;) {
            const ssize_t count = ::write(fd, buffer + written, n - written);
            if (count < 0 && errno == EINTR)
                continue;
            if (count <= 0) {
                const int code = count == 0 ? EIO : errno;
                ::close(fd);
                errno = code;
                return -1;
            }
            written += static_cast<std::size_t>(count);
        }
        done += n;
        position += n;
    }
    ReleaseAssetEntryPages(entry);
    return fd;
}

// The asset without a file on disk: where no folder or file can be written
// (a full disk, a read-only folder) start-up still has its pictures and the
// ambient sound still plays.
bool UseAssetInMemory(int id, const std::string& name,
                      const std::function<void(const std::string& path)>& use, std::string* error) {
    const AssetEntry* entry = FindAssetEntry(id);
    if (!entry) {
        use(DescriptorPath(-1)); // no file there, as for a missing entry on disk
        return true;
    }
    const int fd = UnscrambleIntoMemory(*entry, name);
    if (fd < 0) {
        *error += std::string("; nor in memory: ") + std::strerror(errno);
        return false;
    }
    use(DescriptorPath(fd));
    ::close(fd);
    return true;
}

bool Report(const std::string& message) {
    std::fprintf(stderr, "vornarium: %s\n", message.c_str());
    ++failures;
    failureHandler(message);
    return false;
}

} // namespace

bool UseAssetIn(const std::string& storage, int id, const std::string& name,
                const std::function<void(const std::string& path)>& use, std::string* error) {
    std::string folder = (storage.empty() ? std::string("./") : storage) + kAssetFolderPrefix + "XXXXXX";
    if (mkdtemp(folder.data()) == nullptr) { // mode 0700, a new name that no one else holds
        *error = "cannot extract \"" + name + "\": cannot create a folder in " +
                 (storage.empty() ? std::string("the current folder") : storage) + ": " +
                 std::strerror(errno);
        return UseAssetInMemory(id, name, use, error);
    }
    folder += '/';
    std::string reason;
    const int extracted = ExtractAsset(id, folder, name, &reason);
    if (extracted >= 0)
        use(AssetOutputPath(folder, name));
    DeleteAssetFile(folder + name + ".ad");
    DeleteAssetFile(AssetOutputPath(folder, name));
    ::rmdir(folder.c_str());
    if (extracted < 0) {
        *error = "cannot extract \"" + name + "\": " + reason;
        return UseAssetInMemory(id, name, use, error);
    }
    return true;
}

bool UseAsset(int id, const std::string& name, const std::function<void(const std::string& path)>& use) {
    if (id == kAssetMusic && name == "Music") {
        // Started again whenever the own music goes off: unscrambled once,
        // kept in memory, so a disk that has filled up meanwhile stops nothing.
        if (keptMusic < 0) {
            if (const AssetEntry* entry = FindAssetEntry(id))
                keptMusic = UnscrambleIntoMemory(*entry, name);
        }
        if (keptMusic >= 0) {
            use(DescriptorPath(keptMusic));
            return true;
        }
    }
    const std::string storage = extractionBase ? extractionBase() : FindStorageDirectory();
    std::string error;
    return UseAssetIn(storage, id, name, use, &error) || Report(error);
}

void SetAssetExtractionBase(AssetFolderLookup lookup) {
    extractionBase = std::move(lookup);
}

void SetAssetFailureHandler(AssetFailureHandler handler) {
    failureHandler = handler ? handler : NoFurtherAction;
}

int AssetFailures() {
    return failures;
}
