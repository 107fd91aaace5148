// Food attraction: noticing a flake, steering and pitching towards it, the
// speed reactions, and pulling and eating it.
#include <gtest/gtest.h>

#include <memory>

#include "fish/Feeding.h"
#include "platform/Random.h"
#include "tests/unit/FishPose.h"
#include "view/AquariumScene.h"

namespace {

class Feeding : public ::testing::Test {
protected:
    void SetUp() override {
        scene = std::make_unique<AquariumScene>();
        Pose(0, 0, 0, -60, 0); // snout at (-2.5752, 0, -60)
    }

    CFish& Pose(int slot, float x, float y, float z, float heading) {
        return PoseFish(scene->fish[slot], x, y, z, heading);
    }

    // An active, uneaten flake last drawn at (x, y, z).
    CFoodFlake& Put(int k, float x, float y, float z) {
        CFoodFlake& flake = scene->flakes[k];
        flake.SetActive(true);
        flake.alive = 1;
        flake.offset[0] = 0, flake.offset[1] = 1, flake.offset[2] = 0;
        flake.position[0] = x, flake.position[1] = y, flake.position[2] = z;
        return flake;
    }

    std::unique_ptr<AquariumScene> scene;
};

constexpr float kSnoutX = -2.5752f;

} // namespace

TEST_F(Feeding, FlakeAngleFoldsThePositionAboutTheOrigin) {
    struct Case {
        float x, y, expected;
    } cases[] = {
        {0, 0, 0},  {0.00005f, -3, 270}, {0, 2, 90},  {5, 0.00001f, 0}, {-5, 0, 180}, {1, 1, 45},
        {1, 2, 63}, {2, 1, 26},          {-1, 2, 27}, {-1, -2, 27},     {1, -2, 27},
    };
    for (const Case& c : cases) {
        Put(0, c.x, c.y, -50);
        EXPECT_EQ(FlakeAngle(scene->flakes[0]), c.expected) << c.x << ", " << c.y;
    }
}

TEST_F(Feeding, FoodBearingIsTheAngleToTheFlakeSeenFromAbove) {
    struct Case {
        float x, z, expected;
    } cases[] = {
        {-10, -60, 0},  // straight ahead
        {-10, -50, 45}, // ahead and to the side
        {0, -50, 90},   // square to the side: a vertical line
    };
    for (const Case& c : cases) {
        Put(0, c.x, 0, c.z);
        EXPECT_NEAR(FoodBearing(scene->fish[0], scene->flakes[0]), c.expected, 0.01) << c.x << ", " << c.z;
    }
}

TEST_F(Feeding, NoActiveFlakeChangesNothing) {
    CFish& f = scene->fish[0];
    f.chasingFood = true;
    Put(3, kSnoutX, 0, -60).SetActive(false);
    ResetRand();
    FollowFood(scene->fish[0], scene->flakes);
    NudgeFood(scene->fish[0], scene->flakes);
    EXPECT_FALSE(f.chasingFood);
    EXPECT_EQ(f.speed, 0.1f);
    EXPECT_EQ(f.headingTarget, 0);
    EXPECT_EQ(f.pitchTarget, 0);
    EXPECT_EQ(scene->flakes[3].alive, 1);
    EXPECT_EQ(scene->flakes[3].offset[0], 0);
}

TEST_F(Feeding, AFlakeFarInDepthAttractsButIsNotEaten) {
    // 15 away in x and y, 30 in depth.
    CFoodFlake& flake = Put(0, kSnoutX - 15, 15, -30);
    CFish& f = scene->fish[0];
    FollowFood(scene->fish[0], scene->flakes);
    NudgeFood(scene->fish[0], scene->flakes);
    EXPECT_TRUE(f.chasingFood);
    EXPECT_FLOAT_EQ(f.speed, 0.2f);
    // Ahead, towards +z at atan(30 / 17.58) = 59.6 degrees: the target turns by 59.
    EXPECT_FLOAT_EQ(f.headingTarget, 59);
    EXPECT_EQ(flake.alive, 1);
    EXPECT_EQ(flake.offset[0], 0) << "too deep to be pulled";
}

TEST_F(Feeding, SteersAtAFlakeAheadBehindAndPitchesWhenOnCourse) {
    // On course, the flake below: the pitch target drops by the flake's angle
    // about the origin (atan(3/20) = 8.5 degrees).
    CFish& f = Pose(0, 25, 5, -60, 0);
    Put(0, 20, 3, -60);
    FollowFood(scene->fish[0], scene->flakes);
    EXPECT_EQ(f.pitchTarget, -8);
    EXPECT_EQ(f.headingTarget, 0);

    // Behind (+x of a fish heading -x), bearing 26.6: turn by 180 - 26.6.
    CFish& g = Pose(0, 0, 0, -60, 0);
    Put(0, 10, 0, -55);
    FollowFood(scene->fish[0], scene->flakes);
    EXPECT_EQ(g.headingTarget, -153);

    // A turn in progress is not disturbed.
    CFish& h = Pose(0, 0, 0, -60, 0);
    h.headingTarget = 20;
    Put(0, -15, 0, -50);
    FollowFood(scene->fish[0], scene->flakes);
    EXPECT_EQ(h.headingTarget, 20);
    EXPECT_TRUE(h.chasingFood);
}

TEST_F(Feeding, WithinThreeUnitsBothSpeedCallsLeaveTheFishAtTheMinimum) {
    for (float speed : {0.1f, 0.15f, 0.2f, 0.3f}) {
        CFish& f = Pose(0, 0, 0, -60, 0);
        f.speed = speed;
        Put(0, kSnoutX - 1, 1, -60);
        FollowFood(scene->fish[0], scene->flakes);
        EXPECT_NEAR(f.speed, 0.1f, 1e-6) << speed;
    }
}

TEST_F(Feeding, CloseFlakesArePulledAndEaten) {
    struct Case {
        float dx, dy, dz;
        bool pulled, eaten;
    } cases[] = {
        {1, -1, 2, true, true},  // within 2, 2 and 5: eaten
        {1, -1, 7, true, false}, // within 10 in depth: pulled only
        {2.5f, 0, 0, true, false},
        {3.5f, 0, 0, false, false},
    };
    for (const Case& c : cases) {
        // (dx, dy, dz) = snout - flake.
        CFoodFlake& flake = Put(0, kSnoutX - c.dx, -c.dy, -60 - c.dz);
        NudgeFood(scene->fish[0], scene->flakes);
        EXPECT_NEAR(flake.offset[0], c.pulled ? 0.005f * c.dx : 0, 1e-6) << c.dx << " " << c.dz;
        EXPECT_NEAR(flake.offset[1], c.pulled ? 1 + 0.005f * c.dy : 1, 1e-6);
        EXPECT_EQ(flake.offset[2], 0);
        EXPECT_EQ(flake.alive, c.eaten ? 0 : 1) << c.dx << " " << c.dz;
    }
}

TEST_F(Feeding, OfTwoFishOnOneFlakeTheFirstEatsAndTheSecondOnlyPulls) {
    Pose(1, 0, 0, -60, 0);
    CFoodFlake& flake = Put(0, kSnoutX - 1, 0, -60);
    NudgeFood(scene->fish[0], scene->flakes);
    EXPECT_EQ(flake.alive, 0);
    NudgeFood(scene->fish[1], scene->flakes);
    EXPECT_NEAR(flake.offset[0], 2 * 0.005f, 1e-6) << "both pulled";
    EXPECT_TRUE(flake.IsActive()) << "freed only by its next draw";
}
