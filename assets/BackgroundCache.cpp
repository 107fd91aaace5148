// The background level cache: see the header.
#include "assets/BackgroundCache.h"

#include "assets/AssetStore.h"
#include "platform/AtomicFile.h"

#include <GL/glu.h>
#include <cerrno>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Stores one picture level as a 32-byte header followed by raw RGBA bytes, and takes it back only
// when magic, key, sides and exact file length all agree. The caller gets a key from
// BackgroundCacheKey, tries ReadBackgroundCache with it, and after a miss passes a freshly made
// level with its key to WriteBackgroundCache. The magic both opens the file and starts the key's
// hash, so changing it turns away every file written before.
constexpr char kMagic[8] = {'V', 'N', 'B', 'G', 'L', 'V', '0', '1'};
constexpr const char* kFileName = "background-level0.rgba";
constexpr int kLargestSide = 16384;

// Copied to and from the file as raw memory, so field order and sizes are the file format: 8 + 8 +
// 4 * 4 = 32 bytes with no padding.
struct Header {
    char magic[8];
    std::uint64_t key;
    std::int32_t maxTextureSize, width, height, reserved;
};
static_assert(sizeof(Header) == 32);

// Takes the running hash as its start value, so chained calls hash their inputs as one run of
// bytes; changing the order of the calls changes the key.
std::uint64_t Fnv1a(std::uint64_t hash, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
        hash ^= bytes[i];
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

// A power of two shares no bit with the number below it: 1024 & 1023 is 0, while 1000 & 999 is
// 992. The upper limit keeps width * height * 4 within 1 GiB.
bool IsPowerOfTwoSide(std::int32_t side) {
    return side > 0 && side <= kLargestSide && (side & (side - 1)) == 0;
}

// read may deliver less than asked, so this loops until size bytes are in; end of file before that
// counts as failure.
bool ReadExactly(int fd, void* data, std::size_t size) {
    auto* bytes = static_cast<unsigned char*>(data);
    while (size > 0) {
        const ssize_t n = ::read(fd, bytes, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        bytes += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

std::uint64_t BackgroundCacheKey() {
    std::uint64_t key = Fnv1a(0xcbf29ce484222325ULL, kMagic, sizeof kMagic);
    if (const AssetEntry* entry = FindAssetEntry(kAssetBackground)) {
        key = Fnv1a(key, entry->bytes, entry->size);
        ReleaseAssetEntryPages(*entry);
    }
    // GLU's version string has said "1.3" for decades: the library file
    // itself tells one build from another.
    Dl_info library{};
    struct stat file {};
    // When the library cannot be located or examined, the key simply goes without this part.
    if (dladdr(reinterpret_cast<void*>(&gluBuild2DMipmaps), &library) != 0 && library.dli_fname != nullptr &&
        stat(library.dli_fname, &file) == 0) {
        key = Fnv1a(key, library.dli_fname, std::strlen(library.dli_fname));
        const std::int64_t identity[3] = {static_cast<std::int64_t>(file.st_size),
                                          static_cast<std::int64_t>(file.st_mtim.tv_sec),
                                          static_cast<std::int64_t>(file.st_mtim.tv_nsec)};
        key = Fnv1a(key, identity, sizeof identity);
    }
    return key;
}

bool ReadBackgroundCache(const std::string& directory, std::uint64_t key, CachedBackground& out) {
    const int fd = ::open((directory + kFileName).c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    Header header{};
    struct stat file {};
    // The tests run left to right: the header is read only from a regular file, and its fields
    // count only once it was read whole.
    bool ok = fstat(fd, &file) == 0 && S_ISREG(file.st_mode) && ReadExactly(fd, &header, sizeof header) &&
              std::memcmp(header.magic, kMagic, sizeof kMagic) == 0 && header.key == key &&
              IsPowerOfTwoSide(header.width) && IsPowerOfTwoSide(header.height) && header.maxTextureSize > 0;
    const std::size_t pixelBytes = ok ? static_cast<std::size_t>(header.width) * header.height * 4 : 0;
    // The length must match exactly: 1024 by 512 needs 2097152 pixel bytes, so a file of 2097184.
    // Checking before the resize means a false header cannot cause a large allocation.
    ok = ok && static_cast<std::uint64_t>(file.st_size) == sizeof header + pixelBytes;
    if (ok) {
        try {
            out.rgba.resize(pixelBytes);
            ok = ReadExactly(fd, out.rgba.data(), pixelBytes);
        } catch (const std::bad_alloc&) {
            ok = false;
        }
    }
    ::close(fd);
    if (!ok) {
        out.rgba.clear();
        return false;
    }
    out.key = key;
    out.maxTextureSize = header.maxTextureSize;
    out.width = header.width;
    out.height = header.height;
    return true;
}

void WriteBackgroundCache(const std::string& directory, const CachedBackground& level) {
    // Applies the reader's own rules for sides and pixel count, since a file breaking them would
    // be refused on every start.
    if (directory.empty() || !IsPowerOfTwoSide(level.width) || !IsPowerOfTwoSide(level.height) ||
        level.rgba.size() != static_cast<std::size_t>(level.width) * level.height * 4)
        return;
    Header header{};
    std::memcpy(header.magic, kMagic, sizeof kMagic);
    header.key = level.key;
    header.maxTextureSize = level.maxTextureSize;
    header.width = level.width;
    header.height = level.height;
    std::string contents;
    try {
        contents.reserve(sizeof header + level.rgba.size());
    } catch (const std::bad_alloc&) {
        return;
    }
    contents.append(reinterpret_cast<const char*>(&header), sizeof header);
    contents.append(reinterpret_cast<const char*>(level.rgba.data()), level.rgba.size());
    std::string error; // a failure only means a slower next start
    ReplaceFileAtomically(directory + kFileName, contents, error);
}
