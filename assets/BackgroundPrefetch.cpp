// The background prefetch: see the header.
#include "assets/BackgroundPrefetch.h"

#include "assets/AssetFile.h"
#include "assets/AssetStore.h"

#include <future>

namespace {
struct Prefetched {
    bool ok = false;
    std::vector<std::uint8_t> rgba;
    BitmapInfoHeader info{};
};

std::future<Prefetched> prefetch;

Prefetched ReadBackground(const std::string& storage) noexcept {
    Prefetched result;
    try {
        std::string error;
        const bool extracted = UseAssetIn(
            storage, kAssetBackground, "BackGround0",
            [&](const std::string& path) { result.rgba = ReadBitmapRGBA(path, result.info); }, &error);
        result.ok = extracted && !result.rgba.empty();
    } catch (const std::exception&) {
        result = Prefetched{}; // out of memory: start-up tries again itself
    }
    return result;
}
} // namespace

void StartBackgroundPrefetch(const std::string& storage) {
    if (prefetch.valid() || storage.empty())
        return;
    try {
        prefetch = std::async(std::launch::async, ReadBackground, storage);
    } catch (const std::system_error&) {
        // No thread to be had: start-up reads the picture itself.
    }
}

bool TakePrefetchedBackground(std::vector<std::uint8_t>& rgba, BitmapInfoHeader& info) {
    if (!prefetch.valid())
        return false;
    Prefetched result = prefetch.get();
    if (!result.ok)
        return false;
    rgba = std::move(result.rgba);
    info = result.info;
    return true;
}
