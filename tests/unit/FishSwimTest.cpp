// The swim animation: body bend and turns, the five waves, jaws, eyes, the
// swim re-roll and the order in which Draw does its work.
#include <GL/gl.h>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

#include "FishBodyRecorder.h"
#include "fish/CFish.h"
#include "platform/Random.h"
#include "platform/headless/OffscreenContext.h"

namespace {
// A fish swimming straight at heading h.
void Settle(CFish& fish, float h) {
    fish.heading = fish.headingTarget = fish.lastHeadingTarget = h;
    for (int& b : fish.segmentBend)
        b = int(h);
    fish.turnSettled = fish.bodyStraight = true;
}

struct WaveCase {
    const char* name;
    int length;
    Wave SwimState::*wave;
    void (CFish::*compute)(float*);
};

const WaveCase kWaves[] = {
    {"body", 26, &SwimState::body, &CFish::ComputeBodyWave},
    {"dorsal", 9, &SwimState::dorsal, &CFish::ComputeDorsalWave},
    {"pectoral", 12, &SwimState::pectoral, &CFish::ComputePectoralWave},
    {"pelvic", 7, &SwimState::pelvic, &CFish::ComputePelvicWave},
    {"tail", 89, &SwimState::tail, &CFish::ComputeTailWave},
};

// Frames (1-based) of the first nine on which the wave's phase moved.
std::vector<int> AdvanceFrames(CFish& fish, const WaveCase& w) {
    std::vector<int> frames;
    float out[89];
    for (int frame = 1; frame <= 9; ++frame) {
        const float before = (fish.swim.*w.wave).phase;
        (fish.*w.compute)(out);
        if ((fish.swim.*w.wave).phase != before)
            frames.push_back(frame);
    }
    return frames;
}
} // namespace

// Each wave's phase moves one step every (P + 2) frames: with P = 1 on every
// third frame, with P = 2 on every fourth.
TEST(FishSwim, WavesAdvanceByTheSharedRule) {
    const std::vector<int> everyThird = {3, 6, 9}, everyFourth = {4, 8};
    for (const WaveCase& w : kWaves) {
        SCOPED_TRACE(w.name);
        CFish fish(ProcessRandom());
        EXPECT_EQ(AdvanceFrames(fish, w),
                  w.compute == &CFish::ComputePectoralWave ? everyFourth : everyThird);
    }
    CFish fish(ProcessRandom());
    fish.swim.body.interval = 2;
    EXPECT_EQ(AdvanceFrames(fish, kWaves[0]), everyFourth);
    fish.swim.pelvic.interval = 0;
    EXPECT_EQ(AdvanceFrames(fish, kWaves[3]), (std::vector<int>{2, 4, 6, 8}));
}

// The arrays follow the phase the frame starts with.
TEST(FishSwim, WaveOutputs) {
    CFish fish(ProcessRandom());
    fish.swim.body.phase = fish.swim.dorsal.phase = fish.swim.pectoral.phase = 0.5f;
    fish.swim.pelvic.phase = fish.swim.tail.phase = 0.5f;
    float body[26], dorsal[9], pectoral[12], pelvic[7], tail[89];
    fish.ComputeBodyWave(body);
    fish.ComputeDorsalWave(dorsal);
    fish.ComputePectoralWave(pectoral);
    fish.ComputePelvicWave(pelvic);
    fish.ComputeTailWave(tail);
    for (int i = 0; i < 18; ++i)
        EXPECT_EQ(body[i], 0.0f) << "the front of the body does not wave";
    EXPECT_NEAR(body[25], 7 * 0.002f * std::sin(25 * 0.06283185f + 0.5f) * 8, 1e-6f);
    EXPECT_NEAR(dorsal[4], std::sin(4 * 0.62831849f + 0.5f) * 8 * 0.02f, 1e-6f);
    EXPECT_NEAR(pectoral[11], std::sin(11 * 0.09817477f + 0.5f) * 8 * 0.004f, 1e-6f);
    EXPECT_EQ(pelvic[0], 0.0f) << "the pelvic wave grows along the fin";
    EXPECT_NEAR(pelvic[6], 6 * std::sin(6 * 0.31415924f + 0.5f) * 8 * 0.003f, 1e-6f);
    EXPECT_NEAR(tail[88], std::sin(88 * 0.15707962f + 0.5f) * 8 * 0.02f, 1e-6f);
}

// A phase of exactly 6.283185 stays; only a larger one starts again at 0.
TEST(FishSwim, PhaseWrapsOnlyAboveAFullTurn) {
    for (const WaveCase& w : kWaves) {
        SCOPED_TRACE(w.name);
        float out[89];
        CFish fish(ProcessRandom()); // tick 0: no step this frame
        (fish.swim.*w.wave).phase = 6.283185f;
        (fish.*w.compute)(out);
        EXPECT_EQ((fish.swim.*w.wave).phase, 6.283185f);
        (fish.swim.*w.wave).phase = std::nextafter(6.283185f, 7.0f);
        (fish.swim.*w.wave).tick = 0;
        (fish.*w.compute)(out);
        EXPECT_EQ((fish.swim.*w.wave).phase, 0.0f);
    }
}

// Each time the pelvic phase wraps, the fin picks a new pace: first the
// advance period, then the step.
TEST(FishSwim, PelvicWaveRerollsOnWrap) {
    CFish fish(ProcessRandom());
    fish.swim.pelvic.phase = 6.2f;
    fish.swim.pelvic.tick = 2; // steps this frame
    RandState = 12345;
    std::uint32_t state = RandState;
    float out[7];
    fish.ComputePelvicWave(out);
    std::swap(state, RandState);
    const int interval = Rand() % 3;
    const float step = 3.1415925f / float(Rand() % 16 + 2);
    std::swap(state, RandState);
    EXPECT_EQ(fish.swim.pelvic.phase, 0.0f);
    EXPECT_EQ(fish.swim.pelvic.interval, interval);
    EXPECT_EQ(fish.swim.pelvic.step, step);
    EXPECT_EQ(RandState, state) << "exactly two draws";
}

// A new target 40 degrees away: one degree every third frame, the tail
// trailing the snout by 25 * min(remaining / 25, 0.3) degrees, then the
// segments walk to the target one degree per frame.
TEST(FishSwim, FortyDegreeTurn) {
    CFish fish(ProcessRandom());
    Settle(fish, 0);
    fish.headingTarget = 40;
    float bend[26];
    int frame = 0;
    while (fish.heading < 40) {
        ++frame;
        const float before = fish.heading;
        fish.ComputeBend(bend);
        ASSERT_LE(frame, 120);
        EXPECT_EQ(fish.heading - before, frame % 3 == 0 ? 1.0f : 0.0f) << "frame " << frame;
        if (fish.turnSettled)
            break;
        const float remaining = 40 - fish.heading;
        EXPECT_FLOAT_EQ(bend[0], fish.heading);
        EXPECT_NEAR(bend[0] - bend[25], 25 * std::fmin(remaining / 25, 0.3f), 1e-4f) << "frame " << frame;
        for (int i = 0; i < 26; ++i)
            EXPECT_EQ(fish.segmentBend[i], int(bend[i]));
    }
    EXPECT_EQ(frame, 120);
    EXPECT_EQ(fish.heading, 40.0f);
    EXPECT_TRUE(fish.turnSettled);
    int straightAfter = 0;
    while (!fish.bodyStraight && straightAfter < 20) {
        fish.ComputeBend(bend);
        ++straightAfter;
    }
    EXPECT_LE(straightAfter, 3);
    for (float b : bend)
        EXPECT_EQ(b, 40.0f);
}

// Settled segments walk one whole degree per frame from the lag pattern.
TEST(FishSwim, SettledSegmentsWalkOneDegreePerFrame) {
    CFish fish(ProcessRandom());
    Settle(fish, 10);
    fish.bodyStraight = false;
    for (int i = 0; i < 26; ++i)
        fish.segmentBend[i] = 10 - i / 5; // 10 down to 5
    float bend[26];
    fish.ComputeBend(bend);
    EXPECT_EQ(bend[0], 10.0f);
    EXPECT_EQ(bend[25], 6.0f);
    for (int frame = 0; frame < 4; ++frame)
        fish.ComputeBend(bend);
    EXPECT_EQ(bend[25], 10.0f);
    EXPECT_FALSE(fish.bodyStraight);
    fish.ComputeBend(bend);
    EXPECT_TRUE(fish.bodyStraight) << "a frame with nothing left to move";
}

// A target change of 0.01 or less does not start a new turn.
TEST(FishSwim, SmallTargetChangesDoNotRestartTheTurn) {
    struct Case {
        float target;
        bool restarts;
    } cases[] = {{40.005f, false}, {40.01f, false}, {39.99f, false}, {40.02f, true}, {41.0f, true}};
    for (const Case& c : cases) {
        CFish fish(ProcessRandom());
        Settle(fish, 40);
        fish.headingTarget = c.target;
        float bend[26];
        fish.ComputeBend(bend);
        EXPECT_EQ(fish.lastHeadingTarget, c.restarts ? c.target : 40.0f) << c.target;
        EXPECT_EQ(fish.bodyStraight, !c.restarts) << c.target;
    }
}

// A side-wall hit during a turn straightens the fish at the target at once;
// other walls do not.
TEST(FishSwim, SideWallFinishesTheTurnAtOnce) {
    for (int wall = 0; wall <= 6; ++wall) {
        CFish fish(ProcessRandom());
        Settle(fish, 0);
        fish.headingTarget = 180;
        float bend[26];
        fish.ComputeBend(bend);
        fish.wallHit = static_cast<WallHit>(wall);
        fish.ComputeBend(bend);
        const bool snaps = wall == 1 || wall == 2;
        EXPECT_EQ(fish.heading, snaps ? 180.0f : 0.0f) << "wall " << wall;
        EXPECT_FLOAT_EQ(bend[25], snaps ? 180.0f : -7.5f) << "wall " << wall;
        EXPECT_EQ(fish.segmentBend[12], snaps ? 180 : -3) << "wall " << wall;
    }
}

TEST(FishSwim, JawsOpenAndCloseOnTheMouthPeriod) {
    CFish fish(ProcessRandom());
    float lower[6], upper[4];
    fish.swim.mouthClosed = true;
    fish.ComputeLowerJaw(lower);
    fish.ComputeUpperJaw(upper);
    for (float v : lower)
        EXPECT_EQ(v, 0.0f);
    for (float v : upper)
        EXPECT_EQ(v, 0.0f);

    fish.swim.mouthClosed = false;
    fish.swim.mouthTick = 0;
    fish.swim.mouthPeriod = 20;
    fish.ComputeLowerJaw(lower);
    fish.ComputeUpperJaw(upper);
    EXPECT_FLOAT_EQ(lower[0], 0.0096f); // 8 * 0.0002 * 6
    EXPECT_FLOAT_EQ(lower[5], 0.0016f);
    EXPECT_FLOAT_EQ(upper[0], 0.0064f);
    EXPECT_FLOAT_EQ(upper[3], 0.0016f);

    // Toggled every period + 2 frames, with a new period of 15 to 34.
    int frames = 1;
    while (!fish.swim.mouthClosed) {
        fish.ComputeUpperJaw(upper);
        ++frames;
    }
    EXPECT_EQ(frames, 22);
    EXPECT_EQ(fish.swim.mouthTick, 0);
    EXPECT_GE(fish.swim.mouthPeriod, 15);
    EXPECT_LE(fish.swim.mouthPeriod, 34);
}

TEST(FishSwim, EyeOffsetStaysWithinItsLimit) {
    ResetRand();
    CFish fish(ProcessRandom());
    float lowest = 0, highest = 0;
    for (int frame = 0; frame < 5000; ++frame) {
        fish.pitchTarget = (frame / 37) % 2 ? 10.0f : -10.0f;
        fish.UpdateEyeOffset();
        lowest = std::fmin(lowest, fish.swim.eyeOffset);
        highest = std::fmax(highest, fish.swim.eyeOffset);
    }
    EXPECT_GE(lowest, -0.008f);
    EXPECT_LE(highest, 0.008f);
    EXPECT_EQ(lowest, -0.008f) << "the limit is reached";
    EXPECT_EQ(highest, 0.008f);
}

// RerollSwim draws, in order: one unused, tail amplitude, tail wave number,
// dorsal amplitude, dorsal wave number, dorsal step, upper jaw, lower jaw.
TEST(FishSwim, RerollSwimDrawsInItsOrder) {
    CFish fish(ProcessRandom()); // its constructor draws too
    RandState = 777;
    std::uint32_t replay = RandState;
    fish.swim.tail.phase = fish.swim.dorsal.phase = 1.0f;
    fish.swim.tail.tick = fish.swim.dorsal.tick = fish.swim.mouthTick = 2;
    fish.RerollSwim(false);
    std::swap(replay, RandState);
    Rand();
    const float tailAmplitude = float(Rand() % 4 + 1) * 0.01f;
    const float tailNumber = 3.1415925f / float(Rand() % 10 + 15);
    const float dorsalAmplitude = float(Rand() % 3) * 0.01f + 0.005f;
    const float dorsalNumber = 3.1415925f / float(Rand() % 5 + 3);
    const float dorsalStep = 3.1415925f / float(Rand() % 4 + 3);
    const float upperJaw = float(Rand() % 20) * 0.00001f;
    const float lowerJaw = float(Rand() % 20) * 0.00001f;
    std::swap(replay, RandState);
    EXPECT_EQ(RandState, replay) << "eight draws";
    EXPECT_FALSE(fish.swim.mouthClosed);
    EXPECT_EQ(fish.swim.tail.amplitude, tailAmplitude);
    EXPECT_EQ(fish.swim.tail.number, tailNumber);
    EXPECT_EQ(fish.swim.tail.step, 3.1415925f / 6);
    EXPECT_EQ(fish.swim.dorsal.amplitude, dorsalAmplitude);
    EXPECT_EQ(fish.swim.dorsal.number, dorsalNumber);
    EXPECT_EQ(fish.swim.dorsal.step, dorsalStep);
    EXPECT_EQ(fish.swim.upperJawAmplitude, upperJaw);
    EXPECT_EQ(fish.swim.lowerJawAmplitude, lowerJaw);
    EXPECT_EQ(fish.swim.tail.phase + fish.swim.dorsal.phase, 0.0f);
    EXPECT_EQ(fish.swim.tail.tick + fish.swim.dorsal.tick + fish.swim.mouthTick, 0);
}

// Draw stores the kind, draws the nine parts in their order, tilts the fish
// by its pitch about the axis across its heading and leaves GL's matrix as
// it found it.
TEST(FishSwim, DrawRunsThePartsInOrderUnderThePitch) {
    OffscreenContext context(16, 16);
    ASSERT_TRUE(context.ok());
    for (float h : {0.0f, 90.0f, -135.0f}) {
        SCOPED_TRACE(h);
        CFish fish(ProcessRandom());
        fish.SetBounds(-90, 90, 30, -22, -41, 0);
        fish.posZ = -60; // well inside the swim box
        Settle(fish, h);
        fish.pitch = fish.pitchTarget = 10;
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        MeshRecorder recorder;
        recorder.captureModelview = true;
        fish.Draw(3, recorder);
        EXPECT_EQ(fish.kind, 3);

        std::vector<size_t> sizes;
        for (const auto& p : recorder.primitives)
            sizes.push_back(p.v.size());
        std::vector<size_t> expected(8, 52); // body
        for (int r = 0; r < 10; ++r)         // lower jaw
            expected.push_back(12);
        for (int r = 0; r < 10; ++r) // upper jaw
            expected.push_back(8);
        for (size_t n : {18, 24, 24, 6, 6, 178, 18, 18, 18, 4, 18, 18, 18, 4}) // fins, tail, eyes
            expected.push_back(n);
        EXPECT_EQ(sizes, expected);

        // The model's forward direction at heading h, carried into the scene.
        const float* m = recorder.primitives[0].modelview;
        const double a = h * 0.017453292519943295, p = 10 * 0.017453292519943295;
        const float fx = float(-std::cos(a)), fy = float(-std::sin(a));
        const float sx = m[0] * fx + m[4] * fy, sy = m[1] * fx + m[5] * fy, sz = m[2] * fx + m[6] * fy;
        EXPECT_NEAR(sx, -std::cos(a) * std::cos(p), 1e-5);
        EXPECT_NEAR(sy, std::sin(p), 1e-5) << "nose up";
        EXPECT_NEAR(sz, std::sin(a) * std::cos(p), 1e-5);

        float after[16];
        glGetFloatv(GL_MODELVIEW_MATRIX, after);
        for (int i = 0; i < 16; ++i)
            EXPECT_EQ(after[i], i % 5 == 0 ? 1.0f : 0.0f);
    }
}

// The pitch follows its target one degree per frame; less than a degree
// below it, it stays put, and from above it settles a little under it.
TEST(FishSwim, PitchStepsOneDegreePerFrame) {
    OffscreenContext context(16, 16);
    ASSERT_TRUE(context.ok());
    MeshRecorder quiet; // nothing drawn
    struct Case {
        float pitch, target, after;
    } cases[] = {{0, 3, 1}, {0, -3, -1}, {0, 0.5f, 0}, {1.5f, 2, 1.5f}, {2.5f, 2, 1.5f}, {5, 5, 5}};
    for (const Case& c : cases) {
        CFish fish(ProcessRandom());
        fish.SetBounds(-90, 90, 30, -22, -41, 0);
        fish.posZ = -60;
        Settle(fish, 0);
        fish.pitch = c.pitch;
        fish.pitchTarget = c.target;
        fish.Draw(0, quiet);
        EXPECT_EQ(fish.pitch, c.after) << c.pitch << " towards " << c.target;
    }
}
