// The music player over the decoder module (audio/MusicDecoderAbi.h), which
// reads the file with FFmpeg (".mp3", ".wav", the sound of MPEG program
// streams, ogg, flac, ...), decodes its first audio stream and turns it into
// the output's format; the module is loaded when music is first opened. A
// worker thread decodes into a ring buffer of about a second; SDL_mixer's
// music hook drains it on the audio thread, so the music shares the one
// output with the ambient sound. Video tracks are skipped, never decoded.
//
// Each open track is one Track object, shared by the player, its worker and
// the audio thread: the decoder (touched by the worker alone once it runs)
// and, under the track's own lock (SDL's audio lock does not cover
// SDL_mixer's device), the ring, the play flag and the position. The worker
// holds its own share, so Close never waits for it: a worker stuck in a read
// of a mount that stopped answering is told to end and left behind, and it
// frees the track itself once the read returns. Nothing it touches is freed
// under it.
//
// A track is opened on a helper thread: the file is opened once and checked
// to be a regular file (a FIFO would block), and that descriptor goes to the
// decoder, which opens and probes it. Open waits for that a few
// milliseconds, which is all a local file needs; a slower one finishes in
// the background and StillOpening hands its result over, so the caller's
// thread never blocks on the user's files. An open that has not finished
// after kStallTimeout, or a playing track whose next read has hung that
// long, is given up as unplayable: StillOpening answers false with CanPlay
// false, and Ended answers true. While the thread stuck on such a file has
// not returned, that file opens as unplayable at once, so each stalled file
// holds at most one thread, and no number of them keeps other files from
// playing.
//
// Position is what the output has taken, in milliseconds from the start of
// the track. Length comes from the container; the end of a track comes from
// the decoder, so a file whose header claims another length still ends
// when its sound does.
#pragma once

#include "audio/MediaPlayer.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

struct VornariumMusicDecoderTable;

class CMusicPlayer : public MediaPlayer {
public:
    // How long an open, or a read while playing, may take before the file
    // counts as stalled.
    static constexpr std::chrono::milliseconds kStallTimeout{4000};

    CMusicPlayer();
    ~CMusicPlayer() override;
    CMusicPlayer(const CMusicPlayer&) = delete;
    CMusicPlayer& operator=(const CMusicPlayer&) = delete;

    void SetFileName(const std::string& path) override { fileName = path; }

    // False for a missing, unreadable or soundless file, anything but a
    // regular file, a stalled file, when there is no sound output at all,
    // and while the open still runs (StillOpening).
    bool Open() override;
    // One helper goes through the files in turn; a file that stalls is
    // passed over after kStallTimeout, and a new helper goes on after it.
    void OpenFirstPlayable(std::vector<std::string> paths) override;
    int OpenedIndex() const override { return openedIndex; }
    bool StillOpening() override;
    bool CanPlay() const override { return canPlay; }
    void Play() override;
    void Stop() override;
    // Never waits for the worker (see above).
    void Close() override;
    void Seek(int ms) override;
    int GetPosition() const override;
    int GetLength() const override { return lengthMs; }
    void SetVolume(int volume) override;
    int GetVolume() const override;
    // Also true once the track's read has hung for kStallTimeout.
    bool Ended() const override;

    // The output was opened again after it went away (audio/AudioDevice.h):
    // the playing track's hook is set on the new one.
    static void HookAgain();

    struct Track;       // an open track; public for the file's own helpers
    struct PendingOpen; // an open on its helper thread, and its result

private:
    void Begin(std::shared_ptr<Track> opened);
    // A helper searching searched from index from on; false when none is left.
    bool SearchFrom(std::size_t from);

    std::string fileName;
    bool canPlay = false;
    int lengthMs = 0;
    int volume = 1000;
    int openedIndex = -1;
    const VornariumMusicDecoderTable* module = nullptr;
    std::shared_ptr<const std::vector<std::string>> searched; // the files of the last open
    std::shared_ptr<Track> track;                             // the open track
    std::shared_ptr<PendingOpen> opening;                     // while an open runs
};
