// Whole frames after the real start-up, as the snapshot tool draws them: the
// overlay is shown from the first frame to the 100th and hidden on the
// 101st, and a fish in a real frame wears its kind's picture. The settings
// keep the picture still (fixed camera, no bubbles), so frames differ only
// by what is checked and by a food flake.
#include "DrawFrameSupport.h"
#include "TestFiles.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 640, kHeight = 360;

using Picture = std::vector<std::uint8_t>; // RGBA, as the context holds it

// Pixels whose colour differs by more than 24 in some channel.
int ChangedPixels(const Picture& a, const Picture& b) {
    int changed = 0;
    for (std::size_t i = 0; i + 4 <= a.size(); i += 4)
        for (int c = 0; c < 3; ++c)
            if (std::abs(int(a[i + c]) - int(b[i + c])) > 24) {
                ++changed;
                break;
            }
    return changed;
}

class StartupFrames : public ::testing::Test {
protected:
    // Still settings with `fish` fish of kind 0 and none of the others, then
    // the real start-up.
    void Start(int fish) {
        std::string counts;
        for (int k = 0; k < kKindCount; ++k)
            counts += "Fish" + std::to_string(k) + "=" + std::to_string(k == 0 ? fish : 0) + "\n";
        ResetProgramSettings();
        std::filesystem::create_directories(config / "vornarium");
        WriteWholeFile(config / "vornarium/VornaSet.ini",
                       "[Aquarium Settings]\nQIPAONUM=1000\nCHECK VIEWS=0\nVIEWSLEFTRIGHT=3500\n"
                       "VIEWSNEARFAR=500\n[Fish Number]\n" +
                           counts);
        context = std::make_unique<OffscreenContext>(kWidth, kHeight);
        ASSERT_TRUE(context->ok());
        scene = std::make_unique<AquariumScene>();
        ASSERT_TRUE(scene->Startup(kWidth, kHeight));
    }
    void TearDown() override {
        if (scene)
            scene->Shutdown();
        scene.reset();
        context.reset();
        ResetProgramSettings();
    }
    Picture Frame() {
        scene->DrawFrame();
        return context->Pixels();
    }

    ScratchDirectory config;
    ScopedEnvironment configHome{"XDG_CONFIG_HOME", config.Path()};
    std::unique_ptr<OffscreenContext> context;
    std::unique_ptr<AquariumScene> scene;
};

TEST_F(StartupFrames, OverlayIsShownFromTheFirstFrameAndHiddenAfterTheHundredth) {
    Start(0);
    // Frame 1 draws the lines still lit and fogged by the start-up state, in
    // another colour than the frames after it.
    const Picture first = Frame(), second = Frame();
    Picture hundredth;
    for (int frame = 3; frame <= 100; ++frame)
        hundredth = Frame();
    const Picture hidden = Frame(), later = Frame();

    constexpr int kText = 600;  // the four lines cover about 1000 pixels of this picture
    constexpr int kNoise = 150; // a sinking flake covers far fewer
    EXPECT_GT(ChangedPixels(first, hidden), kText) << "no overlay on the first frame";
    EXPECT_GT(ChangedPixels(hundredth, hidden), kText) << "the overlay was gone before frame 101";
    EXPECT_LT(ChangedPixels(second, hundredth), kNoise) << "the overlay changed while shown";
    EXPECT_LT(ChangedPixels(hidden, later), kNoise) << "the overlay came back by itself";
    EXPECT_FALSE(scene->overlayVisible);
}

// One fish of kind 0 in front of the camera. Its pixels (those that differ
// from the same frame without it) must show the many colours of its picture:
// drawn untextured it is plain white, and with its texture clamped instead
// of repeated (every coordinate t lies in 1..2) it shows one edge row.
TEST_F(StartupFrames, AFishWearsItsKindsPicture) {
    const auto drawFish = [this](bool withFish) {
        Start(withFish ? 1 : 0);
        CFish& f = scene->fish[0];
        f.posX = 0, f.posY = 0, f.posZ = -40;
        f.heading = f.headingTarget = 0;
        f.pitch = f.pitchTarget = 0;
        scene->overlayFrames = 0;
        scene->overlayVisible = false;
        return Frame();
    };
    const Picture with = drawFish(true);
    TearDown();
    const Picture without = drawFish(false);

    std::set<int> colours;
    int fishPixels = 0, white = 0;
    for (std::size_t i = 0; i + 4 <= with.size(); i += 4) {
        bool differs = false;
        for (int c = 0; c < 3; ++c)
            differs |= std::abs(int(with[i + c]) - int(without[i + c])) > 24;
        if (!differs)
            continue;
        ++fishPixels;
        white += with[i] > 240 && with[i + 1] > 240 && with[i + 2] > 240;
        colours.insert((with[i] >> 4) << 8 | (with[i + 1] >> 4) << 4 | (with[i + 2] >> 4));
    }
    RecordProperty("fish_pixels", fishPixels);
    RecordProperty("colours", static_cast<int>(colours.size()));
    ASSERT_GT(fishPixels, 1500) << "the fish is not in the picture";
    EXPECT_LT(white, fishPixels / 10) << "the fish is drawn white: untextured";
    EXPECT_GT(colours.size(), 40u) << "the fish shows too few colours of its picture";
}

} // namespace
