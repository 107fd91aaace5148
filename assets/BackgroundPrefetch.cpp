// The background prefetch: see the header.
#include "assets/BackgroundPrefetch.h"

#include "assets/AssetFile.h"
#include "assets/AssetStore.h"

#include <future>

namespace {
// Reads the background on one worker thread and hands the result over through a future, so the
// worker and the caller share no other state. StartBackgroundPrefetch launches ReadBackground,
// which tries the cached level before the picture itself, and TakePrefetchedBackground blocks
// until it has ended.
struct Outcome {
    bool ok = false;
    PrefetchedBackground picture;
};

// Being made by std::async, a future never taken waits for its worker when it is destroyed at
// program exit.
std::future<Outcome> prefetch;

Outcome ReadBackground(const std::string& storage, const std::string& cacheDirectory) noexcept {
    Outcome result;
    try {
        PrefetchedBackground& picture = result.picture;
        if (!cacheDirectory.empty() &&
            ReadBackgroundCache(cacheDirectory, BackgroundCacheKey(), picture.level)) {
            picture.fromCache = true;
            result.ok = true;
            return result;
        }
        std::string error;
        const bool extracted = UseAssetIn(
            storage, kAssetBackground, "BackGround0",
            [&](const std::string& path) { picture.rgba = ReadBitmapRGBA(path, picture.info); }, &error);
        // Extraction can succeed on a picture that does not decode, which shows only as empty
        // pixels.
        result.ok = extracted && !picture.rgba.empty();
    } catch (const std::exception&) {
        result = Outcome{}; // out of memory: start-up tries again itself
    }
    return result;
}
} // namespace

void StartBackgroundPrefetch(const std::string& storage, const std::string& cacheDirectory) {
    if (prefetch.valid() || storage.empty())
        return;
    try {
        prefetch = std::async(std::launch::async, ReadBackground, storage, cacheDirectory);
    } catch (const std::system_error&) {
        // No thread to be had: start-up reads the picture itself.
    }
}

bool TakePrefetchedBackground(PrefetchedBackground& out) {
    if (!prefetch.valid())
        return false;
    // get leaves the future invalid, so a second take returns false and a new prefetch may start.
    Outcome result = prefetch.get();
    if (!result.ok)
        return false;
    out = std::move(result.picture);
    return true;
}
