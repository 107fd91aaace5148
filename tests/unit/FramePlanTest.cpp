// The frame plan as a table: settings, camera and options in, the frame's
// choices out, without GL. One test also holds the plan's view volume
// against the matrices GL itself makes, since the fish pass skips fish by it.
#include "view/FramePlan.h"
#include "platform/headless/OffscreenContext.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace {
// The default tank at 1280x720 in the middle of its sweep: the built-in
// picture covers the screen.
FrameInputs DefaultTank() {
    FrameInputs in;
    in.screenW = 1280, in.screenH = 720;
    in.eyeX = 0, in.eyeZ = -8;
    in.backgroundW = 1024, in.backgroundH = 512;
    return in;
}

FramePlan Expect(std::function<void(FramePlan&)> change) {
    FramePlan p;
    change(p);
    return p;
}

// The cheaper plan of the default tank.
FramePlan CheapDefault() {
    FramePlan p;
    p.clearColour = false;
    p.lightLevel = 1;
    p.fogDensity = 0;
    p.fog = false;
    p.backdrop = Backdrop::BuiltInFirst;
    p.backdropReplace = true;
    p.backdropLinear = true;
    p.fishBatched = true;
    p.laterFishUnlit = true;
    return p;
}

struct PlanCase {
    const char* name;
    std::function<void(FrameInputs&)> inputs;
    bool plain;
    FramePlan expected;
};

class FramePlanTable : public ::testing::TestWithParam<PlanCase> {};

std::string Describe(const FramePlan& p) {
    return "clearColour " + std::to_string(p.clearColour) + " clearDepth " + std::to_string(p.clearDepth) +
           " light " + std::to_string(p.lightLevel) + " fogDensity " + std::to_string(p.fogDensity) +
           " fog " + std::to_string(p.fog) + " backdrop " + std::to_string(static_cast<int>(p.backdrop)) +
           " replace " + std::to_string(p.backdropReplace) + " linear " + std::to_string(p.backdropLinear) +
           " batched " + std::to_string(p.fishBatched) + " laterUnlit " + std::to_string(p.laterFishUnlit);
}
} // namespace

TEST_P(FramePlanTable, ChoosesFromSettingsCameraAndOptions) {
    const PlanCase& c = GetParam();
    FrameInputs in = DefaultTank();
    c.inputs(in);
    const FramePlan plan = PlanFrame(in, c.plain ? FrameOptions::Plain() : FrameOptions{});
    EXPECT_TRUE(plan == c.expected) << c.name << "\n got      " << Describe(plan) << "\n expected "
                                    << Describe(c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FramePlanTable,
    ::testing::Values(
        PlanCase{"cheapDefault", [](FrameInputs&) {}, false, CheapDefault()},
        // The plain plan draws everything the long way, fog on even in clear water.
        PlanCase{"plainDefault", [](FrameInputs&) {}, true, Expect([](FramePlan& p) {
                     p.fog = true;
                     p.backdrop = Backdrop::BuiltInAfter;
                 })},
        // Under fog nothing is replaced or unlit, and the picture goes after the fish.
        PlanCase{"fog10", [](FrameInputs& in) { in.fogLevel = 10; }, false, Expect([](FramePlan& p) {
                     p = CheapDefault();
                     p.fogDensity = static_cast<float>(15 * 0.0005);
                     p.fog = true;
                     p.backdrop = Backdrop::BuiltInAfter;
                     p.backdropReplace = p.laterFishUnlit = false;
                 })},
        PlanCase{"fog0", [](FrameInputs& in) { in.fogLevel = 0; }, false, Expect([](FramePlan& p) {
                     p = CheapDefault();
                     p.fogDensity = static_cast<float>(25 * 0.0005);
                     p.fog = true;
                     p.backdrop = Backdrop::BuiltInAfter;
                     p.backdropReplace = p.laterFishUnlit = false;
                 })},
        PlanCase{"dimLight", [](FrameInputs& in) { in.lightLevel = 60; }, false, Expect([](FramePlan& p) {
                     p = CheapDefault();
                     p.lightLevel = static_cast<float>(40 * 0.01);
                     p.backdrop = Backdrop::BuiltInAfter;
                     p.backdropReplace = p.laterFishUnlit = false;
                 })},
        // Below 0 the light is brighter than full: still white.
        PlanCase{"lightBelowZero", [](FrameInputs& in) { in.lightLevel = -50; }, false,
                 Expect([](FramePlan& p) {
                     p = CheapDefault();
                     p.lightLevel = 1.5f;
                 })},
        // A coloured tint or none: the picture is modulated after the fish;
        // the fish after the first still start from white.
        PlanCase{"colouredTint", [](FrameInputs& in) { in.tintWhite = false; }, false,
                 Expect([](FramePlan& p) {
                     p = CheapDefault();
                     p.backdrop = Backdrop::BuiltInAfter;
                     p.backdropReplace = false;
                 })},
        PlanCase{"noTint",
                 [](FrameInputs& in) {
                     in.tintGiven = false;
                     in.tintWhite = false;
                 },
                 false, Expect([](FramePlan& p) {
                     p = CheapDefault();
                     p.backdrop = Backdrop::BuiltInAfter;
                     p.backdropReplace = false;
                 })},
        // Another picture than the built-in one: the clear colour shows.
        PlanCase{"otherBackground", [](FrameInputs& in) { in.background = 1; }, false,
                 Expect([](FramePlan& p) {
                     p = CheapDefault();
                     p.clearColour = true;
                     p.backdrop = Backdrop::None;
                     p.backdropReplace = p.backdropLinear = false;
                 })},
        PlanCase{"terraHidden", [](FrameInputs& in) { in.showTerra = 0; }, false, Expect([](FramePlan& p) {
                     p = CheapDefault();
                     p.clearColour = true;
                     p.backdrop = Backdrop::None;
                     p.backdropReplace = p.backdropLinear = false;
                 })},
        PlanCase{"userPicture", [](FrameInputs& in) { in.userPicture = true; }, false,
                 Expect([](FramePlan& p) {
                     p = CheapDefault();
                     p.clearColour = true;
                     p.backdrop = Backdrop::UserPicture;
                     p.backdropReplace = p.backdropLinear = false;
                 })},
        PlanCase{"depthClearedByCaller", [](FrameInputs& in) { in.depthClearedByCaller = true; }, false,
                 Expect([](FramePlan& p) {
                     p = CheapDefault();
                     p.clearDepth = false;
                 })},
        // A portrait screen sees past the picture's top and bottom, where
        // its mirrored rows stand: still covered, no colour clear.
        PlanCase{"portrait",
                 [](FrameInputs& in) {
                     in.screenW = 720;
                     in.screenH = 1280;
                 },
                 false, Expect([](FramePlan& p) { p = CheapDefault(); })},
        // The picture shown smaller than it is needs its mipmaps; its size
        // not known yet: the mipmaps too.
        PlanCase{"minified",
                 [](FrameInputs& in) {
                     in.screenW = 320;
                     in.screenH = 180;
                 },
                 false, Expect([](FramePlan& p) {
                     p = CheapDefault();
                     p.backdropLinear = false;
                 })},
        PlanCase{"sizeUnknown", [](FrameInputs& in) { in.backgroundW = in.backgroundH = 0; }, false,
                 Expect([](FramePlan& p) {
                     p = CheapDefault();
                     p.backdropLinear = false;
                 })}),
    [](const ::testing::TestParamInfo<PlanCase>& info) { return std::string(info.param.name); });

// Each option turned off alone changes its own choice and no other.
TEST(FramePlan, EachOptionChangesOnlyItsOwnChoice) {
    struct OptionCase {
        const char* name;
        bool FrameOptions::*option;
        std::function<void(FramePlan&)> change;
    };
    const OptionCase cases[] = {
        {"skipCoveredColourClear", &FrameOptions::skipCoveredColourClear,
         [](FramePlan& p) { p.clearColour = true; }},
        {"backdropFirst", &FrameOptions::backdropFirst,
         [](FramePlan& p) { p.backdrop = Backdrop::BuiltInAfter; }},
        {"replaceWhenWhite", &FrameOptions::replaceWhenWhite,
         [](FramePlan& p) {
             p.backdrop = Backdrop::BuiltInAfter;
             p.backdropReplace = p.laterFishUnlit = false;
         }},
        // Fog at density 0 leaves every colour as it is, but under fog nothing is replaced.
        {"fogOffInClearWater", &FrameOptions::fogOffInClearWater,
         [](FramePlan& p) {
             p.fog = true;
             p.backdrop = Backdrop::BuiltInAfter;
             p.backdropReplace = p.laterFishUnlit = false;
         }},
        {"batchFish", &FrameOptions::batchFish, [](FramePlan& p) { p.fishBatched = false; }},
        {"linearWhenFullSize", &FrameOptions::linearWhenFullSize,
         [](FramePlan& p) { p.backdropLinear = false; }},
    };
    for (const OptionCase& c : cases) {
        FrameOptions options;
        options.*c.option = false;
        FramePlan expected = CheapDefault();
        c.change(expected);
        const FramePlan plan = PlanFrame(DefaultTank(), options);
        EXPECT_TRUE(plan == expected)
            << c.name << "\n got      " << Describe(plan) << "\n expected " << Describe(expected);
    }
}

// The fish pass skips a fish by the plan's view volume: it must be the one
// GL's own frustum and look-at make, for both screen shapes and eyes at
// either end of the sweep.
TEST(FramePlan, ViewVolumeIsTheOneGlMakes) {
    OffscreenContext context(16, 16);
    ASSERT_TRUE(context.ok());
    struct View {
        int w, h;
        float eyeX, eyeZ;
    };
    for (const View v :
         {View{1920, 1080, 0, -8}, View{1280, 720, 35.03f, -3}, View{720, 1280, -35.03f, -23}}) {
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        if (v.w > v.h)
            glFrustum(-0.4 * v.w / v.h, 0.4 * v.w / v.h, -0.4, 0.4, 1, 1000);
        else
            glFrustum(-0.4, 0.4, -0.4 * v.h / v.w, 0.4 * v.h / v.w, 1, 1000);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        gluLookAt(v.eyeX, 0, v.eyeZ, 0, 0, kLookAtZ, 0, 1, 0);
        float modelview[16], projection[16];
        glGetFloatv(GL_MODELVIEW_MATRIX, modelview);
        glGetFloatv(GL_PROJECTION_MATRIX, projection);
        double ours[16];
        ClipFromWorld(v.w, v.h, v.eyeX, v.eyeZ, kLookAtZ, ours);
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r) {
                double gl = 0;
                for (int k = 0; k < 4; ++k)
                    gl += static_cast<double>(projection[k * 4 + r]) * modelview[c * 4 + k];
                EXPECT_NEAR(ours[c * 4 + r], gl, 1e-4 * (1 + std::fabs(gl)))
                    << v.w << "x" << v.h << " eye " << v.eyeX << "," << v.eyeZ << " element " << c << ","
                    << r;
            }
    }
}
