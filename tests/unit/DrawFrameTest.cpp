// The frame read back from GL: projection, camera, light, fog, the tint of
// the background picture and the state one frame leaves for the next.
#include "DrawFrameSupport.h"
#include "view/SharedInputs.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <array>
#include <cmath>
#include <functional>

namespace {
std::array<float, 16> Matrix(GLenum which) {
    std::array<float, 16> m{};
    glGetFloatv(which, m.data());
    return m;
}

std::array<float, 4> CurrentColour() {
    std::array<float, 4> c{};
    glGetFloatv(GL_CURRENT_COLOR, c.data());
    return c;
}

// The view gluLookAt makes for an eye at (x, 0, z) looking at (0, 0, -500).
std::array<float, 16> ViewFrom(float x, float z) {
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    gluLookAt(x, 0, z, 0, 0, -500, 0, 1, 0);
    auto m = Matrix(GL_MODELVIEW_MATRIX);
    glPopMatrix();
    return m;
}

void ExpectMatrixNear(const std::array<float, 16>& actual, const std::array<float, 16>& expected) {
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-5) << "element " << i;
}
} // namespace

struct GlFrameCase {
    const char* name;
    int screenW, screenH;
    std::function<void(AquariumScene&)> settings; // the settings and any scene state to start from
    int frames;
    float projX, projY; // projection elements [0] and [5]
    float light;        // first three components of ambient and diffuse
    float fogDensity;
    float eyeX, eyeZ;               // where gluLookAt put the eye
    int viewLeftRight, viewNearFar; // the published camera pair, -1: not checked
};

class FrameGlState : public FrameTest, public ::testing::WithParamInterface<GlFrameCase> {};

TEST_P(FrameGlState, ReadsBackAsSet) {
    const GlFrameCase& c = GetParam();
    c.settings(*scene);
    scene->screenWidth = c.screenW;
    scene->screenHeight = c.screenH;
    for (int i = 0; i < c.frames; ++i)
        scene->DrawFrame();

    const auto projection = Matrix(GL_PROJECTION_MATRIX);
    EXPECT_NEAR(projection[0], c.projX, 1e-5);
    EXPECT_NEAR(projection[5], c.projY, 1e-5);
    EXPECT_NEAR(projection[10], -1001.0f / 999.0f, 1e-5); // near 1, far 1000
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport); // the screen size, not the 64 x 48 buffer
    EXPECT_EQ(viewport[2], c.screenW);
    EXPECT_EQ(viewport[3], c.screenH);

    ExpectMatrixNear(Matrix(GL_MODELVIEW_MATRIX), ViewFrom(c.eyeX, c.eyeZ));
    if (c.viewLeftRight >= 0) {
        EXPECT_EQ(CurrentViewLeftRight, c.viewLeftRight);
        EXPECT_EQ(CurrentViewNearFar, c.viewNearFar);
    }

    float ambient[4], diffuse[4], density = -1;
    glGetLightfv(GL_LIGHT1, GL_AMBIENT, ambient);
    glGetLightfv(GL_LIGHT1, GL_DIFFUSE, diffuse);
    glGetFloatv(GL_FOG_DENSITY, &density);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(ambient[i], c.light);
        EXPECT_FLOAT_EQ(diffuse[i], c.light);
    }
    EXPECT_EQ(ambient[3], 1.0f);
    EXPECT_EQ(diffuse[3], 1.0f);
    EXPECT_NEAR(density, c.fogDensity, 1e-7);
}

// The automatic sweep starts at x 0, zoom -5 and moves right and back by the
// float 0.03 per frame: after one frame the eye is at (0.03, 0, -8.03) and
// the truncations publish 3502 (0.03f lies just below 0.03) and 503.
INSTANTIATE_TEST_SUITE_P(
    Frame, FrameGlState,
    ::testing::Values(GlFrameCase{"WideScreen", 1920, 1080, [](AquariumScene&) {}, 1, 1.40625f, 2.5f, 1.0f,
                                  0.0f, 0.03f, -8.03f, 3502, 503},
                      GlFrameCase{"SquareScreen", 1000, 1000, [](AquariumScene&) {}, 1, 2.5f, 2.5f, 1.0f,
                                  0.0f, 0.03f, -8.03f, 3502, 503},
                      GlFrameCase{"TallScreen", 1080, 1920, [](AquariumScene&) {}, 1, 2.5f, 1.40625f, 1.0f,
                                  0.0f, 0.03f, -8.03f, 3502, 503},
                      GlFrameCase{"DarkAndFoggy", 1920, 1080,
                                  [](AquariumScene&) {
                                      AquariumSettings.LIGHTQIANGDU = 100;
                                      AquariumSettings.FOGNONGDU = 0;
                                  },
                                  1, 1.40625f, 2.5f, 0.0f, 0.0125f, 0.03f, -8.03f, 3502, 503},
                      GlFrameCase{"HalfLight", 1920, 1080,
                                  [](AquariumScene&) {
                                      AquariumSettings.LIGHTQIANGDU = 50;
                                      AquariumSettings.FOGNONGDU = 5;
                                  },
                                  1, 1.40625f, 2.5f, 0.5f, 0.01f, 0.03f, -8.03f, 3502, 503},
                      GlFrameCase{"ManualViewFarLeftBack", 1920, 1080,
                                  [](AquariumScene&) {
                                      AquariumSettings.CHECK_VIEWS = 0;
                                      CurrentViewLeftRight = 0;
                                      CurrentViewNearFar = 2000;
                                  },
                                  1, 1.40625f, 2.5f, 1.0f, 0.0f, -35.0f, -23.0f, 0, 2000},
                      GlFrameCase{"ManualViewRightNear", 1920, 1080,
                                  [](AquariumScene&) {
                                      AquariumSettings.CHECK_VIEWS = 0;
                                      CurrentViewLeftRight = 7000;
                                      CurrentViewNearFar = 0;
                                  },
                                  2, 1.40625f, 2.5f, 1.0f, 0.0f, 35.0f, -3.0f, 7000, 0},
                      // The camera the tank set handed for this tick, not the process-wide pair.
                      GlFrameCase{"HandedViewRightNear", 1920, 1080,
                                  [](AquariumScene& scene) {
                                      static const SharedInputs handed{false, 0, 7000, 0};
                                      AquariumSettings.CHECK_VIEWS = 0;
                                      CurrentViewLeftRight = 0;
                                      CurrentViewNearFar = 2000;
                                      scene.sharedInputs = &handed;
                                  },
                                  2, 1.40625f, 2.5f, 1.0f, 0.0f, 35.0f, -3.0f, 0, 2000},
                      // Near the right end the sweep passes 35 by less than a step and turns back.
                      GlFrameCase{"SweepTurnsAtRightEnd", 1920, 1080,
                                  [](AquariumScene& scene) {
                                      scene.cameraX = 34.99f;
                                      scene.cameraZoomRising = true;
                                  },
                                  2, 1.40625f, 2.5f, 1.0f, 0.0f, 34.99f, -7.94f, -1, -1}),
    [](const ::testing::TestParamInfo<GlFrameCase>& info) { return info.param.name; });

TEST_F(FrameTest, LeavesFogLightAndBlendingOffWithAdditiveBlendForTheNextFrame) {
    scene->DrawFrame();
    EXPECT_FALSE(glIsEnabled(GL_FOG));
    EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    GLint src = 0, dst = 0;
    glGetIntegerv(GL_BLEND_SRC, &src);
    glGetIntegerv(GL_BLEND_DST, &dst);
    EXPECT_EQ(src, GL_SRC_ALPHA);
    EXPECT_EQ(dst, GL_ONE);
    GLint depth = -1;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
    EXPECT_EQ(depth, 1); // every push has its pop
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// The tint of the background picture: the colour the frame leaves current
// (with no flake falling nothing after the background quad changes it), the
// phase of the automatic cycle and whether it started.
struct TintCase {
    const char* name;
    std::function<void(AquariumScene&)> settings; // the settings and any scene state to start from
    int frames;
    std::array<float, 3> colour;
    float phase;  // colourPhase after the frames
    bool started; // the phase was taken from "LOCKFORE ROT"
    bool checkColour = true;
};

class FrameTint : public FrameTest, public ::testing::WithParamInterface<TintCase> {};

TEST_P(FrameTint, ColoursTheBackground) {
    const TintCase& c = GetParam();
    scene->flakeDropCounter = 1; // no flake falls: its disc would leave the colour white
    c.settings(*scene);
    for (int i = 0; i < c.frames; ++i)
        scene->DrawFrame();
    const auto colour = CurrentColour();
    for (int i = 0; c.checkColour && i < 3; ++i)
        EXPECT_NEAR(colour[i], c.colour[i], 1e-6) << "component " << i;
    EXPECT_FLOAT_EQ(scene->colourPhase, c.phase);
    EXPECT_EQ(scene->colourPhaseStarted, c.started);
    if (c.started && AquariumSettings.CHECK_LOCKFORE == 0) {
        EXPECT_FLOAT_EQ(LightCyclePhase, c.phase);
    }
}

// The cycle at phase 0 is (1 - cos 0, 1 - |sin 0|, 1 - cos 0 / 2) = (0, 1, 0.5).
INSTANTIATE_TEST_SUITE_P(Frame, FrameTint,
                         ::testing::Values(TintCase{"FixedColourIsBgrBytes",
                                                    [](AquariumScene&) {
                                                        AquariumSettings.FRONTCOLOR = 0x00336699;
                                                    },
                                                    1,
                                                    {0x99 / 255.0f, 0x66 / 255.0f, 0x33 / 255.0f},
                                                    0.0f,
                                                    false},
                                           TintCase{"NoFixedColourLeavesWhite",
                                                    [](AquariumScene&) { AquariumSettings.FRONT_GUDING = 0; },
                                                    1,
                                                    {1, 1, 1},
                                                    0.0f,
                                                    false},
                                           TintCase{"CycleOverridesFixedColourAndAdvances",
                                                    [](AquariumScene&) {
                                                        AquariumSettings.FRONTCOLOR = 0x00336699;
                                                        AquariumSettings.FRONT_AUTOJIANBIAN = 1;
                                                    },
                                                    1,
                                                    {0, 1, 0.5f},
                                                    0.2f,
                                                    true},
                                           TintCase{"CycleStartsFromSavedPhaseOnce",
                                                    [](AquariumScene&) {
                                                        AquariumSettings.FRONT_AUTOJIANBIAN = 1;
                                                        AquariumSettings.LOCKFORE_ROT = 345.0f;
                                                    },
                                                    3,
                                                    {},
                                                    345.6f,
                                                    true,
                                                    false},
                                           TintCase{"LockedCycleStandsStill",
                                                    [](AquariumScene&) {
                                                        AquariumSettings.FRONT_AUTOJIANBIAN = 1;
                                                        AquariumSettings.CHECK_LOCKFORE = 1;
                                                    },
                                                    3,
                                                    {0, 1, 0.5f},
                                                    0.0f,
                                                    true},
                                           TintCase{"CycleWrapsAbove10000",
                                                    [](AquariumScene& scene) {
                                                        AquariumSettings.FRONT_AUTOJIANBIAN = 1;
                                                        scene.colourPhaseStarted = true;
                                                        scene.colourPhase = 9999.9f;
                                                    },
                                                    2,
                                                    {0, 1, 0.5f},
                                                    0.2f,
                                                    true},
                                           TintCase{"AutoValueTwoDoesNotCycle",
                                                    [](AquariumScene&) {
                                                        AquariumSettings.FRONTCOLOR = 0x00336699;
                                                        AquariumSettings.FRONT_AUTOJIANBIAN = 2;
                                                    },
                                                    2,
                                                    {0x99 / 255.0f, 0x66 / 255.0f, 0x33 / 255.0f},
                                                    0.0f,
                                                    false},
                                           TintCase{"NoPictureNoCycle",
                                                    [](AquariumScene&) {
                                                        AquariumSettings.FRONT_AUTOJIANBIAN = 1;
                                                        AquariumSettings.BACKGROUND = 2;
                                                    },
                                                    3,
                                                    {1, 1, 1},
                                                    0.0f,
                                                    false}),
                         [](const ::testing::TestParamInfo<TintCase>& info) { return info.param.name; });

// The saved phase is read only on the first use: a later change of "LOCKFORE
// ROT" (the dialog saving the phase) does not restart the cycle.
TEST_F(FrameTest, CyclePhaseIsTakenFromTheSettingOnlyOnFirstUse) {
    AquariumSettings.FRONT_AUTOJIANBIAN = 1;
    AquariumSettings.LOCKFORE_ROT = 10.0f;
    scene->DrawFrame();
    AquariumSettings.LOCKFORE_ROT = 500.0f;
    scene->DrawFrame();
    EXPECT_FLOAT_EQ(scene->colourPhase, 10.4f);
}

// The custom picture is tinted too, and the colour is put back to white after it.
TEST_F(FrameTest, CustomPictureReplacesTheBuiltInOneAndAdvancesTheCycleOnce) {
    AquariumSettings.FRONT_AUTOJIANBIAN = 1;
    customBackgroundOn = true;
    scene->DrawFrame();
    EXPECT_FLOAT_EQ(scene->colourPhase, 0.2f); // one background quad, one step
    const auto colour = CurrentColour();
    EXPECT_EQ(colour[0], 1.0f);
    EXPECT_EQ(colour[1], 1.0f);
    EXPECT_EQ(colour[2], 1.0f);
}

// A flake falls on the first frame and on every 501st; the three draws are
// made even when all ten slots are busy.
TEST_F(FrameTest, DropsAFlakeOnTheFirstFrameAndEvery501st) {
    scene->DrawFrame();
    EXPECT_TRUE(scene->flakes[0].IsActive());
    EXPECT_FALSE(scene->flakes[1].IsActive());
    EXPECT_EQ(scene->flakeDropCounter, 1);

    scene->flakeDropCounter = 500;
    scene->DrawFrame(); // counter passes 500 and restarts
    EXPECT_EQ(scene->flakeDropCounter, 0);
    EXPECT_FALSE(scene->flakes[1].IsActive());
    scene->DrawFrame();
    EXPECT_TRUE(scene->flakes[1].IsActive());

    for (CFoodFlake& flake : scene->flakes)
        flake.SetActive(true);
    scene->flakeDropCounter = 0;
    const std::uint32_t before = RandState;
    scene->DropFlake();
    std::uint32_t expected = before;
    for (int i = 0; i < 3; ++i)
        expected = expected * 214013u + 2531011u;
    EXPECT_EQ(RandState, expected);
}
