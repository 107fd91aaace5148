#include "audio/CMusicPlayer.h"

#include "audio/AudioDevice.h"
#include "audio/MusicDecoderLoader.h"

#include "platform/ListedFile.h"

#include <SDL2/SDL_mixer.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <system_error>

namespace {

constexpr int kChannels = 2; // the output is always signed 16-bit stereo

// The player whose hook SDL_mixer calls; only the caller's thread changes it.
CMusicPlayer* hooked = nullptr;

// How long Open waits for its helper: a local file is open and probed well
// within it.
constexpr std::chrono::milliseconds kOpenWait{30};
// Helpers that have not returned. Opens that hang (a mount that does not
// answer) each keep one; beyond this many, further files count as
// unplayable at once instead of adding threads.
constexpr int kMaxOpenHelpers = 4;
std::atomic<int> openHelpers{0};

} // namespace

// One track in the decoder module.
struct CMusicPlayer::Decoder {
    const VornariumMusicDecoderTable& module;
    VornariumMusicDecoder* track = nullptr;
    int outputRate = 0;

    Decoder(const VornariumMusicDecoderTable& module, int rate) : module(module), outputRate(rate) {}
    ~Decoder() { module.close(track); }
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    bool Start(const std::string& path) {
        track = module.open(path.c_str(), outputRate);
        return track != nullptr;
    }
    int LengthMs() const { return module.lengthMs(track); }
    void SeekTo(int ms) { module.seek(track, ms); }

    // Decodes until out has grown (true) or the stream has ended (false).
    bool DecodeMore(std::vector<std::int16_t>& out) {
        const std::int16_t* samples = nullptr;
        std::size_t frames = 0;
        if (module.decode(track, &samples, &frames) == 0)
            return false;
        out.insert(out.end(), samples, samples + frames * kChannels);
        return true;
    }
};

struct CMusicPlayer::PendingOpen {
    const VornariumMusicDecoderTable& module;
    int outputRate = 0;
    std::mutex lock;
    std::condition_variable finished;
    bool done = false;
    std::unique_ptr<Decoder> decoder; // the result; none when the file cannot play
    std::vector<std::int16_t> first;  // what the open decoded already

    PendingOpen(const VornariumMusicDecoderTable& module, int rate) : module(module), outputRate(rate) {}
};

CMusicPlayer::CMusicPlayer() = default;

CMusicPlayer::~CMusicPlayer() {
    Close();
}

// On the helper thread. Only a regular file is handed to the decoder.
void CMusicPlayer::OpenOnHelper(PendingOpen& pending, const std::string& path) {
    std::unique_ptr<Decoder> candidate;
    std::vector<std::int16_t> first;
    if (IsPlayableListedFile(path)) {
        candidate = std::make_unique<Decoder>(pending.module, pending.outputRate);
        if (!candidate->Start(path) || !candidate->DecodeMore(first)) {
            candidate.reset(); // no sound in it: can-play is false
        } else {
            // Half a second decoded here, so that the start plays whole even
            // when a busy machine is slow to run the worker.
            const std::size_t lead = std::size_t(pending.outputRate / 2) * kChannels;
            while (first.size() < lead && candidate->DecodeMore(first)) {
            }
        }
    }
    std::lock_guard guard(pending.lock);
    pending.decoder = std::move(candidate);
    pending.first = std::move(first);
    pending.done = true;
    pending.finished.notify_all();
}

bool CMusicPlayer::Open() {
    Close();
    if (fileName.empty() || !OpenAudioDevice())
        return false;
    // The decoder module is loaded here, when music is first opened; without
    // it every file is unplayable.
    const VornariumMusicDecoderTable* module = MusicDecoder();
    if (module == nullptr || openHelpers.load() >= kMaxOpenHelpers)
        return false;
    auto pending = std::make_shared<PendingOpen>(*module, AudioDeviceRate());
    try {
        ++openHelpers;
        // Detached: a helper stuck in the file system must not hold up a
        // Close or the end of the program. It keeps its own share of the
        // result, which it frees itself when nobody waits for it any more.
        std::thread([pending, path = fileName] {
            OpenOnHelper(*pending, path);
            --openHelpers;
        }).detach();
    } catch (const std::system_error&) {
        --openHelpers;
        return false;
    }
    opening = pending;
    {
        std::unique_lock guard(pending->lock);
        pending->finished.wait_for(guard, kOpenWait, [&] { return pending->done; });
    }
    StillOpening();
    return canPlay;
}

bool CMusicPlayer::StillOpening() {
    if (!opening)
        return false;
    std::unique_lock guard(opening->lock);
    if (!opening->done)
        return true;
    std::unique_ptr<Decoder> opened = std::move(opening->decoder);
    std::vector<std::int16_t> first = std::move(opening->first);
    guard.unlock();
    opening.reset();
    if (opened)
        Begin(std::move(opened), std::move(first));
    return false;
}

void CMusicPlayer::Begin(std::unique_ptr<Decoder> opened, std::vector<std::int16_t> first) {
    decoder = std::move(opened);
    outputRate = decoder->outputRate;
    lengthMs = decoder->LengthMs();
    canPlay = true;

    {
        std::lock_guard guard(lock);
        ring.assign(std::size_t(outputRate) * kChannels, 0); // one second
        ringRead = ringFrames = 0;
        playing = endOfStream = ended = quit = false;
        seekTarget = -1;
        generation = 0;
        positionBase = 0;
        framesHeard = 0;
    }
    Mix_HookMusic(Hook, this);
    hooked = this;
    worker = std::thread(&CMusicPlayer::Work, this, std::move(first));
}

void CMusicPlayer::Close() {
    opening.reset(); // an open still running finishes on its own and is dropped
    if (worker.joinable()) {
        {
            std::lock_guard guard(lock);
            quit = true;
            playing = false;
        }
        wake.notify_all();
        worker.join();
    }
    if (hooked == this) {
        Mix_HookMusic(nullptr, nullptr); // waits for a running hook to return
        hooked = nullptr;
    }
    decoder.reset();
    canPlay = false;
    lengthMs = 0;
    std::lock_guard guard(lock);
    playing = ended = false;
    ringFrames = 0;
    positionBase = 0;
    framesHeard = 0;
}

void CMusicPlayer::Play() {
    std::lock_guard guard(lock);
    ended = false;
    playing = canPlay;
}

void CMusicPlayer::Stop() {
    std::lock_guard guard(lock);
    playing = false;
}

void CMusicPlayer::Seek(int ms) {
    if (!canPlay)
        return;
    ms = std::clamp(ms, 0, std::max(lengthMs, 0));
    {
        std::lock_guard guard(lock);
        seekTarget = ms;
        ++generation;
        ringRead = ringFrames = 0;
        endOfStream = ended = false;
        positionBase = ms;
        framesHeard = 0;
    }
    wake.notify_all();
}

int CMusicPlayer::GetPosition() const {
    std::lock_guard guard(lock);
    if (outputRate <= 0)
        return positionBase;
    return positionBase + int(framesHeard * 1000 / std::uint64_t(outputRate));
}

void CMusicPlayer::SetVolume(int newVolume) {
    std::lock_guard guard(lock);
    volume = std::clamp(newVolume, 0, 1000);
}

int CMusicPlayer::GetVolume() const {
    std::lock_guard guard(lock);
    return volume;
}

bool CMusicPlayer::Ended() const {
    std::lock_guard guard(lock);
    return ended;
}

// SDL_mixer's music hook, on the audio thread: the buffer holds silence.
void CMusicPlayer::Hook(void* self, std::uint8_t* stream, int bytes) {
    static_cast<CMusicPlayer*>(self)->Drain(reinterpret_cast<std::int16_t*>(stream), bytes / (2 * kChannels));
}

void CMusicPlayer::Drain(std::int16_t* out, int frames) {
    {
        std::lock_guard guard(lock);
        if (!playing)
            return;
        const std::size_t capacity = ring.size() / kChannels;
        const std::size_t count = std::min<std::size_t>(std::size_t(frames), ringFrames);
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t at = ((ringRead + i) % capacity) * kChannels;
            out[i * kChannels] = std::int16_t(ring[at] * volume / 1000);
            out[i * kChannels + 1] = std::int16_t(ring[at + 1] * volume / 1000);
        }
        ringRead = (ringRead + count) % capacity;
        ringFrames -= count;
        framesHeard += count;
        if (ringFrames == 0 && endOfStream) {
            playing = false;
            ended = true;
        }
    }
    wake.notify_one();
}

// The worker: keeps the ring full, carries out seeks, and stops at the end
// of the stream until a seek or the close.
void CMusicPlayer::Work(std::vector<std::int16_t> pending) {
    std::size_t offset = 0; // frames of pending already in the ring
    std::uint64_t ownGeneration = 0;
    std::unique_lock guard(lock);
    while (!quit) {
        if (seekTarget >= 0) {
            const int target = seekTarget;
            seekTarget = -1;
            ownGeneration = generation;
            pending.clear();
            offset = 0;
            guard.unlock();
            decoder->SeekTo(target);
            guard.lock();
            continue;
        }
        const std::size_t pendingFrames = pending.size() / kChannels;
        if (offset < pendingFrames) {
            const std::size_t room = RingFree();
            if (room == 0) {
                wake.wait(guard);
                continue;
            }
            const std::size_t capacity = ring.size() / kChannels;
            const std::size_t count = std::min(room, pendingFrames - offset);
            for (std::size_t i = 0; i < count; ++i) {
                const std::size_t at = ((ringRead + ringFrames + i) % capacity) * kChannels;
                ring[at] = pending[(offset + i) * kChannels];
                ring[at + 1] = pending[(offset + i) * kChannels + 1];
            }
            ringFrames += count;
            offset += count;
            continue;
        }
        if (endOfStream) {
            wake.wait(guard);
            continue;
        }
        guard.unlock();
        pending.clear();
        offset = 0;
        const bool more = decoder->DecodeMore(pending);
        guard.lock();
        if (generation != ownGeneration) {
            pending.clear(); // decoded before a seek that came in meanwhile
            continue;
        }
        if (!more)
            endOfStream = true;
    }
}
