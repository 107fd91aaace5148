// The playlist's choice of tracks, its end-of-track advance, stopping and
// volume, over a fake player and a fake dialog. Each case is a script of
// user actions and track ends, and the rows that were played.
#include "audio/MusicPlaylist.h"
#include "platform/Random.h"
#include "settings/AquariumSettings.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Plays nothing: remembers what it was told. A path listed in unplayable
// cannot be played; `ended` stands for the back end's end signal.
class FakePlayer : public MediaPlayer {
public:
    std::set<std::string> unplayable;
    std::map<std::string, int> slow; // path -> polls its open takes
    std::vector<std::string> log;    // "open P", "play P", "stop", ...
    std::vector<int> volumes;        // every SetVolume
    bool playing = false;
    bool ended = false;
    std::string opened;

    void SetFileName(const std::string& path) override { name = path; }
    bool Open() override {
        opened = name;
        pendingPolls = slow.count(name) ? slow[name] : 0;
        canPlay = !unplayable.count(name);
        ended = false;
        log.push_back("open " + name);
        return canPlay;
    }
    bool StillOpening() override { return pendingPolls > 0; }
    bool CanPlay() const override { return canPlay && pendingPolls == 0; }
    void Poll() {
        if (pendingPolls > 0)
            --pendingPolls;
    }
    void Play() override {
        playing = canPlay;
        log.push_back("play " + opened);
    }
    void Stop() override { playing = false; }
    void Close() override {}
    void Seek(int ms) override { at = ms; }
    int GetPosition() const override { return at; }
    int GetLength() const override { return CanPlay() ? 3000 : 0; }
    void SetVolume(int v) override { volumes.push_back(v); }
    int GetVolume() const override { return volumes.empty() ? 1000 : volumes.back(); }
    bool Ended() const override { return ended; }

private:
    std::string name;
    bool canPlay = false;
    int pendingPolls = 0;
    int at = 0;
};

struct Rig {
    FakePlayer player;
    MusicPlaylist playlist{player};

    // Runs a script: P play, S stop, E the track ends (then one poll),
    // T a poll, cN a click on row N, sN row N selected without a click.
    // Returns the rows started by "play", in order ("-" for an unplayable one).
    std::string Run(const std::string& script) {
        std::istringstream in(script);
        std::string step;
        const size_t from = player.log.size();
        while (in >> step) {
            switch (step[0]) {
            case 'P':
                playlist.PlayCommand();
                break;
            case 'S':
                playlist.StopPlayback();
                break;
            case 'E':
                player.ended = player.playing, player.playing = false;
                [[fallthrough]];
            case 'T':
                player.Poll();
                playlist.OnPlaylistTimer();
                break;
            case 'c':
                playlist.selectedRow = std::stoi(step.substr(1));
                playlist.RowClicked();
                break;
            case 's':
                playlist.selectedRow = std::stoi(step.substr(1));
                break;
            }
        }
        std::string played;
        for (size_t i = from; i < player.log.size(); ++i)
            if (player.log[i].rfind("play ", 0) == 0) {
                const std::string path = player.log[i].substr(5);
                played += player.unplayable.count(path) ? "-" : path;
            }
        return played;
    }
};

TEST(MusicPlaylist, ChoosesTracksByModeAndState) {
    const struct {
        const char* what;
        int mode;
        const char* script;
        const char* played; // rows named by their texts "0", "1", "2"
        int state;
    } cases[] = {
        {"Repeat All goes round by itself", RepeatAll, "P E E E E", "01201", MusicPlaying},
        {"Repeat One replays until a row is clicked", RepeatOne, "P E E c2 E", "00022", MusicPlaying},
        {"Play without a selection, Repeat One", RepeatOne, "P", "0", MusicPlaying},
        {"Play with a selection, Repeat One", RepeatOne, "s2 P", "2", MusicPlaying},
        {"Play with a selection, Repeat All", RepeatAll, "s1 P E", "12", MusicPlaying},
        {"Play with a selection, Random", RandomOrder, "s1 P", "1", MusicPlaying},
        {"a click while stopped opens silently; Play starts it", RepeatAll, "P S c2 T T P", "02",
         MusicPlaying},
        {"a click while idle opens silently", RepeatOne, "c1 T", "", MusicIdle},
        {"a click while playing starts that row at once", RepeatAll, "P c2 E", "020", MusicPlaying},
        {"polls without an end do not advance", RepeatAll, "P T T T", "0", MusicPlaying},
        {"Stop ends the music; the end signal is ignored then", RepeatAll, "P S E", "0", MusicStopped},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Rig rig;
        rig.playlist.SetTracks({"0", "1", "2"});
        rig.playlist.SetPlayMode(c.mode);
        EXPECT_EQ(rig.Run(c.script), c.played);
        EXPECT_EQ(rig.playlist.State(), c.state);
    }
}

// Random draws from the program's one generator, modulo the row count,
// with or without a selection while stopped, and may repeat a row.
TEST(MusicPlaylist, RandomDrawsFromTheGeneratorAndMayRepeat) {
    Rig rig;
    rig.playlist.SetTracks({"0", "1", "2"});
    rig.playlist.SetPlayMode(RandomOrder);
    ResetRand();
    std::string expected;
    for (int i = 0; i < 12; ++i)
        expected += std::to_string(Rand() % 3);
    ResetRand();
    EXPECT_EQ(rig.Run("P E E E E E E E E E E E"), expected);
    bool repeated = false;
    for (size_t i = 1; i < expected.size(); ++i)
        repeated |= expected[i] == expected[i - 1];
    EXPECT_TRUE(repeated) << expected;
}

TEST(MusicPlaylist, UnplayableTracksAreSkippedForOneRoundOrStopRepeatOne) {
    const struct {
        const char* what;
        int mode;
        std::set<std::string> bad;
        const char* script;
        const char* played;
        int state;
    } cases[] = {
        {"Repeat All passes over a bad track", RepeatAll, {"1"}, "P E E E", "0202", MusicPlaying},
        {"a bad first track is passed over at Play", RepeatAll, {"0"}, "P E", "12", MusicPlaying},
        {"a whole round of bad tracks stops", RepeatAll, {"0", "1", "2"}, "P T T", "", MusicStopped},
        {"Repeat One stops on a bad track", RepeatOne, {"1"}, "s1 P T", "", MusicStopped},
        {"a bad row clicked while playing: Repeat All goes on", RepeatAll, {"1"}, "P c1", "02", MusicPlaying},
        {"a bad row clicked while stopped stays silent", RepeatAll, {"1"}, "c1 T", "", MusicIdle},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Rig rig;
        rig.playlist.SetTracks({"0", "1", "2"});
        rig.player.unplayable = c.bad;
        rig.playlist.SetPlayMode(c.mode);
        EXPECT_EQ(rig.Run(c.script), c.played);
        EXPECT_EQ(rig.playlist.State(), c.state);
        if (c.state == MusicStopped) {
            EXPECT_EQ(rig.playlist.PlayingRow(), -1);
        }
    }
    // Random gives up once every row was tried.
    Rig rig;
    rig.playlist.SetTracks({"a", "b"});
    rig.player.unplayable = {"a", "b"};
    rig.playlist.SetPlayMode(RandomOrder);
    rig.Run("P");
    EXPECT_EQ(rig.playlist.State(), MusicStopped);
    EXPECT_EQ(std::count_if(rig.player.log.begin(), rig.player.log.end(),
                            [](const std::string& line) { return line.rfind("open", 0) == 0; }),
              2);
}

// A track whose open goes on in the background (a slow file system) is
// waited for on the polls, with the music on and nothing blocked; then it
// plays, or is passed over as any unplayable track.
TEST(MusicPlaylist, ASlowOpenIsWaitedForOnThePolls) {
    const struct {
        const char* what;
        std::set<std::string> bad;
        const char* script;
        const char* played;
    } cases[] = {
        {"it plays once open", {}, "P", ""},
        {"it plays once open", {}, "P T T", "0"},
        {"an unplayable one is passed over once known", {"0"}, "P T T", "1"},
        {"Stop while waiting: nothing plays later", {}, "P S T T T", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Rig rig;
        rig.playlist.SetTracks({"0", "1", "2"});
        rig.player.slow = {{"0", 2}};
        rig.player.unplayable = c.bad;
        rig.playlist.SetPlayMode(RepeatAll);
        EXPECT_EQ(rig.Run(c.script), c.played);
        if (std::string(c.script) == "P") {
            EXPECT_EQ(rig.playlist.State(), MusicPlaying);
            EXPECT_FALSE(rig.playlist.EditingEnabled());
        }
    }
}

// Random tries each remaining track once, in random order, before it
// stops: the one playable track among many is always found, and no track
// is opened twice in one search.
TEST(MusicPlaylist, RandomTriesEveryRemainingTrackOnceBeforeStopping) {
    for (int start = 0; start < 40; ++start) {
        SCOPED_TRACE(start);
        Rig rig;
        rig.playlist.SetTracks({"0", "1", "2", "3", "4", "5", "6", "7"});
        rig.player.unplayable = {"0", "1", "2", "3", "4", "6", "7"};
        rig.playlist.SetPlayMode(RandomOrder);
        ResetRand();
        for (int i = 0; i < start; ++i)
            Rand();
        EXPECT_EQ(rig.Run("P"), "5");
        EXPECT_EQ(rig.playlist.State(), MusicPlaying);
        std::set<std::string> opened;
        for (const std::string& line : rig.player.log)
            if (line.rfind("open ", 0) == 0) {
                EXPECT_TRUE(opened.insert(line).second) << line << " opened twice";
            }
    }
}

// Start and stop drive the published values, the buttons and the switch;
// customMusicOn follows the switch on every poll, playing or not.
TEST(MusicPlaylist, PublishesStateToTheDialogAndTheProcess) {
    Rig rig;
    rig.playlist.SetTracks({"0", "1", "2"});
    rig.playlist.SetPlayMode(RepeatAll);
    customMusicOn = true;
    rig.Run("T");
    EXPECT_FALSE(customMusicOn);

    rig.Run("s1 P");
    EXPECT_EQ(rig.playlist.PlayingRow(), 1);
    EXPECT_FALSE(rig.playlist.EditingEnabled());
    EXPECT_TRUE(rig.playlist.OwnMusic());
    rig.Run("T");
    EXPECT_TRUE(customMusicOn);

    rig.Run("S");
    EXPECT_EQ(rig.playlist.PlayingRow(), -1);
    EXPECT_EQ(rig.playlist.CurrentRow(), -1);
    EXPECT_EQ(rig.playlist.selectedRow, -1);
    EXPECT_TRUE(rig.playlist.EditingEnabled());
    EXPECT_EQ(rig.player.GetPosition(), 0);

    // An empty list: nothing opens, nothing starts.
    Rig empty;
    empty.Run("P T");
    EXPECT_TRUE(empty.player.log.empty());
    EXPECT_EQ(empty.playlist.State(), MusicIdle);
}

TEST(MusicPlaylist, VolumeAppliesToThePlayingAndTheLaterTracks) {
    Rig rig;
    rig.playlist.SetTracks({"0", "1"});
    rig.playlist.SetPlayMode(RepeatAll);
    rig.Run("P");
    rig.playlist.SetMusicVolume(300);
    EXPECT_EQ(rig.player.volumes.back(), 300);
    rig.player.volumes.clear();
    rig.Run("E");
    ASSERT_FALSE(rig.player.volumes.empty());
    EXPECT_EQ(rig.player.volumes.back(), 300);
    EXPECT_EQ(rig.playlist.Volume(), 300);
}

} // namespace
