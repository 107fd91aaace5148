// A long run of the whole tank: 50 fish, the bubble stream and the automatic
// food drops for 100 000 frames. Every fish must stay in its swim box once it
// has been inside it, no value may become NaN, and every flake that is
// dropped must end eaten or at the bottom.
//
// The fish go through the frame's own fish pass (CFish::Draw with its
// animation, motion and steering, then food and avoidance) into a tiny
// offscreen context, with the body model's vertices sent nowhere; the
// bubbles advance as in the warm-up; the flakes draw as the frame draws them.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "fish/FishGl.h"
#include "fish/Population.h"
#include "platform/Random.h"
#include "platform/headless/OffscreenContext.h"
#include "view/AquariumScene.h"

namespace {

constexpr int kFrames = 100000;
constexpr float kStep = 0.3f; // the most a fish moves along one axis in a frame

// The body model's GL calls doing nothing.
class MeshDiscarded final : public FishGl {
    void Begin(unsigned int) override {}
    void End() override {}
    void Normal(float, float, float) override {}
    void TexCoord(float, float) override {}
    void Vertex(const float*) override {}
};

bool Finite(const CFish& f) {
    const float values[] = {f.posX,   f.posY,        f.posZ,     f.heading, f.headingTarget,
                            f.pitch,  f.pitchTarget, f.speed,    f.snoutX,  f.snoutY,
                            f.snoutZ, f.outerMinX,   f.outerMaxZ};
    for (float v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

bool InsideBox(const CFish& f, float margin) {
    return f.posX >= f.boundLeft - margin && f.posX <= f.boundRight + margin &&
           f.posY >= f.boundBottom - margin && f.posY <= f.boundTop + margin &&
           f.posZ >= 2 * f.boundBack - margin && f.posZ <= f.boundBack + margin;
}

} // namespace

TEST(LongRun, FiftyFishFor100000Frames) {
    OffscreenContext context(8, 8);
    ASSERT_TRUE(context.ok());
    AquariumSettings = {};
    for (int k = 0; k < kKindCount; ++k)
        AquariumSettings.Fish[k] = k < 5 ? 6 : 2; // 30 + 20 = 50
    AquariumSettings.QIPAONUM = 100;

    ResetRand();
    auto scene = std::make_unique<AquariumScene>();
    scene->terrain.BuildFloorGrid(static_cast<int>(scene->tankRight - scene->tankLeft),
                                  -static_cast<int>(scene->tankBack), 1);
    scene->PlaceFish();
    for (CFoodFlake& flake : scene->flakes)
        flake.Reset();

    KindRange ranges[kKindCount];
    const int total = LayOutKinds(AquariumSettings.Fish, ranges);
    ASSERT_EQ(total, kFishSlots);

    bool settled[kFishSlots] = {};
    int dropped = 0, eaten = 0, atBottom = 0;
    bool eatenBy[10] = {};
    int activeFrames[10] = {};

    MeshDiscarded discarded;
    for (int frame = 0; frame < kFrames; ++frame) {
        scene->DrawFishPass(discarded, false);
        for (int i = 0; i < total; ++i) {
            const CFish& f = scene->fish[i];
            ASSERT_TRUE(Finite(f)) << "fish " << i << " frame " << frame;
            // A fish may start outside its box (in depth); from the moment it is
            // inside, it must stay within one step of it.
            if (!settled[i]) {
                settled[i] = InsideBox(f, 0);
                continue;
            }
            if (!InsideBox(f, kStep)) {
                ADD_FAILURE() << "fish " << i << " left its box at frame " << frame << ": (" << f.posX << ", "
                              << f.posY << ", " << f.posZ << ")";
                return;
            }
        }
        scene->particles.Advance(BubbleDrawCount(AquariumSettings.QIPAONUM));

        for (int k = 0; k < 10; ++k) {
            CFoodFlake& flake = scene->flakes[k];
            if (!flake.IsActive())
                continue;
            if (flake.alive == 0 && flake.offset[1] > -40)
                eatenBy[k] = true; // a fish expired it while it was still sinking
            glPushMatrix();
            flake.Draw();
            glPopMatrix();
            ASSERT_TRUE(std::isfinite(flake.position[0]) && std::isfinite(flake.position[1]));
            if (!flake.IsActive()) {
                if (eatenBy[k])
                    ++eaten;
                else if (flake.offset[1] == -40)
                    ++atBottom;
                else
                    ADD_FAILURE() << "flake " << k << " ended neither eaten nor at the bottom, frame "
                                  << frame;
            } else if (++activeFrames[k] > 8300) {
                ADD_FAILURE() << "flake " << k << " sinks for ever";
                return;
            }
        }
        bool freeBefore[10];
        for (int k = 0; k < 10; ++k)
            freeBefore[k] = !scene->flakes[k].IsActive();
        scene->DropFlake();
        for (int k = 0; k < 10; ++k) {
            if (freeBefore[k] && scene->flakes[k].IsActive())
                ++dropped, activeFrames[k] = 0, eatenBy[k] = false;
        }
    }

    for (int i = 0; i < total; ++i)
        EXPECT_TRUE(settled[i]) << "fish " << i << " never entered its box";
    int stillSinking = 0;
    for (const CFoodFlake& flake : scene->flakes)
        stillSinking += flake.IsActive() ? 1 : 0;
    EXPECT_EQ(dropped, eaten + atBottom + stillSinking);
    EXPECT_GT(eaten, 0) << "fish eat";
    RecordProperty("dropped", dropped);
    RecordProperty("eaten", eaten);
    RecordProperty("at_bottom", atBottom);
    AquariumSettings = {};
}
