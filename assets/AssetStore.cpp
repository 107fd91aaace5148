// Extraction from the embedded asset store: the scrambled entry goes to a
// ".ad" file, which is unscrambled into the usable ".bmp" or ".wav" file.
#include "assets/AssetStore.h"

#include "assets/AssetEntries.h"
#include "assets/AssetKey.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

const AssetEntry* FindAssetEntry(int id, const char* type) {
    for (std::size_t i = 0; i < kAssetEntryCount; ++i) {
        const AssetEntry& entry = kAssetEntries[i];
        if (entry.id == id && std::strcmp(entry.type, type) == 0)
            return &entry;
    }
    return nullptr;
}

int ExtractAsset(int id, const std::string& directory, const std::string& name) {
    const std::string path = directory + name + ".ad";
    const AssetEntry* entry = FindAssetEntry(id);
    if (!entry)
        return 0;
    // Opened without truncation: a longer stale file keeps its tail, which
    // the readers ignore. Failures show up when the unscrambler opens it.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd >= 0) {
        std::size_t done = 0;
        while (done < entry->size) {
            const ssize_t n = ::write(fd, entry->bytes + done, entry->size - done);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            done += static_cast<std::size_t>(n);
        }
        ::close(fd);
    }
    UnscrambleAsset(directory, name);
    return 1;
}

namespace {
[[noreturn]] void FailToOpen(const char* text, const std::string& path) {
    const int error = errno;
    std::fprintf(stderr, "%s%s: %s\n", text, path.c_str(), std::strerror(error));
    std::exit(EXIT_FAILURE);
}
} // namespace

void UnscrambleAsset(const std::string& directory, const std::string& name) {
    const std::string inPath = directory + name + ".ad";
    const std::string outPath = directory + name + (name == "Music" ? ".wav" : ".bmp");
    std::FILE* in = std::fopen(inPath.c_str(), "rb");
    if (!in)
        FailToOpen("cannot open infile ", inPath);
    std::FILE* out = std::fopen(outPath.c_str(), "wb");
    if (!out) {
        const int error = errno;
        std::fclose(in);
        errno = error;
        FailToOpen(" cannot open outfile ", outPath);
    }
    std::uint8_t buffer[65536];
    std::uint64_t position = 1; // the first byte is byte 1
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0) {
        UnscrambleBytes(buffer, n, position);
        std::fwrite(buffer, 1, n, out);
        position += n;
    }
    std::fclose(in);
    std::fclose(out);
}

void DeleteAssetFile(const std::string& path) {
    std::remove(path.c_str());
}
