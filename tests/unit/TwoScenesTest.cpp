// Two tanks in one process, each in its own context, the second sharing the
// first one's textures and glyph lists as the windows of two monitors do.
// The first tank must run exactly as it runs alone: the same state and the
// same pixels after 20, 100 and 600 frames, and on after the second tank is
// released. The second tank draws from a generator of its own, so its fish
// swim elsewhere.
#include "DrawFrameSupport.h"
#include "TestFiles.h"
#include "view/ViewPublisher.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 160, kHeight = 120;
constexpr int kCheckpoints[] = {20, 100, 600};
constexpr int kAfterRelease = 620;

// Everything of a tank that moves, every float in full precision.
std::string State(const AquariumScene& scene) {
    std::string out;
    char line[256];
    const auto put = [&](float v) {
        std::snprintf(line, sizeof line, " %a", static_cast<double>(v));
        out += line;
    };
    std::snprintf(line, sizeof line, "generator %u camera", scene.random.State());
    out += line;
    for (float v : {scene.cameraX, scene.cameraZoom, scene.colourPhase})
        put(v);
    out += "\n";
    for (const CFish& f : scene.fish) {
        out += "fish";
        for (float v : {f.posX, f.posY, f.posZ, f.heading, f.headingTarget, f.pitch, f.pitchTarget, f.speed})
            put(v);
        out += " " + std::to_string(f.kind) + " " + std::to_string(f.rerollCountdown) + "\n";
    }
    for (const CFoodFlake& flake : scene.flakes) {
        out += flake.IsActive() ? "flake 1" : "flake 0";
        for (float v : {flake.alive, flake.position[0], flake.position[1], flake.position[2]})
            put(v);
        out += "\n";
    }
    return out;
}

struct Picture {
    std::string state;
    std::vector<std::uint8_t> pixels;
};

class TwoScenes : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(config.Path() + "/vornarium");
        std::filesystem::copy_file(std::string(VORNARIUM_TEST_DATA) + "/dump-settings.ini",
                                   config.Path() + "/vornarium/VornaSet.ini");
        ResetProgramSettings();
    }
    void TearDown() override { ResetProgramSettings(); }

    // One tank on its own: its state and picture at every checkpoint.
    std::map<int, Picture> RunAlone() {
        ResetProgramSettings();
        OffscreenContext context(kWidth, kHeight);
        EXPECT_TRUE(context.ok());
        AquariumScene scene;
        EXPECT_TRUE(scene.Startup(kWidth, kHeight));
        std::map<int, Picture> pictures;
        for (int frame = 1; frame <= kAfterRelease; ++frame) {
            scene.DrawFrame();
            if (frame == kCheckpoints[0] || frame == kCheckpoints[1] || frame == kCheckpoints[2] ||
                frame == kAfterRelease)
                pictures[frame] = {State(scene), context.Pixels()};
        }
        scene.Shutdown();
        return pictures;
    }

    ScratchDirectory config;
    ScopedEnvironment configHome{"XDG_CONFIG_HOME", config.Path()};
};

bool Exists(unsigned int texture) {
    return glIsTexture(texture) == GL_TRUE;
}

TEST_F(TwoScenes, TheFirstTankRunsAsItRunsAloneAndOnAfterTheSecondGoes) {
    const std::map<int, Picture> alone = RunAlone();
    ASSERT_EQ(alone.size(), 4u);

    ResetProgramSettings();
    OffscreenContext firstContext(kWidth, kHeight);
    ASSERT_TRUE(firstContext.ok());
    AquariumScene first;
    ASSERT_TRUE(first.Startup(kWidth, kHeight));
    auto secondContext = std::make_unique<OffscreenContext>(kWidth, kHeight, &firstContext);
    ASSERT_TRUE(secondContext->ok());
    auto second = std::make_unique<AquariumScene>(2u);
    ASSERT_TRUE(second->Startup(kWidth, kHeight, &first));
    EXPECT_EQ(second->glObjects, first.glObjects) << "the pictures were made twice";

    int frame = 0;
    for (const int checkpoint : kCheckpoints) {
        while (frame < checkpoint) {
            ASSERT_TRUE(firstContext.MakeCurrent());
            first.DrawFrame();
            ASSERT_TRUE(secondContext->MakeCurrent());
            second->DrawFrame();
            ++frame;
        }
        ASSERT_TRUE(firstContext.MakeCurrent());
        EXPECT_EQ(State(first), alone.at(frame).state) << "after " << frame << " frames";
        EXPECT_TRUE(firstContext.Pixels() == alone.at(frame).pixels) << "after " << frame << " frames";
        EXPECT_NE(State(*second), State(first)) << "the second tank repeats the first after " << frame;
    }
    // The second tank's fish start elsewhere and swim elsewhere.
    int samePlace = 0;
    for (int i = 0; i < kFishSlots; ++i)
        samePlace += second->fish[i].posX == first.fish[i].posX && second->fish[i].posZ == first.fish[i].posZ;
    EXPECT_EQ(samePlace, 0);
    EXPECT_NE(secondContext->Pixels(), firstContext.Pixels());

    // Releasing the second tank leaves the shared pictures and glyphs to the first.
    ASSERT_TRUE(secondContext->MakeCurrent());
    second->Shutdown();
    second.reset();
    secondContext.reset();
    ASSERT_TRUE(firstContext.MakeCurrent());
    EXPECT_EQ(first.glObjects.use_count(), 1);
    EXPECT_TRUE(Exists(first.glObjects->backgroundTexture.Name()));
    for (const GlTexture& texture : first.glObjects->kindTextures)
        EXPECT_TRUE(Exists(texture.Name()));
    EXPECT_TRUE(glIsList(first.FontListBase() + 'V') == GL_TRUE);
    while (frame < kAfterRelease) {
        first.DrawFrame();
        ++frame;
    }
    EXPECT_EQ(State(first), alone.at(frame).state);
    EXPECT_TRUE(firstContext.Pixels() == alone.at(frame).pixels);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    first.Shutdown();
}

// Released first, the first tank leaves its pictures to the second, which
// deletes them when it goes.
TEST_F(TwoScenes, TheLastTankToGoDeletesTheSharedPictures) {
    OffscreenContext firstContext(kWidth, kHeight);
    ASSERT_TRUE(firstContext.ok());
    AquariumScene first;
    ASSERT_TRUE(first.Startup(kWidth, kHeight));
    OffscreenContext secondContext(kWidth, kHeight, &firstContext);
    ASSERT_TRUE(secondContext.ok());
    AquariumScene second(7u);
    ASSERT_TRUE(second.Startup(kWidth, kHeight, &first));
    const unsigned int background = second.glObjects->backgroundTexture.Name();

    ASSERT_TRUE(firstContext.MakeCurrent());
    first.Shutdown();
    ASSERT_TRUE(secondContext.MakeCurrent());
    EXPECT_TRUE(Exists(background));
    for (int frame = 0; frame < 3; ++frame)
        second.DrawFrame();
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    second.Shutdown();
    EXPECT_FALSE(Exists(background));
}

// The first tank goes while the second draws on (its monitor unplugged):
// the camera and colour phase that the aquarium dialog shows and saves come
// from the second tank from then on and keep moving, instead of standing
// where the first one left them. While the first is there it keeps them,
// wherever it stands in the list.
TEST_F(TwoScenes, ThePublishedViewFollowsTheSecondTankOnceTheFirstGoes) {
    auto firstContext = std::make_unique<OffscreenContext>(kWidth, kHeight);
    ASSERT_TRUE(firstContext->ok());
    auto first = std::make_unique<AquariumScene>();
    ASSERT_TRUE(first->Startup(kWidth, kHeight));
    OffscreenContext secondContext(kWidth, kHeight, firstContext.get());
    ASSERT_TRUE(secondContext.ok());
    AquariumScene second(7u);
    ASSERT_TRUE(second.Startup(kWidth, kHeight, first.get()));
    ASSERT_NE(AquariumSettings.CHECK_VIEWS, 0) << "the sweep must run";
    ASSERT_EQ(AquariumSettings.FRONT_AUTOJIANBIAN, 1) << "the colour cycle must run";

    AquariumScene* both[] = {&second, first.get()};
    EXPECT_EQ(HandOnViewPublishing(both), first.get());
    EXPECT_FALSE(second.publishesView);
    for (int frame = 0; frame < 20; ++frame) {
        ASSERT_TRUE(firstContext->MakeCurrent());
        first->DrawFrame();
        ASSERT_TRUE(secondContext.MakeCurrent());
        second.DrawFrame();
    }
    const float firstPhase = first->colourPhase;
    EXPECT_EQ(LightCyclePhase, firstPhase);

    ASSERT_TRUE(firstContext->MakeCurrent());
    first->Shutdown();
    first.reset();
    firstContext.reset();
    AquariumScene* remaining[] = {&second};
    EXPECT_EQ(HandOnViewPublishing(remaining), &second);

    ASSERT_TRUE(secondContext.MakeCurrent());
    int stillFrames = 0;
    for (int frame = 0; frame < 200; ++frame) {
        const std::int32_t leftRight = CurrentViewLeftRight, nearFar = CurrentViewNearFar;
        const float phase = LightCyclePhase;
        second.DrawFrame();
        stillFrames +=
            CurrentViewLeftRight == leftRight || CurrentViewNearFar == nearFar || LightCyclePhase == phase;
    }
    EXPECT_EQ(stillFrames, 0) << "the published camera or phase stood still";
    EXPECT_EQ(LightCyclePhase, second.colourPhase);
    EXPECT_EQ(CurrentViewLeftRight, static_cast<std::int32_t>((second.cameraX + 35.0) * 100.0));
    EXPECT_EQ(CurrentViewNearFar, static_cast<std::int32_t>(-(second.cameraZoom * 100.0)));
    second.Shutdown();
}

} // namespace

// Two tanks side by side in one drawable behind a scissor, as the screen
// saver draws two monitors on one root window: when the caller clears the
// whole drawable's depth once a tick and the tanks leave theirs alone, every
// pixel is the one the tanks' own clears give.
TEST_F(TwoScenes, OneDepthClearForTheDrawableGivesTheTanksOwnPictures) {
    const auto run = [](bool callerClears) {
        ResetProgramSettings();
        OffscreenContext context(2 * kWidth, kHeight);
        EXPECT_TRUE(context.ok());
        AquariumScene left;
        auto right = std::make_unique<AquariumScene>(2u);
        EXPECT_TRUE(left.Startup(kWidth, kHeight));
        EXPECT_TRUE(right->Startup(kWidth, kHeight, &left));
        right->viewportX = kWidth;
        std::vector<std::vector<std::uint8_t>> pictures;
        for (int frame = 1; frame <= 30; ++frame) {
            if (callerClears)
                glClear(GL_DEPTH_BUFFER_BIT);
            glEnable(GL_SCISSOR_TEST);
            int x = 0;
            for (AquariumScene* scene : {&left, right.get()}) {
                scene->depthClearedByCaller = callerClears;
                glScissor(x, 0, kWidth, kHeight);
                scene->DrawFrame();
                x += kWidth;
            }
            glDisable(GL_SCISSOR_TEST);
            if (frame == 2 || frame == 30)
                pictures.push_back(context.Pixels());
        }
        right->Shutdown();
        left.Shutdown();
        return pictures;
    };
    const auto own = run(false), shared = run(true);
    ASSERT_EQ(own.size(), 2u);
    EXPECT_TRUE(own[0] == shared[0]) << "after 2 frames";
    EXPECT_TRUE(own[1] == shared[1]) << "after 30 frames";
}
