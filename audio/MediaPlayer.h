// What the playlist needs from a media back end: one track at a time, opened
// by path with a can-play answer (at once, or once StillOpening says the
// open has finished), played and stopped, positioned
// and measured in milliseconds, at a volume of 0..1000 where 1000 is normal
// loudness. CMusicPlayer is the real back end; tests put a fake in its place.
#pragma once

#include <string>
#include <vector>

class MediaPlayer {
public:
    virtual ~MediaPlayer() = default;

    virtual void SetFileName(const std::string& path) = 0;
    // Closes the previous track and opens the file name; true (the can-play
    // answer, also kept for CanPlay) when its sound can be played.
    virtual bool Open() = 0;
    // Closes the previous track and opens the first of paths that can play,
    // passing over the others as Open would; OpenedIndex then tells which
    // (-1: none could play). A back end that can searches off the caller's
    // thread, while StillOpening. This one tries them in turn with Open.
    virtual void OpenFirstPlayable(std::vector<std::string> paths) {
        found = -1;
        for (std::size_t i = 0; i < paths.size() && found < 0; ++i) {
            SetFileName(paths[i]);
            if (Open() && CanPlay())
                found = int(i);
        }
    }
    virtual int OpenedIndex() const { return found; }
    // True while the open goes on in the background (a slow file system);
    // CanPlay and GetLength answer once it returns false.
    virtual bool StillOpening() { return false; }
    virtual bool CanPlay() const = 0;
    // Plays from the current position; Stop pauses there.
    virtual void Play() = 0;
    virtual void Stop() = 0;
    virtual void Close() = 0;
    // Moves to ms (clamped to the track), keeping playing or paused.
    virtual void Seek(int ms) = 0;
    virtual int GetPosition() const = 0;
    virtual int GetLength() const = 0;
    // Applies at once, to a playing track too; kept for the next tracks.
    virtual void SetVolume(int volume) = 0;
    virtual int GetVolume() const = 0;
    // True once the track has played to its end by itself: the decoder
    // reached the end of the stream and everything decoded was heard.
    // Cleared by the next Open, Seek or Play.
    virtual bool Ended() const = 0;

private:
    int found = -1; // of the default OpenFirstPlayable
};
