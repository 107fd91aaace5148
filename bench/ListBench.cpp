// Long user lists (see the header): the list section is read and written in
// one pass over the file, so both grow linearly with the list. The per-key
// row reads the same entries one lookup at a time, each a search of the
// whole file, as the lists were once read: the figure to compare against.
#include "bench/ListBench.h"

#include "audio/CMusicPlayer.h"
#include "audio/MusicPlaylist.h"
#include "platform/IniFile.h"
#include "settings/ListSection.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

class SilentPlayer : public MediaPlayer {
public:
    void SetFileName(const std::string&) override {}
    bool Open() override { return false; }
    bool CanPlay() const override { return false; }
    void Play() override {}
    void Stop() override {}
    void Close() override {}
    void Seek(int) override {}
    int GetPosition() const override { return 0; }
    int GetLength() const override { return 0; }
    void SetVolume(int) override {}
    int GetVolume() const override { return 1000; }
    bool Ended() const override { return false; }
};

} // namespace

void TimeLongLists() {
    constexpr int kEntries = 20000;
    char folder[] = "/tmp/vornarium-bench-list-XXXXXX";
    if (!mkdtemp(folder))
        return;
    const std::string path = std::string(folder) + "/VornaSet.ini";
    {
        std::ofstream file(path);
        file << "[Custom Settings]\nOwnMusic=0\nMusicSum=" << kEntries << "\n";
        for (int i = 0; i < kEntries; ++i)
            file << "MusicList" << i << "=/home/someone/Music/Album " << i / 12 << "/Track " << i << ".mp3\n";
    }
    std::printf("\nA music list of %d entries in the settings file (ms):\n", kEntries);

    auto start = Clock::now();
    SilentPlayer player;
    MusicPlaylist playlist(player);
    playlist.SetTracks(ReadListSection(IniFile(path), kMusicListKeys));
    const double load = MsSince(start);

    start = Clock::now();
    IniFile file(path);
    WriteListSection(file, kMusicListKeys, playlist.Rows());
    file.Set("Custom Settings", "MusicSum", "0"); // a change, so that the save writes
    WriteListSection(file, kMusicListKeys, playlist.Rows());
    file.Save();
    const double save = MsSince(start);

    // The first 2000 entries one lookup at a time, scaled to the whole list
    // (the whole list would take seconds).
    constexpr int kSample = 2000;
    start = Clock::now();
    const IniFile again(path);
    std::size_t bytes = 0;
    for (int i = 0; i < kSample; ++i)
        bytes += again.Get("Custom Settings", "MusicList" + std::to_string(kEntries - 1 - i)).size();
    const double perKey = MsSince(start) * kEntries / kSample;

    std::printf("  load %.1f, save %.1f; one lookup per key, as before: about %.0f (%zu bytes read)\n", load,
                save, perKey, bytes);
    std::printf("Goal: the load under 300 ms.\n");
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    TimeUnplayableSearch();
}

// With the own music on, start-up plays the first playable track of the
// list: with none playable among 100 000 (files that do not exist), the
// search runs on the player's helper thread, and the caller's thread (the
// one that draws) only hands it the list.
void TimeUnplayableSearch() {
    constexpr int kTracks = 100000;
    setenv("SDL_AUDIODRIVER", "dummy", 0); // the output is needed, not heard
    std::vector<std::string> tracks;
    tracks.reserve(kTracks);
    for (int i = 0; i < kTracks; ++i)
        tracks.push_back("/nonexistent/vornarium-bench/Track " + std::to_string(i) + ".mp3");
    CMusicPlayer player;
    // The output and the decoder module open with the first track, as when
    // music first plays: not counted here.
    player.SetFileName("/nonexistent/vornarium-bench/first.mp3");
    player.Open();
    MusicPlaylist playlist(player);
    playlist.SetTracks(std::move(tracks));
    playlist.SetPlayMode(RepeatAll);
    auto start = Clock::now();
    playlist.PlayCommand();
    const double onCaller = MsSince(start);
    int polls = 0;
    while (playlist.State() == MusicPlaying && MsSince(start) < 60000) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        playlist.OnPlaylistTimer();
        ++polls;
    }
    std::printf("\n%d unplayable tracks, Repeat All (ms): Play on the caller's thread %.1f; the search "
                "answered after %.0f (%d polls)\n",
                kTracks, onCaller, MsSince(start), polls);
    std::printf("Goal: the caller's thread under 50 ms.\n");
}
