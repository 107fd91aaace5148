// The picture prefetch: see the header.
#include "assets/PicturePrefetch.h"

#include "assets/AssetFile.h"
#include "assets/AssetStore.h"
#include "assets/KindCount.h"

#include <algorithm>
#include <condition_variable>
#include <iterator>
#include <mutex>
#include <system_error>
#include <thread>

namespace {

// Where one picture stands. Start-up may take it once it is no longer
// Pending; only a Ready one is handed over.
enum class Slot { Pending, Ready, Failed, Taken };

// The worker and the pictures it hands over, under one mutex. The worker
// reads without holding it and takes it only to hand a picture over.
struct Prefetch {
    std::mutex mutex;
    std::condition_variable changed; // a slot left Pending
    std::thread worker;
    bool running = false; // the worker has not finished
    bool stop = false;    // StopPicturePrefetch asked the worker to end early
    Slot background = Slot::Taken;
    PrefetchedBackground backgroundPicture;
    Slot kinds[kKindCount];
    BitmapImage kindPictures[kKindCount];

    Prefetch() { std::fill(std::begin(kinds), std::end(kinds), Slot::Taken); }
    // A safety net for a run that ends without StopPicturePrefetch: a
    // joinable thread must not reach its destructor.
    ~Prefetch() { Stop(); }

    // Asks the worker to stop after its current picture, joins it and drops
    // what it left untaken.
    void Stop() {
        {
            const std::lock_guard lock(mutex);
            stop = true;
        }
        if (worker.joinable())
            worker.join();
        const std::lock_guard lock(mutex);
        DropAll();
        stop = false;
    }

    void DropAll() {
        background = Slot::Taken;
        backgroundPicture = {};
        for (int kind = 0; kind < kKindCount; ++kind) {
            kinds[kind] = Slot::Taken;
            kindPictures[kind] = {};
        }
    }
};

Prefetch& State() {
    static Prefetch state;
    return state;
}

bool ReadBackground(const std::string& storage, const std::string& cacheDirectory,
                    PrefetchedBackground& picture) {
    if (!cacheDirectory.empty() && ReadBackgroundCache(cacheDirectory, BackgroundCacheKey(), picture.level)) {
        picture.fromCache = true;
        return true;
    }
    std::string error;
    const bool extracted = UseAssetIn(
        storage, kAssetBackground, "BackGround0",
        [&](const std::string& path) { picture.rgba = ReadBitmapRGBA(path, picture.info); }, &error);
    return extracted && !picture.rgba.empty();
}

bool ReadKind(const std::string& storage, int kind, BitmapImage& picture) {
    std::string error;
    bool read = false;
    const bool extracted = UseAssetIn(
        storage, kAssetFishBase + kind, "fish" + std::to_string(kind),
        [&](const std::string& path) { read = ReadBitmapFile(path, picture); }, &error);
    return extracted && read;
}

// The worker: the background, then the fish in order, each handed over the
// moment it is read. Out of memory, or asked to stop, it marks what is left
// failed: start-up reads that itself.
void ReadPictures(const std::string& storage, const std::string& cacheDirectory) noexcept {
    Prefetch& state = State();
    try {
        PrefetchedBackground background;
        const bool read = ReadBackground(storage, cacheDirectory, background);
        {
            const std::lock_guard lock(state.mutex);
            state.backgroundPicture = std::move(background);
            state.background = read ? Slot::Ready : Slot::Failed;
        }
        state.changed.notify_all();
        for (int kind = 0; kind < kKindCount; ++kind) {
            {
                const std::lock_guard lock(state.mutex);
                if (state.stop)
                    break;
            }
            BitmapImage picture;
            const bool kindRead = ReadKind(storage, kind, picture);
            {
                const std::lock_guard lock(state.mutex);
                state.kindPictures[kind] = std::move(picture);
                state.kinds[kind] = kindRead ? Slot::Ready : Slot::Failed;
            }
            state.changed.notify_all();
        }
    } catch (const std::exception&) {
        // Out of memory: start-up reads whatever is missing itself.
    }
    {
        const std::lock_guard lock(state.mutex);
        if (state.background == Slot::Pending)
            state.background = Slot::Failed;
        for (Slot& slot : state.kinds)
            if (slot == Slot::Pending)
                slot = Slot::Failed;
        state.running = false;
    }
    state.changed.notify_all();
}

// Waits until slot is no longer Pending, then hands picture over if it is Ready.
template <typename Picture> bool Take(Slot& slot, Picture& picture, Picture& out) {
    Prefetch& state = State();
    std::unique_lock lock(state.mutex);
    state.changed.wait(lock, [&] { return slot != Slot::Pending; });
    if (slot != Slot::Ready)
        return false;
    out = std::move(picture);
    picture = {};
    slot = Slot::Taken;
    return true;
}

} // namespace

void StartPicturePrefetch(const std::string& storage, const std::string& cacheDirectory) {
    if (storage.empty())
        return;
    Prefetch& state = State();
    {
        const std::lock_guard lock(state.mutex);
        if (state.running)
            return;
    }
    if (state.worker.joinable())
        state.worker.join(); // finished: only its thread is left to collect
    const std::lock_guard lock(state.mutex);
    state.DropAll();
    state.background = Slot::Pending;
    std::fill(std::begin(state.kinds), std::end(state.kinds), Slot::Pending);
    state.stop = false;
    state.running = true;
    try {
        state.worker = std::thread(ReadPictures, storage, cacheDirectory);
    } catch (const std::system_error&) {
        // No thread to be had: start-up reads the pictures itself.
        state.running = false;
        state.DropAll();
    }
}

bool TakePrefetchedBackground(PrefetchedBackground& out) {
    Prefetch& state = State();
    return Take(state.background, state.backgroundPicture, out);
}

bool TakePrefetchedKindPicture(int kind, BitmapImage& out) {
    if (kind < 0 || kind >= kKindCount)
        return false;
    Prefetch& state = State();
    return Take(state.kinds[kind], state.kindPictures[kind], out);
}

void StopPicturePrefetch() {
    State().Stop();
}
