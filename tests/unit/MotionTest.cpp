// One fish's motion and steering: speed, heading and pitch rules, the swim
// box walls, the direction flags, the snout box and the random re-roll.
#include <gtest/gtest.h>

#include <cmath>

#include "fish/CFish.h"
#include "platform/Random.h"

namespace {

// A fish in the standard swim box (x -90..90, y -17..40, z -82..-41), at
// rest on its course: heading equal to its target.
CFish MakeFish(float x, float y, float z, float heading, float target = 1e9f) {
    CFish f(ProcessRandom());
    f.SetBounds(-90, 90, 30, -22, -41, 0);
    f.posX = x, f.posY = y, f.posZ = z;
    f.heading = heading;
    f.headingTarget = target == 1e9f ? heading : target;
    f.pitch = f.pitchTarget = 0;
    f.speed = 0.1f;
    f.wallHit = WallHit::None;
    f.UpdateFacing();
    return f;
}

} // namespace

TEST(Motion, SetBoundsWidensTheTankIntoTheSwimBox) {
    CFish f(ProcessRandom());
    f.SetBounds(-90, 90, 30, -22, -41, 0);
    EXPECT_EQ(f.boundLeft, -90);
    EXPECT_EQ(f.boundRight, 90);
    EXPECT_EQ(f.boundTop, 40);
    EXPECT_EQ(f.boundBottom, -17);
    EXPECT_EQ(f.boundBack, -41);
    EXPECT_EQ(f.boundFront, 0);
    EXPECT_FLOAT_EQ(f.boxLength, 0.6438f);
    EXPECT_FALSE(f.touchingFish);
    EXPECT_FLOAT_EQ(f.outerMaxZ, 0.5f);
    EXPECT_FLOAT_EQ(f.snoutY, -0.00015f);
}

TEST(Motion, AdjustSpeedStepsTowardsTheTargetWithinLimits) {
    struct Case {
        float speed, step, target, expected;
    } cases[] = {
        {0.28f, 0.05f, 0.4f, 0.3f}, // would pass 0.3: clamped
        {0.25f, 0.1f, 0.1f, 0.15f}, // one step down
        {0.15f, 0.1f, 0.1f, 0.1f},  // would pass 0.1: clamped
        {0.1f, 0.1f, 0.2f, 0.2f},   // exactly reaches the target
        {0.2f, 0.01f, 0.1f, 0.19f}, // the slow-down near the back and front walls
        {0.15f, 0.1f, 0.2f, 0.15f}, // overshoots up, then comes back the same step
    };
    for (const Case& c : cases) {
        CFish f = MakeFish(0, 0, -60, 0);
        f.speed = c.speed;
        f.AdjustSpeed(c.step, c.target);
        EXPECT_NEAR(f.speed, c.expected, 1e-6) << c.speed << " " << c.step << " " << c.target;
    }
}

TEST(Motion, TurnHeadingRules) {
    // From a fresh generator the draws are 41, 18467, 6334, ...
    struct Case {
        float heading;
        float amount;
        bool sense;
        HeadingRule rule;
        float expected;
    } cases[] = {
        {10, 0, false, HeadingRule::Random, 117},  // discard 41, then 18467 % 170 = 107 added
        {300, 0, false, HeadingRule::Random, 193}, // above 180: subtracted
        {200, 0, false, HeadingRule::Reverse, 20}, // reverse
        {30, 0, false, HeadingRule::Reverse, 210},     {180, 0, false, HeadingRule::Reverse, 360},
        {0, 0, true, HeadingRule::SmallRandom, -11}, // 41 % 15 off: the sense matches the -x facing
        {0, 0, false, HeadingRule::SmallRandom, 11},   {0, 0, true, HeadingRule::Dodge, -11}, // 41 % 10 + 10
        {0, 0, true, HeadingRule::AboutTurn, -180},                                           // about-turn
        {180, 0, true, HeadingRule::AboutTurn, 360},   // facing +x: sense true adds
        {0, -12.7f, false, HeadingRule::Aim, 12},      // aim by the whole part of |amount|
        {300, 100, false, HeadingRule::Aim, 360},      // clamped to 360
        {-300, 0, true, HeadingRule::AboutTurn, -360}, // clamped to -360
    };
    for (const Case& c : cases) {
        CFish f = MakeFish(0, 0, -60, c.heading);
        ResetRand();
        f.TurnHeading(c.amount, c.sense, c.rule);
        EXPECT_FLOAT_EQ(f.headingTarget, c.expected)
            << "rule " << static_cast<int>(c.rule) << " from " << c.heading;
    }
}

TEST(Motion, TurnHeadingIsIgnoredWhileTurning) {
    for (HeadingRule rule : {HeadingRule::Random, HeadingRule::Reverse, HeadingRule::SmallRandom,
                             HeadingRule::Dodge, HeadingRule::AboutTurn, HeadingRule::Aim}) {
        CFish f = MakeFish(0, 0, -60, 0, 0.2f);
        ResetRand();
        f.TurnHeading(30, true, rule);
        EXPECT_FLOAT_EQ(f.headingTarget, 0.2f) << static_cast<int>(rule);
        EXPECT_EQ(RandState, 1u) << "no draw while turning, rule " << static_cast<int>(rule);
    }
    // 0.1 apart counts as on course.
    CFish f = MakeFish(0, 0, -60, 0, 0.1f);
    f.TurnHeading(0, false, HeadingRule::Reverse);
    EXPECT_FLOAT_EQ(f.headingTarget, 180.1f);
}

TEST(Motion, TurnPitchRules) {
    struct Case {
        float pitch, amount;
        bool sense;
        PitchRule rule;
        float expected;
    } cases[] = {
        {10, 0, false, PitchRule::Random, -16}, // 41 % 15 + 15 = 26 away from the current sign
        {0, 0, false, PitchRule::Random, 26},   {12, 0, false, PitchRule::Bounce, -12}, // bounce
        {0, 0, false, PitchRule::Nudge, -1},                                            // nudge
        {45, 0, true, PitchRule::Nudge, 45},                                            // clamped
        {10, 20, true, PitchRule::Aim, 30},                                             // aim up
        {30, 30, false, PitchRule::Aim, 0},                                             // aim down
        {30, 30, true, PitchRule::Aim, 45},   // aim beyond the clamp
        {80, 20, true, PitchRule::Aim, 80},   // 100 is out of reach: nothing, not even the clamp
        {-80, 20, true, PitchRule::Aim, -80}, // -100 is out of reach too, whatever the sense
    };
    for (const Case& c : cases) {
        CFish f = MakeFish(0, 0, -60, 0);
        f.pitchTarget = c.pitch;
        ResetRand();
        f.TurnPitch(c.amount, c.sense, c.rule);
        EXPECT_FLOAT_EQ(f.pitchTarget, c.expected)
            << "rule " << static_cast<int>(c.rule) << " from " << c.pitch;
    }
}

TEST(Motion, UpdateFacingFlagsFollowTheAngleRanges) {
    struct Case {
        float heading;
        bool minusX, plusZ;
    } cases[] = {
        {0, true, true},        {90, true, true},       {90.5f, false, true}, {180, false, true},
        {180.5f, false, false}, {269.5f, false, false}, {270, true, false},   {360, true, false},
        {-90, true, false},     {-90.5f, false, false}, {-180, false, true},  {-270, true, true},
        {-360, true, true},
    };
    for (const Case& c : cases) {
        CFish f = MakeFish(0, 0, -60, 0);
        f.heading = c.heading;
        f.headingTarget = c.heading;
        f.UpdateFacing();
        EXPECT_EQ(f.towardMinusX, c.minusX) << c.heading;
        EXPECT_EQ(f.towardPlusX, !c.minusX) << c.heading;
        EXPECT_EQ(f.towardPlusZ, c.plusZ) << c.heading;
        EXPECT_EQ(f.towardMinusZ, !c.plusZ) << c.heading;
        EXPECT_EQ(f.targetTowardMinusX, c.minusX) << c.heading;
        EXPECT_EQ(f.targetTowardPlusZ, c.plusZ) << c.heading;
    }
    CFish f = MakeFish(0, 0, -60, 0);
    f.pitch = 0.5f, f.pitchTarget = -3;
    f.UpdateFacing();
    EXPECT_TRUE(f.noseUp && !f.noseDown && f.targetNoseDown && !f.targetNoseUp);
    f.pitch = 0;
    f.UpdateFacing();
    EXPECT_FALSE(f.noseUp || f.noseDown);
}

TEST(Motion, MoveAdvancesAlongTheHeadingAndClimbsByThePitchTarget) {
    CFish f = MakeFish(0, 0, -60, 0);
    f.speed = 0.2f;
    f.pitch = 30;        // the current pitch does not set the climb
    f.pitchTarget = -30; // the target does
    f.Move();
    EXPECT_NEAR(f.posX, -0.2f, 1e-6);
    EXPECT_NEAR(f.posZ, -60, 1e-5);
    EXPECT_NEAR(f.posY, -0.1f, 1e-6);

    CFish g = MakeFish(0, 0, -60, -120);
    g.Move();
    EXPECT_NEAR(g.posX, 0.05f, 1e-6);
    EXPECT_NEAR(g.posZ, -60.0866f, 1e-4);

    CFish h = MakeFish(0, 0, -60, 400, 360); // beyond a full turn: back to 180
    h.Move();
    EXPECT_EQ(h.heading, 180);
}

TEST(Motion, WallsClampTheFishAndTurnIt) {
    struct Case {
        const char* name;
        float x, y, z, heading, target, pitchTarget, speed;
        float expX, expY, expZ, expTarget, expPitchTarget, expSpeed;
        WallHit expWall;
    } cases[] = {
        // A fish past the left wall already heading back in is left alone.
        {"left, heading back", -90.5f, 10, -60, 180, 180, 0, 0.1f, -90.4f, 10, -60, 180, 0, 0.1f,
         WallHit::None},
        // Not turning: reversed and placed 2 inside.
        {"left, not turning", -89.95f, 10, -60, 0, 0, 0, 0.1f, -88, 10, -60, 180, 0, 0.1f, WallHit::Left},
        // Turning: the target stays, the fish is still placed inside.
        {"left, turning", -89.95f, 10, -60, 0, 10, 0, 0.1f, -88, 10, -60, 10, 0, 0.1f, WallHit::Left},
        {"right, not turning", 89.95f, 10, -60, 180, 180, 0, 0.1f, 88, 10, -60, 360, 0, 0.1f, WallHit::Right},
        // Still swimming out while its target already points back in: held at
        // the wall, target unchanged.
        {"left, turning back in", -89.95f, 10, -60, 0, 180, 0, 0.1f, -90, 10, -60, 180, 0, 0.1f,
         WallHit::Left},
        {"front, turning back in", 0, 10, -41.05f, 90, -90, 0, 0.1f, 0, 10, -41, -90, 0, 0.1f,
         WallHit::Front},
        // Back: a small random turn (41 % 15 = 11) away from the wall, and slower.
        {"back", 0, 10, -81.95f, -90, -90, 0, 0.2f, 0, 10, -82, -79, 0, 0.19f, WallHit::Back},
        {"front", 0, 10, -41.05f, 90, 90, 0, 0.2f, 0, 10, -41, 79, 0, 0.19f, WallHit::Front},
        // Top and bottom: the pitch target bounces, the speed steps towards 0.1.
        {"top", 0, 39.95f, -60, 0, 0, 20, 0.25f, -0.25f, 40, -60, 0, -20, 0.15f, WallHit::Top},
        {"bottom", 0, -16.97f, -60, 0, 0, -20, 0.1f, -0.1f, -17, -60, 0, 20, 0.1f, WallHit::Bottom},
    };
    for (const Case& c : cases) {
        CFish f = MakeFish(c.x, c.y, c.z, c.heading, c.target);
        f.pitchTarget = c.pitchTarget;
        f.speed = c.speed;
        ResetRand();
        f.Move();
        EXPECT_NEAR(f.posX, c.expX, 1e-3) << c.name;
        EXPECT_NEAR(f.posY, c.expY, 1e-3) << c.name;
        EXPECT_NEAR(f.posZ, c.expZ, 1e-3) << c.name;
        EXPECT_FLOAT_EQ(f.headingTarget, c.expTarget) << c.name;
        EXPECT_FLOAT_EQ(f.pitchTarget, c.expPitchTarget) << c.name;
        EXPECT_NEAR(f.speed, c.expSpeed, 1e-6) << c.name;
        EXPECT_EQ(f.wallHit, c.expWall) << c.name;
    }
}

TEST(Motion, AfterASideWallTheFishHoldsStillUntilNearlyFacingTheNewWay) {
    CFish f = MakeFish(-88, 10, -60, 0, 40);
    f.wallHit = WallHit::Left;
    f.pitchTarget = 10;
    f.Move();
    EXPECT_EQ(f.posX, -88);
    EXPECT_EQ(f.posY, 10);
    EXPECT_EQ(f.posZ, -60);
    EXPECT_EQ(f.wallHit, WallHit::Left) << "the hold keeps the wall hit";

    f.heading = 26; // within 15 degrees: moves again, but not further into the wall this frame
    f.Move();
    EXPECT_EQ(f.posX, -88);
    EXPECT_GT(f.posZ, -60);
    EXPECT_GT(f.posY, 10);
    EXPECT_EQ(f.wallHit, WallHit::None);

    // A fish that hit the wall while not turning: on its next frame the swim
    // animation snaps heading and body to the reversed target, and it moves
    // off at once.
    CFish g = MakeFish(-89.95f, 10, -60, 0);
    g.turnSettled = g.bodyStraight = true;
    g.Move();
    ASSERT_EQ(g.wallHit, WallHit::Left);
    ASSERT_EQ(g.headingTarget, 180);
    float bend[26];
    g.ComputeBend(bend);
    EXPECT_EQ(g.heading, 180);
    EXPECT_EQ(bend[25], 180);
    g.Move();
    EXPECT_NEAR(g.posX, -87.9f, 1e-4);
}

TEST(Motion, SnoutBoxFollowsTheTargetCourse) {
    struct Case {
        float heading, target, pitch, pitchTarget;
        float snoutX, snoutY, snoutZ;
        float innerHalfY, innerHalfZ, outerHalfX, outerHalfY, outerHalfZ;
    } cases[] = {
        // Along -x, level: L = 5.1504, R = 8, T = 1.452.
        {0, 0, 0, 0, 1 - 2.5752f, 2, -50, 0.726f, 4, 5.1504f, 1.089f, 6},
        // Target across (+z), nose up 30 degrees on its way.
        {120, 90, 10, 30, 1, 2 + 1.2876f, -50 + 2.5752f, 1.2876f, 2.5752f, 2.5752f, 1.6506f, 4.5752f},
    };
    for (const Case& c : cases) {
        CFish f = MakeFish(1, 2, -50, c.heading, c.target);
        f.pitch = c.pitch;
        f.pitchTarget = c.pitchTarget;
        f.UpdateFacing();
        f.UpdateSnoutBox();
        EXPECT_NEAR(f.snoutX, c.snoutX, 1e-4);
        EXPECT_NEAR(f.snoutY, c.snoutY, 1e-4);
        EXPECT_NEAR(f.snoutZ, c.snoutZ, 1e-4);
        EXPECT_NEAR(f.tailX + f.snoutX, 2, 1e-4) << "tail mirrors the snout";
        EXPECT_NEAR(f.tailY + f.snoutY, 4, 1e-4);
        EXPECT_NEAR(f.tailZ + f.snoutZ, -100, 1e-4);
        EXPECT_NEAR(f.innerMaxX - f.innerMinX, 2 * std::fabs(c.snoutX - 1), 1e-4);
        EXPECT_NEAR(f.innerMaxY - 2, c.innerHalfY, 1e-4);
        EXPECT_NEAR(2 - f.innerMinY, c.innerHalfY, 1e-4);
        EXPECT_NEAR(f.innerMaxZ + 50, c.innerHalfZ, 1e-4);
        EXPECT_NEAR(f.outerMaxX - 1, c.outerHalfX, 1e-4);
        EXPECT_NEAR(1 - f.outerMinX, c.outerHalfX, 1e-4);
        EXPECT_NEAR(f.outerMaxY - 2, c.outerHalfY, 1e-4);
        EXPECT_NEAR(-50 - f.outerMinZ, c.outerHalfZ, 1e-4);
    }
}

TEST(Motion, RerollIsSuspendedWhileChasingFoodOrTouching) {
    for (int which = 0; which < 2; ++which) {
        CFish f = MakeFish(0, 0, -70, 0);
        f.rerollCountdown = 500;
        (which == 0 ? f.chasingFood : f.touchingFish) = true;
        ResetRand();
        f.MaybeReroll();
        EXPECT_EQ(f.rerollCountdown, 500);
        EXPECT_EQ(RandState, 1u);
    }
}

TEST(Motion, RerollComesAfterTheCountdownPasses200) {
    CFish f = MakeFish(0, 0, -70, 0);
    f.rerollCountdown = 200;
    ResetRand();
    f.MaybeReroll();
    EXPECT_EQ(f.rerollCountdown, 201);
    EXPECT_EQ(RandState, 1u);

    // Draws 41, 18467, 6334, 26500, 19169, ...: countdown 41, speed target
    // 0.4, a random turn in the back part (26500 % 170 = 150), pitch +29.
    f.MaybeReroll();
    EXPECT_EQ(f.rerollCountdown, 41);
    EXPECT_NEAR(f.speed, 0.15f, 1e-6);
    EXPECT_FLOAT_EQ(f.headingTarget, 150);
    EXPECT_FLOAT_EQ(f.pitchTarget, 29);

    // In the front part of the swim region only the pitch is re-rolled.
    CFish g = MakeFish(0, 0, -50, 0);
    g.rerollCountdown = 201;
    ResetRand();
    g.MaybeReroll();
    EXPECT_FLOAT_EQ(g.headingTarget, 0);
    EXPECT_FLOAT_EQ(g.pitchTarget, 6334 % 15 + 15);
}
