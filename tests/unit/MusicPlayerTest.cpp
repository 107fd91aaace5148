// The music player over the real back end, heard through SDL's disk audio
// driver (DiskAudio.h). The music files are made here with
// the ffmpeg tool: a second each of a 440 Hz tone as wav, mp3 and an MPEG-1
// program stream with a video track and MP2 sound.
#include "audio/AmbientSound.h"
#include "audio/AudioDevice.h"
#include "audio/CMusicPlayer.h"
#include "audio/MusicDecoderLoader.h"
#include "audio/SoundPlayer.h"
#include "settings/AquariumSettings.h"
#include "tests/unit/DiskAudio.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// Opens, then waits for an open that a busy machine finished in the background.
bool OpenAndWait(CMusicPlayer& player) {
    player.Open();
    const auto end = Clock::now() + std::chrono::seconds(20);
    while (player.StillOpening() && Clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return player.CanPlay();
}

constexpr int kRate = 44100;
constexpr int kBlockFrames = 2048; // the output lags the mixer by up to one block

// One second in which every frame's value is its own index minus 22050, so
// any output sample tells where in the track it came from.
Samples IndexRamp() {
    Samples s;
    for (int i = 0; i < kRate; ++i) {
        s.push_back(std::int16_t(i - kRate / 2));
        s.push_back(std::int16_t(i - kRate / 2));
    }
    return s;
}

bool WaitFor(const std::function<bool()>& condition, double seconds) {
    const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
    while (!condition()) {
        if (Clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

class MusicPlayerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        home = fs::temp_directory_path() / ("vornarium-music-" + std::to_string(getpid()));
        fs::create_directories(home);
        UseDiskAudio(home / "output.raw");
        const std::string tone = " -f lavfi -i sine=frequency=440:duration=1 ";
        const std::string out = " \"" + home.string() + "/";
        made =
            std::system(("ffmpeg -v error -y" + tone + "-ac 2 -ar 44100" + out + "tone.wav\"").c_str()) ==
                0 &&
            std::system(("ffmpeg -v error -y" + tone + "-ac 2 -c:a libmp3lame -b:a 128k" + out + "tone.mp3\"")
                            .c_str()) == 0 &&
            std::system(("ffmpeg -v error -y -f lavfi -i testsrc=size=160x120:rate=25:duration=1" + tone +
                         "-c:v mpeg1video -c:a mp2 -ac 2 -f mpeg" + out + "tone.mpeg\"")
                            .c_str()) == 0 &&
            std::system(
                ("ffmpeg -v error -y -f lavfi -i sine=frequency=440:duration=2 -ac 2 -c:a libmp3lame" + out +
                 "cut.mp3\"")
                    .c_str()) == 0;
        if (made) // the header still says two seconds
            fs::resize_file(home / "cut.mp3", fs::file_size(home / "cut.mp3") / 2);
        std::ofstream(home / "text.mp3") << "These words are no music.\n";
        WriteWav(home / "ramp.wav", IndexRamp(), kRate);
    }
    static void TearDownTestSuite() { fs::remove_all(home); }

    void SetUp() override {
        ASSERT_TRUE(made) << "the ffmpeg tool could not make the test files";
        CloseAudioDevice(); // a fresh output file for every test
        ASSERT_TRUE(OpenAudioDevice());
    }
    void TearDown() override {
        StopSound();
        CloseAudioDevice();
    }

    static std::string File(const char* name) { return (home / name).string(); }

    // Waits until at least frames frames of output exist, then returns them.
    static Samples OutputUpTo(std::size_t frames) { return DiskAudioUpTo(home / "output.raw", frames); }
    static double Rms(const Samples& s, std::size_t fromFrame, std::size_t toFrame) {
        double sum = 0;
        std::size_t n = 0;
        for (std::size_t i = fromFrame * 2; i < toFrame * 2 && i < s.size(); ++i, ++n)
            sum += double(s[i]) * s[i];
        return n ? std::sqrt(sum / double(n)) : 0;
    }

    static inline fs::path home;
    static inline bool made = false;
};

TEST_F(MusicPlayerTest, AnswersCanPlayAndLengthPerFile) {
    const struct {
        const char* name;
        bool canPlay;
    } cases[] = {{"tone.wav", true},  {"tone.mp3", true},     {"tone.mpeg", true},
                 {"text.mp3", false}, {"missing.wav", false}, {"", false}};
    CMusicPlayer player;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        player.SetFileName(*c.name ? File(c.name) : std::string());
        EXPECT_EQ(OpenAndWait(player), c.canPlay);
        EXPECT_EQ(player.CanPlay(), c.canPlay);
        if (c.canPlay)
            EXPECT_NEAR(player.GetLength(), 1000, 50);
        else
            EXPECT_EQ(player.GetLength(), 0);
        EXPECT_EQ(player.GetPosition(), 0);
        player.Play(); // an unplayable file stays silent and never ends
        EXPECT_FALSE(player.Ended());
    }
}

// Only a regular file is opened: a FIFO named like a track (which would
// block the open until a writer comes), a device and a folder are refused at
// once, and the player plays the next file as usual.
TEST_F(MusicPlayerTest, RefusesAnythingButARegularFileWithoutBlocking) {
    const std::string fifo = (home / "fifo.mp3").string();
    ::unlink(fifo.c_str());
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    CMusicPlayer player;
    for (const std::string& name : {fifo, std::string("/dev/zero"), home.string()}) {
        SCOPED_TRACE(name);
        player.SetFileName(name);
        EXPECT_FALSE(OpenAndWait(player));
    }
    player.SetFileName(File("tone.wav"));
    EXPECT_TRUE(OpenAndWait(player));
    ::unlink(fifo.c_str());
}

// Without its decoder module (missing, or of another version) the player
// finds every file unplayable, as it finds an unreadable one, and says why
// on stderr once; with the module back, music plays again.
TEST_F(MusicPlayerTest, WithoutTheDecoderModuleNothingPlays) {
    const std::string otherVersion =
        "version " + std::to_string(kMusicDecoderVersion + 1) + ", this program needs version ";
    const struct {
        const char* module;
        std::string why;
    } cases[] = {{"/nonexistent/vornarium-ffmpeg.so", "cannot open shared object file"},
                 {VORNARIUM_OTHER_DECODER, otherVersion}};
    CMusicPlayer player;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.module);
        UseMusicDecoderModule(c.module);
        testing::internal::CaptureStderr();
        for (const char* name : {"tone.wav", "tone.mp3"}) {
            player.SetFileName(File(name));
            EXPECT_FALSE(OpenAndWait(player));
            EXPECT_FALSE(player.CanPlay());
            EXPECT_EQ(player.GetLength(), 0);
        }
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(said.rfind("vornarium: music decoding unavailable: ", 0), 0u) << said;
        EXPECT_NE(said.find(c.why), std::string::npos) << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    }
    UseMusicDecoderModule(kMusicDecoderModule);
    player.SetFileName(File("tone.wav"));
    EXPECT_TRUE(OpenAndWait(player));
}

// Each format plays whole and is heard; the end is signalled once the sound
// is through, not earlier, and the position then stands at the length.
TEST_F(MusicPlayerTest, EveryFormatPlaysToItsSignalledEnd) {
    for (const char* name : {"tone.wav", "tone.mp3", "tone.mpeg"}) {
        SCOPED_TRACE(name);
        CMusicPlayer player;
        player.SetFileName(File(name));
        ASSERT_TRUE(OpenAndWait(player));
        const std::size_t start = AudioFramesMixed();
        const auto began = Clock::now();
        player.Play();
        ASSERT_TRUE(WaitFor([&] { return player.Ended(); }, 10));
        const std::size_t end = AudioFramesMixed();
        const double heardMs = (end - start) * 1000.0 / kRate;
        EXPECT_GE(heardMs, 1000 - 50) << "ended before its sound was through";
        const double wallMs = std::chrono::duration<double, std::milli>(Clock::now() - began).count();
        EXPECT_GE(wallMs, 950);
        EXPECT_NEAR(player.GetPosition(), player.GetLength(), 50);
        // The tone at ffmpeg's default level (RMS 2047) in the middle.
        const Samples out = OutputUpTo(end);
        EXPECT_NEAR(Rms(out, start + kBlockFrames + 4410, start + kBlockFrames + 30000), 2047, 150);
    }
}

// A cut-off file whose header claims two seconds: the length is the
// header's, the end comes when the sound runs out after about one.
TEST_F(MusicPlayerTest, EndComesFromTheDecoderNotTheHeader) {
    CMusicPlayer player;
    player.SetFileName(File("cut.mp3"));
    ASSERT_TRUE(OpenAndWait(player));
    EXPECT_NEAR(player.GetLength(), 2000, 50);
    player.Play();
    ASSERT_TRUE(WaitFor([&] { return player.Ended(); }, 10));
    EXPECT_NEAR(player.GetPosition(), 1000, 100);
}

// Seeking lands on the frame asked for: the ramp's first sample after the
// seek tells exactly where playback resumed. Stop holds the position.
TEST_F(MusicPlayerTest, SeekLandsWhereAskedAndStopHolds) {
    CMusicPlayer player;
    player.SetFileName(File("ramp.wav"));
    ASSERT_TRUE(OpenAndWait(player));
    player.Seek(600);
    EXPECT_EQ(player.GetPosition(), 600);
    const std::size_t mark = AudioFramesMixed();
    player.Play();
    ASSERT_TRUE(WaitFor([&] { return player.GetPosition() > 700; }, 5));
    player.Stop();
    const int stoppedAt = player.GetPosition();
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    EXPECT_EQ(player.GetPosition(), stoppedAt);

    const Samples out = OutputUpTo(mark + 2 * kBlockFrames + kRate / 4);
    std::size_t first = mark;
    while (first * 2 < out.size() && out[first * 2] == 0)
        ++first;
    ASSERT_LT(first * 2, out.size());
    const int resumedFrame = out[first * 2] + kRate / 2;
    EXPECT_NEAR(resumedFrame, kRate * 600 / 1000, 11 * kRate / 1000);

    // Seeking an mp3 as well; the rest plays to its end from there.
    player.SetFileName(File("tone.mp3"));
    ASSERT_TRUE(OpenAndWait(player));
    player.Seek(700);
    player.Play();
    const auto began = Clock::now();
    ASSERT_TRUE(WaitFor([&] { return player.Ended(); }, 10));
    const double restMs = std::chrono::duration<double, std::milli>(Clock::now() - began).count();
    EXPECT_LT(restMs, 700);
}

// Volume 1000 is the file's own level; 250 is 12 dB down on the playing
// track within one output block, and the next track keeps it.
TEST_F(MusicPlayerTest, VolumeChangesThePlayingTrackAtOnce) {
    CMusicPlayer player;
    player.SetFileName(File("tone.wav"));
    ASSERT_TRUE(OpenAndWait(player));
    const std::size_t start = AudioFramesMixed();
    player.Play();
    ASSERT_TRUE(WaitFor([&] { return player.GetPosition() >= 400; }, 5));
    player.SetVolume(250);
    const std::size_t change = AudioFramesMixed();
    ASSERT_TRUE(WaitFor([&] { return player.Ended(); }, 5));
    const Samples out = OutputUpTo(AudioFramesMixed());
    const double before = Rms(out, start + kBlockFrames + 2205, change);
    const double after = Rms(out, change + kBlockFrames, change + kBlockFrames + 4410);
    EXPECT_NEAR(20 * std::log10(after / before), -12.04, 0.3);

    player.SetFileName(File("tone.mp3"));
    ASSERT_TRUE(OpenAndWait(player));
    EXPECT_EQ(player.GetVolume(), 250);
}

// Peak resident memory of this process since the last reset, in MiB.
double PeakResidentMiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1024;
    return -1;
}
void ResetPeakResident() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

// A huge file that decodes to nothing, gigabytes of zeros named like music
// (a sparse file, so it costs no disk), is unplayable: the demuxer gives up
// after a bounded read instead of holding what it looked through. Also as
// the second track of a search, which then finds the good track after it.
TEST_F(MusicPlayerTest, AHugeFileOfZerosIsUnplayableInBoundedMemory) {
    const fs::path zeros = home / "zeros.mp3";
    { std::ofstream make(zeros); }
    fs::resize_file(zeros, std::uintmax_t(3) << 30);
    CMusicPlayer player;
    ResetPeakResident();
    [[maybe_unused]] const double before = PeakResidentMiB();
    player.SetFileName(zeros.string());
    EXPECT_FALSE(OpenAndWait(player));
    player.OpenFirstPlayable({zeros.string(), File("tone.wav")});
    const auto end = Clock::now() + std::chrono::seconds(20);
    while (player.StillOpening() && Clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_EQ(player.OpenedIndex(), 1);
    EXPECT_TRUE(player.CanPlay());
    [[maybe_unused]] const double peak = PeakResidentMiB();
#if !defined(__SANITIZE_THREAD__) && !defined(__SANITIZE_ADDRESS__)
    // (The sanitizers' shadow memory multiplies every figure.)
    EXPECT_LT(peak - before, 100) << "peak " << peak << " MiB";
    EXPECT_LT(peak, 300);
#endif
    fs::remove(zeros);
}

// The decoder reads the file the player opened and checked, never its name
// again: a file put in the track's place once it is open is not what plays.
TEST_F(MusicPlayerTest, TheOpenedFileIsWhatPlaysWhateverLaterTakesItsName) {
    const fs::path name = home / "swapped.wav";
    fs::copy_file(home / "ramp.wav", name, fs::copy_options::overwrite_existing);
    CMusicPlayer player;
    player.SetFileName(name.string());
    ASSERT_TRUE(OpenAndWait(player));
    fs::remove(name);
    std::ofstream(name) << "These words are no music.\n";
    player.Seek(500); // the decoder reads the file again from here
    const std::size_t mark = AudioFramesMixed();
    player.Play();
    ASSERT_TRUE(WaitFor([&] { return player.Ended(); }, 10));
    const Samples out = OutputUpTo(mark + 2 * kBlockFrames + kRate / 4);
    std::size_t first = mark;
    while (first * 2 < out.size() && out[first * 2] == 0)
        ++first;
    ASSERT_LT(first * 2, out.size());
    EXPECT_NEAR(out[first * 2] + kRate / 2, kRate / 2, 11 * kRate / 1000); // the ramp at 500 ms
    fs::remove(name);
}

// Rapid open, play, seek and close, on one player and on players made and
// destroyed in turn, while the ambient loop plays on the same output. The
// ThreadSanitizer build (scripts/tsan.sh) runs it too, where a race between
// the decoder worker, the audio callback and this thread shows as a report;
// the AddressSanitizer build (scripts/sanitize.sh) finds the memory faults
// such a race would leave.
TEST_F(MusicPlayerTest, StressOfThirtyCyclesBesideTheAmbientLoop) {
    customMusicOn = false;
    AquariumSettings.YINLIANG = 0;
    StartAmbientSound();
    ASSERT_TRUE(SoundPlaying());
    const char* names[] = {"tone.wav", "tone.mp3", "tone.mpeg"};
    CMusicPlayer kept;
    for (int cycle = 0; cycle < 30; ++cycle) {
        SCOPED_TRACE(cycle);
        CMusicPlayer fresh;
        CMusicPlayer& player = cycle % 2 ? kept : fresh;
        player.SetFileName(File(names[cycle % 3]));
        ASSERT_TRUE(OpenAndWait(player));
        player.Play();
        player.Seek(cycle * 37 % 1000);
        player.SetVolume(1000 - cycle * 30);
        std::this_thread::sleep_for(std::chrono::milliseconds(cycle % 4 * 10));
        EXPECT_LE(player.GetPosition(), player.GetLength() + 50);
        player.Close();
    }
    // Both still work afterwards: the music plays to its end, the loop goes on.
    kept.SetFileName(File("tone.wav"));
    ASSERT_TRUE(OpenAndWait(kept));
    kept.Play();
    EXPECT_TRUE(WaitFor([&] { return kept.Ended(); }, 10));
    EXPECT_TRUE(SoundPlaying());
}

} // namespace
