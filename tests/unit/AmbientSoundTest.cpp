// The sound player, the device-wide level and the ambient loop, heard through
// SDL's disk audio driver (DiskAudio.h).
#include "audio/AmbientSound.h"
#include "assets/AssetStore.h"
#include "audio/AudioDevice.h"
#include "audio/SoundPlayer.h"
#include "settings/AquariumSettings.h"
#include "tests/unit/DiskAudio.h"

#include <SDL2/SDL_mixer.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kRate = 44100;
constexpr int kTickFrames = kRate / 50; // one 20 ms frame tick
constexpr int kBlockFrames = 2048;      // the output lags the mixer by up to one block

// A 250 ms stereo ramp: every sample value occurs once per loop, so any
// stretch of output shows exactly where in the loop it stands.
Samples RampSound() {
    Samples s;
    for (int i = 0; i < kRate / 4; ++i) {
        const auto v = std::int16_t(i * 2 - 11025);
        s.push_back(v);
        s.push_back(std::int16_t(-v));
    }
    return s;
}

class SoundOutputTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        home = fs::temp_directory_path() / ("vornarium-sound-" + std::to_string(getpid()));
        fs::create_directories(home / "config");
        fs::create_directories(home / "runtime");
        setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
        setenv("XDG_RUNTIME_DIR", (home / "runtime").c_str(), 1);
        UseDiskAudio(home / "output.raw");
    }
    static void TearDownTestSuite() { fs::remove_all(home); }

    void SetUp() override {
        CloseAudioDevice(); // a fresh output file for every test
        ASSERT_TRUE(OpenAudioDevice());
        ASSERT_EQ(AudioDeviceRate(), kRate);
        directory = GetStorageDirectory();
        ASSERT_FALSE(directory.empty());
        reference = LoadReference();
        ASSERT_FALSE(reference.empty());
        // How much output a search for the loop's start needs: up to its
        // first clearly audible sample, the stretch compared, and slack.
        size_t lead = 0;
        while (lead < reference.size() && std::abs(reference[lead]) < 1000)
            ++lead;
        searchFrames = lead / 2 + 2048 + 4096;
    }
    void TearDown() override {
        StopSound();
        CloseAudioDevice();
        SetDeviceVolume(65535, 65535);
    }

    // The "Music" asset as the device plays it.
    Samples LoadReference() {
        EXPECT_EQ(ExtractAsset(kAssetMusic, directory, "Music"), 1);
        Samples s;
        Mix_Chunk* chunk = Mix_LoadWAV((directory + "Music.wav").c_str());
        EXPECT_NE(chunk, nullptr) << Mix_GetError();
        if (chunk) {
            const auto* data = reinterpret_cast<const std::int16_t*>(chunk->abuf);
            s.assign(data, data + chunk->alen / 2);
            Mix_FreeChunk(chunk);
        }
        DeleteAssetFile(directory + "Music.ad");
        DeleteAssetFile(directory + "Music.wav");
        return s;
    }

    // The position in the output stream up to which sound has been mixed:
    // everything a call changes shows from here on.
    static size_t MixedFrames() { return size_t(AudioFramesMixed()); }
    static size_t OutputFrames() { return DiskAudioFrames(home / "output.raw"); }
    // Waits until at least frames frames of output exist, then returns all of it.
    static Samples OutputAfter(size_t frames) { return DiskAudioUpTo(home / "output.raw", frames); }

    // First frame at or after `from` where the output starts the reference
    // from its beginning, scaled by gain (within one step of rounding); -1 if none.
    long FindStart(const Samples& out, size_t from, double gain, size_t checkFrames = 2048) const {
        size_t lead = 0; // the first clearly audible reference sample
        while (lead < reference.size() && std::abs(reference[lead] * gain) < 500)
            ++lead;
        const size_t check = std::min(checkFrames * 2, reference.size());
        for (size_t p = from * 2 + lead; p + check <= out.size() + lead; p += 2) {
            const size_t start = p - lead;
            bool match = true;
            for (size_t j = 0; j < check && match; ++j)
                match = std::abs(out[start + j] - reference[j] * gain) <= 1.0;
            if (match)
                return long(start / 2);
        }
        return -1;
    }

    static bool SilentFrom(const Samples& out, size_t frame) {
        for (size_t i = frame * 2; i < out.size(); ++i)
            if (out[i] != 0)
                return false;
        return true;
    }

    static inline fs::path home;
    std::string directory;
    Samples reference;
    size_t searchFrames = 0;
};

TEST_F(SoundOutputTest, PlayerLoopsFromMemoryAndStopsWithinOneTick) {
    const fs::path file = home / "loop.wav";
    const Samples ramp = RampSound();
    WriteWav(file, ramp, kRate);
    ASSERT_TRUE(PlaySoundFile(file.string(), true));
    fs::remove(file); // the player holds the sound itself
    const size_t loopFrames = ramp.size() / 2;

    Samples out = OutputAfter(OutputFrames() + 3 * loopFrames + 4096);
    size_t start = 0;
    while (start < out.size() && out[start] != ramp[0])
        ++start;
    ASSERT_LT(start + 3 * ramp.size(), out.size());
    for (size_t j = 0; j < 3 * ramp.size(); ++j)
        ASSERT_EQ(out[start + j], ramp[j % ramp.size()]) << "at output sample " << start + j;

    // Everything mixed after the call is silent; the output lags the mixer
    // by up to one block of the device's buffer.
    StopSound();
    const size_t stoppedAt = MixedFrames();
    EXPECT_FALSE(SoundPlaying());
    out = OutputAfter(stoppedAt + 10 * kTickFrames);
    EXPECT_TRUE(SilentFrom(out, stoppedAt + kBlockFrames));
}

TEST_F(SoundOutputTest, UnplayableFilesGiveSilence) {
    const fs::path text = home / "not-a-sound.wav";
    std::ofstream(text) << "plain text";
    EXPECT_FALSE(PlaySoundFile(text.string(), true));
    EXPECT_FALSE(PlaySoundFile((home / "missing.wav").string(), true));
    EXPECT_FALSE(SoundPlaying());
    const size_t now = OutputFrames();
    EXPECT_TRUE(SilentFrom(OutputAfter(now + 4 * kTickFrames), 0));
}

// YINLIANG is an attenuation: the device level is 65535 - YINLIANG.
TEST_F(SoundOutputTest, AmbientLevelFollowsYinliang) {
    const struct {
        std::int32_t yinliang;
        std::uint16_t level;
        double decibels; // output relative to the sound itself; NAN: silent
    } cases[] = {{0, 65535, 0.0}, {32767, 32768, -6.02}, {65535, 0, NAN}, {-5, 65535, 0.0}, {70000, 0, NAN}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "YINLIANG " << c.yinliang);
        AquariumSettings.YINLIANG = c.yinliang;
        const size_t before = MixedFrames(); // the last case's sound is stopped before this
        StartAmbientSound();
        EXPECT_FALSE(fs::exists(directory + "Music.wav"));
        EXPECT_FALSE(fs::exists(directory + "Music.ad"));
        EXPECT_EQ(DeviceVolumeLeft(), c.level);
        EXPECT_EQ(DeviceVolumeRight(), c.level);

        const Samples out = OutputAfter(OutputFrames() + searchFrames);
        if (std::isnan(c.decibels)) {
            EXPECT_TRUE(SilentFrom(out, before + kBlockFrames));
        } else {
            const long start = FindStart(out, before, c.level / 65535.0);
            ASSERT_GE(start, 0) << "the loop does not reach the output at this level";
            double sound = 0, heard = 0;
            for (size_t j = 0; j < 4096; ++j) {
                sound += double(reference[j]) * reference[j];
                heard += double(out[size_t(start) * 2 + j]) * out[size_t(start) * 2 + j];
            }
            EXPECT_NEAR(10 * std::log10(heard / sound), c.decibels, 0.05);
        }
        StopSound();
    }
}

TEST_F(SoundOutputTest, TickStopsForOwnMusicAndRestartsFromTheBeginning) {
    AquariumSettings.YINLIANG = 0;
    ambientRestartPending = true;

    // Own music on from the start: the ambient sound never starts.
    customMusicOn = true;
    for (int i = 0; i < 3; ++i)
        TickAmbientSound();
    EXPECT_FALSE(SoundPlaying());
    EXPECT_TRUE(ambientRestartPending);

    // Own music off: one start on the next tick, none on the ticks after.
    customMusicOn = false;
    size_t mark = OutputFrames();
    TickAmbientSound();
    EXPECT_TRUE(SoundPlaying());
    EXPECT_FALSE(ambientRestartPending);
    Samples out = OutputAfter(OutputFrames() + searchFrames);
    const long firstStart = FindStart(out, mark, 1.0, 1024);
    ASSERT_GE(firstStart, 0);
    for (int i = 0; i < 5; ++i)
        TickAmbientSound();
    // Later starts may only be the loop coming round again.
    const size_t loopFrames = reference.size() / 2;
    out = OutputAfter(OutputFrames() + searchFrames);
    for (long at = FindStart(out, size_t(firstStart) + 1, 1.0, 1024); at >= 0;
         at = FindStart(out, size_t(at) + 1, 1.0, 1024))
        EXPECT_EQ((at - firstStart) % long(loopFrames), 0) << "restarted while the music stayed off";

    // Own music on: silent within one tick.
    customMusicOn = true;
    TickAmbientSound();
    mark = MixedFrames();
    EXPECT_TRUE(ambientRestartPending);
    out = OutputAfter(mark + 8 * kTickFrames);
    EXPECT_TRUE(SilentFrom(out, mark + kBlockFrames));

    // Off again: the loop starts over from its first sample.
    customMusicOn = false;
    mark = OutputFrames();
    TickAmbientSound();
    out = OutputAfter(OutputFrames() + searchFrames);
    EXPECT_GE(FindStart(out, mark, 1.0, 1024), 0);
}

} // namespace

// No sound output at all: one line on standard error, then silence without
// retrying on every call.
TEST_F(SoundOutputTest, WithoutAnyOutputRunsSilentlyAfterOneLine) {
    CloseAudioDevice();
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(OpenAudioDevice());
    EXPECT_FALSE(PlaySoundFile("/nonexistent/Music.wav", true));
    customMusicOn = false;
    ambientRestartPending = true;
    TickAmbientSound();
    TickAmbientSound();
    const std::string errors = testing::internal::GetCapturedStderr();
    setenv("SDL_AUDIODRIVER", "disk", 1);
    EXPECT_FALSE(SoundPlaying());
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    EXPECT_NE(errors.find("sound"), std::string::npos) << errors;
    EXPECT_FALSE(fs::exists(directory + "Music.wav"));
}
