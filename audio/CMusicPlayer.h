// The music player over the decoder module (audio/MusicDecoderAbi.h), which
// reads the file with FFmpeg (".mp3", ".wav", the sound of MPEG program
// streams, ogg, flac, ...), decodes its first audio stream and turns it into
// the output's format; the module is loaded when music is first opened. A
// worker thread decodes into a ring buffer of about a second; SDL_mixer's
// music hook drains it on the audio thread, so the music shares the one
// output with the ambient sound. Video tracks are skipped, never decoded.
//
// The ring buffer, the play flag and the position are shared between the
// caller's thread, the worker and the audio thread, under one lock of ours
// (SDL's own audio lock does not cover SDL_mixer's device).
//
// A track is opened on a helper thread: the file is checked to be a regular
// file (a FIFO would block), then the decoder opens and probes it. Open
// waits for that a few milliseconds, which is all a local file needs; a
// slower one (a mount that does not answer) finishes in the background and
// StillOpening hands its result over, so the caller's thread never blocks
// on the user's files.
//
// Position is what the output has taken, in milliseconds from the start of
// the track. Length comes from the container; the end of a track comes from
// the decoder, so a file whose header claims another length still ends
// when its sound does.
#pragma once

#include "audio/MediaPlayer.h"

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class CMusicPlayer : public MediaPlayer {
public:
    CMusicPlayer();
    ~CMusicPlayer() override;
    CMusicPlayer(const CMusicPlayer&) = delete;
    CMusicPlayer& operator=(const CMusicPlayer&) = delete;

    void SetFileName(const std::string& path) override { fileName = path; }

    // False for a missing, unreadable or soundless file, anything but a
    // regular file, when there is no sound output at all, and while the
    // open still runs (StillOpening).
    bool Open() override;
    bool StillOpening() override;
    bool CanPlay() const override { return canPlay; }
    void Play() override;
    void Stop() override;
    void Close() override;
    void Seek(int ms) override;
    int GetPosition() const override;
    int GetLength() const override { return lengthMs; }
    void SetVolume(int volume) override;
    int GetVolume() const override;
    bool Ended() const override;

private:
    struct Decoder;     // the open track, touched only by the worker once it runs
    struct PendingOpen; // an open on its helper thread, and its result

    static void OpenOnHelper(PendingOpen& pending, const std::string& path);
    // The track is open: the ring, the hook and the worker start.
    void Begin(std::unique_ptr<Decoder> opened, std::vector<std::int16_t> first);
    static void Hook(void* self, std::uint8_t* stream, int bytes);
    void Drain(std::int16_t* out, int frames);
    // The worker's loop; pending holds the samples Open decoded already.
    void Work(std::vector<std::int16_t> pending);
    std::size_t RingFree() const { return ring.size() / 2 - ringFrames; }

    std::string fileName;
    bool canPlay = false;
    int lengthMs = 0;
    int outputRate = 0;
    std::unique_ptr<Decoder> decoder;
    std::shared_ptr<PendingOpen> opening; // while an open runs
    std::thread worker;

    // Shared state, under `lock`.
    mutable std::mutex lock;
    std::condition_variable wake;   // the worker waits here for room, a seek or the end
    std::vector<std::int16_t> ring; // interleaved stereo frames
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
};
