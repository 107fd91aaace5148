// The playlist's choice of tracks, its end-of-track advance, stopping and
// volume, over a fake player and a fake dialog. Each case is a script of
// user actions and track ends, and the rows that were played.
#include "audio/MusicPlaylist.h"
#include "platform/Random.h"
#include "settings/AquariumSettings.h"

#include <gtest/gtest.h>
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
    std::vector<std::string> log; // "open P", "play P", "stop", ...
    std::vector<int> volumes;     // every SetVolume
    bool playing = false;
    bool ended = false;
    std::string opened;

    void SetFileName(const std::string& path) override { name = path; }
    bool Open() override {
        opened = name;
        canPlay = !unplayable.count(name);
        ended = false;
        log.push_back("open " + name);
        return canPlay;
    }
    bool CanPlay() const override { return canPlay; }
    void Play() override {
        playing = canPlay;
        log.push_back("play " + opened);
    }
    void Stop() override { playing = false; }
    void Close() override {}
    void Seek(int ms) override { at = ms; }
    int GetPosition() const override { return at; }
    int GetLength() const override { return canPlay ? 3000 : 0; }
    void SetVolume(int v) override { volumes.push_back(v); }
    int GetVolume() const override { return volumes.empty() ? 1000 : volumes.back(); }
    bool Ended() const override { return ended; }

private:
    std::string name;
    bool canPlay = false;
    int at = 0;
};

class FakeView : public PlaylistView {
public:
    std::vector<std::string> rows;
    int selected = -1;
    bool editing = true;
    bool onOff = false;

    int RowCount() const override { return int(rows.size()); }
    std::string RowText(int row) const override { return rows.at(size_t(row)); }
    int SelectedRow() const override { return selected; }
    void ClearSelection() override { selected = -1; }
    void RedrawPlayingRow() override {}
    void EnableEditing(bool enable) override { editing = enable; }
    bool OnOffChecked() const override { return onOff; }
    void SetOnOffChecked(bool checked) override { onOff = checked; }
    void SetTrackRange(int) override {}
    void SetTrackPosition(int) override {}
};

struct Rig {
    FakePlayer player;
    FakeView view;
    MusicPlaylist playlist{player, view};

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
                playlist.OnPlaylistTimer();
                break;
            case 'c':
                view.selected = std::stoi(step.substr(1));
                playlist.RowClicked();
                break;
            case 's':
                view.selected = std::stoi(step.substr(1));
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
        rig.view.rows = {"0", "1", "2"};
        rig.playlist.SetPlayMode(c.mode);
        EXPECT_EQ(rig.Run(c.script), c.played);
        EXPECT_EQ(rig.playlist.State(), c.state);
    }
}

// Random draws from the program's one generator, modulo the row count,
// with or without a selection while stopped, and may repeat a row.
TEST(MusicPlaylist, RandomDrawsFromTheGeneratorAndMayRepeat) {
    Rig rig;
    rig.view.rows = {"0", "1", "2"};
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
        rig.view.rows = {"0", "1", "2"};
        rig.player.unplayable = c.bad;
        rig.playlist.SetPlayMode(c.mode);
        EXPECT_EQ(rig.Run(c.script), c.played);
        EXPECT_EQ(rig.playlist.State(), c.state);
        if (c.state == MusicStopped)
            EXPECT_EQ(PlayingRow, -1);
    }
    // Random gives up after as many bad tries as there are rows.
    Rig rig;
    rig.view.rows = {"a", "b"};
    rig.player.unplayable = {"a", "b"};
    rig.playlist.SetPlayMode(RandomOrder);
    rig.Run("P");
    EXPECT_EQ(rig.playlist.State(), MusicStopped);
    EXPECT_EQ(std::count_if(rig.player.log.begin(), rig.player.log.end(),
                            [](const std::string& line) { return line.rfind("open", 0) == 0; }),
              2);
}

// Start and stop drive the published values, the buttons and the switch;
// customMusicOn follows the switch on every poll, playing or not.
TEST(MusicPlaylist, PublishesStateToTheDialogAndTheProcess) {
    Rig rig;
    rig.view.rows = {"0", "1", "2"};
    rig.playlist.SetPlayMode(RepeatAll);
    customMusicOn = true;
    rig.Run("T");
    EXPECT_FALSE(customMusicOn);

    rig.Run("s1 P");
    EXPECT_EQ(PlayingRow, 1);
    EXPECT_FALSE(rig.view.editing);
    EXPECT_TRUE(rig.view.onOff);
    rig.Run("T");
    EXPECT_TRUE(customMusicOn);

    rig.Run("S");
    EXPECT_EQ(PlayingRow, -1);
    EXPECT_EQ(rig.playlist.CurrentRow(), -1);
    EXPECT_EQ(rig.view.selected, -1);
    EXPECT_TRUE(rig.view.editing);
    EXPECT_EQ(rig.player.GetPosition(), 0);

    // An empty list: nothing opens, nothing starts.
    Rig empty;
    empty.Run("P T");
    EXPECT_TRUE(empty.player.log.empty());
    EXPECT_EQ(empty.playlist.State(), MusicIdle);
}

TEST(MusicPlaylist, VolumeAppliesToThePlayingAndTheLaterTracks) {
    Rig rig;
    rig.view.rows = {"0", "1"};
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
