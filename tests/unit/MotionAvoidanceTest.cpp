// Steering between fish: the reactions of AvoidFish to an overlapping
// neighbour, and SeparateFish's tilt apart of fish close to each other.
#include <gtest/gtest.h>

#include <memory>

#include "fish/Avoidance.h"
#include "platform/Random.h"
#include "tests/unit/FishPose.h"
#include "view/AquariumScene.h"

namespace {

class Avoidance : public ::testing::Test {
protected:
    void SetUp() override {
        scene = std::make_unique<AquariumScene>();
        // Every slot parked far from the others, each on its own course.
        for (int j = 0; j < kFishSlots; ++j)
            Pose(j, 20.0f * j + 500, 0, -60, 0);
    }

    CFish& Pose(int slot, float x, float y, float z, float heading) {
        return PoseFish(scene->fish[slot], x, y, z, heading);
    }

    std::unique_ptr<AquariumScene> scene;
};

} // namespace

TEST_F(Avoidance, ReactionsToAnOverlappingNeighbour) {
    struct Case {
        const char* name;
        int other; // the neighbour's slot
        float otherX, otherZ, otherHeading;
        int mySize;
        float myTarget, otherTarget, mySpeed, otherSpeed;
    } cases[] = {
        // Paths cross (60 degrees seen from above): fish 0 dodges by
        // 41 % 10 + 10 = 11, away from the sense "I am in front of it" (false).
        {"crossing", 1, 0.5f, -59, 60, 8, 11, 60, 0.1f, 0.1f},
        // Head on, equal sizes: the neighbour turns about.
        {"head on", 1, -1, -60, 180, 8, 0, 360, 0.1f, 0.1f},
        // Head on, fish 0 smaller: fish 0 turns about.
        {"head on, smaller", 1, -1, -60, 180, 7, -180, 180, 0.1f, 0.1f},
        // Same way (-x), the neighbour ahead: it speeds up.
        {"neighbour ahead", 1, -1, -60, 0, 8, 0, 0, 0.1f, 0.2f},
        // Same way, fish 0 ahead: fish 0 speeds up.
        {"self ahead", 1, 1, -60, 0, 8, 0, 0, 0.2f, 0.1f},
        // A slot that is not drawn this frame still counts.
        {"undrawn slot", 49, -1, -60, 0, 8, 0, 0, 0.1f, 0.2f},
    };
    for (const Case& c : cases) {
        SetUp();
        CFish& me = Pose(0, 0, 0, -60, 0);
        me.size = c.mySize;
        CFish& other = Pose(c.other, c.otherX, 0, c.otherZ, c.otherHeading);
        ResetRand();
        AvoidFish(scene->fish, 0);
        EXPECT_TRUE(me.touchingFish && other.touchingFish) << c.name;
        EXPECT_FLOAT_EQ(me.headingTarget, c.myTarget) << c.name;
        EXPECT_FLOAT_EQ(other.headingTarget, c.otherTarget) << c.name;
        EXPECT_NEAR(me.speed, c.mySpeed, 1e-6) << c.name;
        EXPECT_NEAR(other.speed, c.otherSpeed, 1e-6) << c.name;
    }
}

TEST_F(Avoidance, NoOverlapClearsTouchingAndChangesNothing) {
    CFish& me = scene->fish[0];
    me.touchingFish = true;
    const float target = me.headingTarget, speed = me.speed;
    ResetRand();
    AvoidFish(scene->fish, 0);
    EXPECT_FALSE(me.touchingFish);
    EXPECT_EQ(me.headingTarget, target);
    EXPECT_EQ(me.speed, speed);
    EXPECT_EQ(RandState, 1u);
}

TEST_F(Avoidance, SeparateFishTiltsCloseDrawnFishApart) {
    // Drawn: slots 0..2. Slot 0 below slot 1 and close; slot 2 far; slot 3
    // close to slot 1 but not drawn.
    scene->RecordFishPosition(0, 0, -60, 0);
    scene->RecordFishPosition(1, 2, -61, 1);
    scene->RecordFishPosition(30, 0, -60, 2);
    scene->RecordFishPosition(1, 4, -61, 3);
    scene->fish[1].pitchTarget = 0;
    SeparateFish(scene->fish, scene->fishSnapshot, 3);
    EXPECT_EQ(scene->fish[0].pitchTarget, -1); // the lower one tilts down
    EXPECT_EQ(scene->fish[1].pitchTarget, 0);
    EXPECT_EQ(scene->fish[2].pitchTarget, 0);

    // Close above: tilts up. Nothing at all when no fish is on screen.
    scene->RecordFishPosition(0, 5, -60, 0);
    scene->RecordFishPosition(1, 4.5f, -60, 1);
    SeparateFish(scene->fish, scene->fishSnapshot, 3);
    EXPECT_EQ(scene->fish[0].pitchTarget, 0);
    SeparateFish(scene->fish, scene->fishSnapshot, 0);
    EXPECT_EQ(scene->fish[0].pitchTarget, 0);
}
