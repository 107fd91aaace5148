// The picture prefetch: see the header.
#include "assets/PicturePrefetch.h"

#include "assets/AssetFile.h"
#include "assets/AssetStore.h"
#include "settings/AquariumSettings.h" // kKindCount

#include <future>
#include <optional>

namespace {
struct Outcome {
    bool backgroundRead = false;
    PrefetchedBackground background;
    bool kindRead[kKindCount] = {};
    BitmapImage kinds[kKindCount];
};

std::future<Outcome> prefetch;
std::optional<Outcome> done; // what the finished prefetch left untaken

void ReadBackground(const std::string& storage, const std::string& cacheDirectory, Outcome& result) {
    PrefetchedBackground& picture = result.background;
    if (!cacheDirectory.empty() && ReadBackgroundCache(cacheDirectory, BackgroundCacheKey(), picture.level)) {
        picture.fromCache = true;
        result.backgroundRead = true;
        return;
    }
    std::string error;
    const bool extracted = UseAssetIn(
        storage, kAssetBackground, "BackGround0",
        [&](const std::string& path) { picture.rgba = ReadBitmapRGBA(path, picture.info); }, &error);
    result.backgroundRead = extracted && !picture.rgba.empty();
}

Outcome ReadPictures(const std::string& storage, const std::string& cacheDirectory) noexcept {
    Outcome result;
    try {
        ReadBackground(storage, cacheDirectory, result);
        for (int kind = 0; kind < kKindCount; ++kind) {
            std::string error;
            bool read = false;
            const bool extracted = UseAssetIn(
                storage, kAssetFishBase + kind, "fish" + std::to_string(kind),
                [&](const std::string& path) { read = ReadBitmapFile(path, result.kinds[kind]); }, &error);
            result.kindRead[kind] = extracted && read;
        }
    } catch (const std::exception&) {
        // Out of memory: start-up reads whatever is missing itself.
    }
    return result;
}

Outcome* Finished() {
    if (prefetch.valid())
        done = prefetch.get();
    return done ? &*done : nullptr;
}
} // namespace

void StartPicturePrefetch(const std::string& storage, const std::string& cacheDirectory) {
    if (prefetch.valid() || storage.empty())
        return;
    done.reset();
    try {
        prefetch = std::async(std::launch::async, ReadPictures, storage, cacheDirectory);
    } catch (const std::system_error&) {
        // No thread to be had: start-up reads the pictures itself.
    }
}

bool TakePrefetchedBackground(PrefetchedBackground& out) {
    Outcome* outcome = Finished();
    if (!outcome || !outcome->backgroundRead)
        return false;
    out = std::move(outcome->background);
    outcome->backgroundRead = false;
    return true;
}

bool TakePrefetchedKindPicture(int kind, BitmapImage& out) {
    Outcome* outcome = Finished();
    if (!outcome || kind < 0 || kind >= kKindCount || !outcome->kindRead[kind])
        return false;
    out = std::move(outcome->kinds[kind]);
    outcome->kindRead[kind] = false;
    return true;
}
