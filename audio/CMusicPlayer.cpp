#include "audio/CMusicPlayer.h"

#include "audio/AudioDevice.h"
#include "audio/MusicDecoderLoader.h"

#include "platform/ListedFile.h"

#include <SDL2/SDL_mixer.h>
#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

using Clock = std::chrono::steady_clock;

namespace {

constexpr int kChannels = 2; // the output is always signed 16-bit stereo

// How long Open waits for its helper: a local file is open and probed well
// within it. A search through several files is waited for only briefly: the
// caller polls for its answer.
constexpr std::chrono::milliseconds kOpenWait{30};
constexpr std::chrono::milliseconds kSearchWait{5};

// The files given up as stalled whose stuck thread has not returned yet.
// Made once and never freed: a thread left behind may still return while
// the program's statics are destroyed at its end.
class StalledFiles {
public:
    static StalledFiles& Get() {
        static auto* files = new StalledFiles;
        return *files;
    }
    void Mark(const std::string& path) {
        std::lock_guard guard(lock);
        ++stuck[path];
    }
    void Unmark(const std::string& path) {
        std::lock_guard guard(lock);
        if (auto found = stuck.find(path); found != stuck.end() && --found->second <= 0)
            stuck.erase(found);
    }
    bool Holds(const std::string& path) {
        std::lock_guard guard(lock);
        return stuck.count(path) != 0;
    }

private:
    std::mutex lock;
    std::map<std::string, int> stuck; // threads stuck on each file
};

// One track in the decoder module.
class Decoder {
public:
    Decoder(const VornariumMusicDecoderTable& module, int rate) : module(module), outputRate(rate) {}
    ~Decoder() { module.close(track); }
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    // Takes fd in every case.
    bool Start(int fd, const std::string& path) {
        track = module.open(fd, path.c_str(), outputRate);
        return track != nullptr;
    }
    int LengthMs() const { return module.lengthMs(track); }
    void SeekTo(int ms) { module.seek(track, ms); }
    int OutputRate() const { return outputRate; }

    // Decodes until out has grown (true) or the stream has ended (false).
    bool DecodeMore(std::vector<std::int16_t>& out) {
        const std::int16_t* samples = nullptr;
        std::size_t frames = 0;
        if (module.decode(track, &samples, &frames) == 0)
            return false;
        out.insert(out.end(), samples, samples + frames * kChannels);
        return true;
    }

private:
    const VornariumMusicDecoderTable& module;
    VornariumMusicDecoder* track = nullptr;
    int outputRate = 0;
};

} // namespace

struct CMusicPlayer::Track {
    std::unique_ptr<Decoder> decoder; // the worker's alone once it runs
    const std::string path;
    const int outputRate;

    // Shared state, under `lock`.
    std::mutex lock;
    std::condition_variable wake;   // the worker waits here for room, a seek or the end
    std::vector<std::int16_t> ring; // interleaved stereo frames, one second
    std::size_t ringRead = 0;       // frame index
    std::size_t ringFrames = 0;     // frames buffered
    bool playing = false;
    bool endOfStream = false; // the decoder has delivered its last frame
    bool ended = false;
    bool quit = false;
    int volume = 1000;
    int seekTarget = -1;           // ms, while a seek waits for the worker
    std::uint64_t generation = 0;  // bumped by every seek: older samples are dropped
    int positionBase = 0;          // ms at the last seek
    std::uint64_t framesHeard = 0; // taken by the output since then
    bool inDecoder = false;        // the worker is in a decode or seek call, since decoderEntered
    Clock::time_point decoderEntered;
    bool markedStalled = false; // in StalledFiles until the worker's call returns

    Track(std::unique_ptr<Decoder> opened, std::string file)
        : decoder(std::move(opened)), path(std::move(file)), outputRate(decoder->OutputRate()),
          ring(std::size_t(outputRate) * kChannels, 0) {}

    std::size_t RingFree() const { return ring.size() / kChannels - ringFrames; }
    bool Stalled() const { return inDecoder && Clock::now() - decoderEntered >= kStallTimeout; }
    void Drain(std::int16_t* out, int frames);
    void Work(std::vector<std::int16_t> pending);
    // Around a call into the decoder, with the lock released in between.
    void EnterDecoder() {
        inDecoder = true;
        decoderEntered = Clock::now();
    }
    void LeaveDecoder() {
        inDecoder = false;
        if (markedStalled) {
            StalledFiles::Get().Unmark(path);
            markedStalled = false;
        }
    }
};

// One search on its helper thread: paths from `from` on are opened in turn
// until one can play; `trying` is the one in hand since `tried`.
struct CMusicPlayer::PendingOpen {
    const VornariumMusicDecoderTable& module;
    const int outputRate;
    const std::shared_ptr<const std::vector<std::string>> paths;
    const std::size_t from;
    std::mutex lock;
    std::condition_variable finished;
    std::size_t trying = 0;
    Clock::time_point tried;
    bool done = false;
    bool abandoned = false;           // given up as stalled on paths[trying], now in StalledFiles
    bool cancelled = false;           // nobody waits for the answer any more
    std::unique_ptr<Decoder> decoder; // the result; none when no file can play
    std::size_t found = 0;            // its index in paths
    std::vector<std::int16_t> first;  // what the open decoded already

    PendingOpen(const VornariumMusicDecoderTable& module, int rate,
                std::shared_ptr<const std::vector<std::string>> list, std::size_t start)
        : module(module), outputRate(rate), paths(std::move(list)), from(start), trying(start),
          tried(Clock::now()) {}
};

namespace {

// The track whose hook SDL_mixer calls; only the caller's thread changes it.
CMusicPlayer::Track* hooked = nullptr;

void Hook(void* track, std::uint8_t* stream, int bytes) {
    static_cast<CMusicPlayer::Track*>(track)->Drain(reinterpret_cast<std::int16_t*>(stream),
                                                    bytes / (2 * kChannels));
}

// One file: opened once, checked, and that descriptor is what the decoder
// reads. Null when it cannot play.
std::unique_ptr<Decoder> OpenOne(const VornariumMusicDecoderTable& module, int rate, const std::string& path,
                                 std::vector<std::int16_t>& first) {
    first.clear();
    const int fd = OpenListedFile(path);
    if (fd < 0)
        return nullptr;
    auto candidate = std::make_unique<Decoder>(module, rate);
    if (!candidate->Start(fd, path) || !candidate->DecodeMore(first))
        return nullptr; // no sound in it: can-play is false
    // Half a second decoded here, so that the start plays whole even when a
    // busy machine is slow to run the worker.
    const std::size_t lead = std::size_t(rate / 2) * kChannels;
    while (first.size() < lead && candidate->DecodeMore(first)) {
    }
    return candidate;
}

// The helper thread's search. A file given up as stalled stays in
// StalledFiles until its open returns here; the search then ends, its
// result unwanted (another helper goes on with the paths after it).
void Search(CMusicPlayer::PendingOpen& pending) {
    std::unique_ptr<Decoder> candidate;
    std::vector<std::int16_t> first;
    std::size_t index = pending.from;
    for (; index < pending.paths->size(); ++index) {
        const std::string& path = (*pending.paths)[index];
        if (StalledFiles::Get().Holds(path))
            continue; // its last open or read is still stuck
        {
            std::lock_guard guard(pending.lock);
            if (pending.abandoned || pending.cancelled)
                break;
            pending.trying = index;
            pending.tried = Clock::now();
        }
        candidate = OpenOne(pending.module, pending.outputRate, path, first);
        std::lock_guard guard(pending.lock);
        if (pending.abandoned) {
            if (pending.trying == index)
                StalledFiles::Get().Unmark(path);
            candidate.reset();
            break;
        }
        if (pending.cancelled) {
            candidate.reset();
            break;
        }
        if (candidate)
            break;
    }
    std::lock_guard guard(pending.lock);
    if (!pending.abandoned) {
        pending.decoder = std::move(candidate);
        pending.found = index;
        pending.first = std::move(first);
    }
    pending.done = true;
    pending.finished.notify_all();
}

} // namespace

CMusicPlayer::CMusicPlayer() = default;

CMusicPlayer::~CMusicPlayer() {
    Close();
}

bool CMusicPlayer::Open() {
    if (fileName.empty()) {
        Close();
        return false;
    }
    OpenFirstPlayable({fileName});
    return canPlay;
}

void CMusicPlayer::OpenFirstPlayable(std::vector<std::string> paths) {
    Close();
    openedIndex = -1;
    if (paths.empty() || !OpenAudioDevice())
        return;
    // The decoder module is loaded here, when music is first opened; without
    // it every file is unplayable.
    module = MusicDecoder();
    if (module == nullptr)
        return;
    const auto wait = paths.size() == 1 ? kOpenWait : kSearchWait;
    searched = std::make_shared<const std::vector<std::string>>(std::move(paths));
    if (!SearchFrom(0))
        return;
    {
        std::unique_lock guard(opening->lock);
        opening->finished.wait_for(guard, wait, [&] { return opening->done; });
    }
    StillOpening();
}

bool CMusicPlayer::SearchFrom(std::size_t from) {
    if (from >= searched->size())
        return false;
    auto pending = std::make_shared<PendingOpen>(*module, AudioDeviceRate(), searched, from);
    try {
        // Detached: a helper stuck in the file system must not hold up a
        // Close or the end of the program. It keeps its own share of the
        // result, which it frees itself when nobody waits for it any more.
        std::thread([pending] { Search(*pending); }).detach();
    } catch (const std::system_error&) {
        return false;
    }
    opening = pending;
    return true;
}

bool CMusicPlayer::StillOpening() {
    while (opening) {
        std::unique_lock guard(opening->lock);
        if (opening->done)
            break;
        if (Clock::now() - opening->tried < kStallTimeout)
            return true;
        // Stalled: that file is unplayable from here on (its helper clears
        // the mark), and a new helper goes on with the files after it.
        opening->abandoned = true;
        StalledFiles::Get().Mark((*searched)[opening->trying]);
        const std::size_t next = opening->trying + 1;
        guard.unlock();
        opening.reset();
        if (!SearchFrom(next))
            return false;
    }
    if (!opening)
        return false;
    std::unique_lock guard(opening->lock);
    std::unique_ptr<Decoder> opened = std::move(opening->decoder);
    std::vector<std::int16_t> first = std::move(opening->first);
    const std::size_t found = opening->found;
    guard.unlock();
    opening.reset();
    if (opened) {
        fileName = (*searched)[found];
        auto made = std::make_shared<Track>(std::move(opened), fileName);
        lengthMs = made->decoder->LengthMs();
        Begin(std::move(made));
        openedIndex = int(found);
        try {
            // The worker starts with what the open decoded already.
            std::thread([worker = track, first = std::move(first)]() mutable {
                worker->Work(std::move(first));
            }).detach();
        } catch (const std::system_error&) {
            Close();
            openedIndex = -1;
        }
    }
    return false;
}

void CMusicPlayer::Begin(std::shared_ptr<Track> opened) {
    {
        std::lock_guard guard(opened->lock);
        opened->volume = volume;
    }
    track = std::move(opened);
    canPlay = true;
    Mix_HookMusic(Hook, track.get());
    hooked = track.get();
    OnAudioDeviceReopened(HookAgain);
}

void CMusicPlayer::Close() {
    if (opening) {
        // An open still running finishes the file in hand on its own, and
        // tries no further one; its result is dropped.
        std::lock_guard guard(opening->lock);
        opening->cancelled = true;
    }
    opening.reset();
    if (track) {
        {
            std::lock_guard guard(track->lock);
            track->quit = true;
            track->playing = false;
            // A worker stuck in a read this long is left to it, and its
            // file counts as stalled until the read returns.
            if (track->Stalled() && !track->markedStalled) {
                StalledFiles::Get().Mark(track->path);
                track->markedStalled = true;
            }
        }
        track->wake.notify_all();
        if (hooked == track.get()) {
            Mix_HookMusic(nullptr, nullptr); // waits for a running hook to return
            hooked = nullptr;
        }
        track.reset(); // the worker frees the track once it ends
    }
    canPlay = false;
    lengthMs = 0;
}

void CMusicPlayer::HookAgain() {
    if (hooked != nullptr)
        Mix_HookMusic(Hook, hooked);
}

void CMusicPlayer::Play() {
    if (!track)
        return;
    std::lock_guard guard(track->lock);
    track->ended = false;
    track->playing = true;
}

void CMusicPlayer::Stop() {
    if (!track)
        return;
    std::lock_guard guard(track->lock);
    track->playing = false;
}

void CMusicPlayer::Seek(int ms) {
    if (!track)
        return;
    ms = std::clamp(ms, 0, std::max(lengthMs, 0));
    {
        std::lock_guard guard(track->lock);
        track->seekTarget = ms;
        ++track->generation;
        track->ringRead = track->ringFrames = 0;
        track->endOfStream = track->ended = false;
        track->positionBase = ms;
        track->framesHeard = 0;
    }
    track->wake.notify_all();
}

int CMusicPlayer::GetPosition() const {
    if (!track)
        return 0;
    std::lock_guard guard(track->lock);
    return track->positionBase + int(track->framesHeard * 1000 / std::uint64_t(track->outputRate));
}

void CMusicPlayer::SetVolume(int newVolume) {
    volume = std::clamp(newVolume, 0, 1000);
    if (track) {
        std::lock_guard guard(track->lock);
        track->volume = volume;
    }
}

int CMusicPlayer::GetVolume() const {
    return volume;
}

bool CMusicPlayer::Ended() const {
    if (!track)
        return false;
    std::lock_guard guard(track->lock);
    return track->ended || (track->playing && track->ringFrames == 0 && track->Stalled());
}

// SDL_mixer's music hook, on the audio thread: the buffer holds silence.
void CMusicPlayer::Track::Drain(std::int16_t* out, int frames) {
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
// of the stream until a seek or the close. The decoder is called with the
// lock released.
void CMusicPlayer::Track::Work(std::vector<std::int16_t> pending) {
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
            EnterDecoder();
            guard.unlock();
            decoder->SeekTo(target);
            guard.lock();
            LeaveDecoder();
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
        pending.clear();
        offset = 0;
        EnterDecoder();
        guard.unlock();
        const bool more = decoder->DecodeMore(pending);
        guard.lock();
        LeaveDecoder();
        if (generation != ownGeneration) {
            pending.clear(); // decoded before a seek that came in meanwhile
            continue;
        }
        if (!more)
            endOfStream = true;
    }
    // The decoder goes with the last share of the track, here or in the player.
}
