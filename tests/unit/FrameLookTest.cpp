// Whole frames with the built-in picture, looked at where a viewer would
// notice a fault: the overlay text must keep one legible colour whatever
// state the frame before left behind, and the background must reach both
// edges of the screen at the ends of the camera sweep.
#include "DrawFrameSupport.h"
#include "TestFiles.h"

#include <GL/gl.h>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kWidth = 480, kHeight = 270; // the shape of a 1920 x 1080 screen

class FrameLookTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProgramSettings();
        context = std::make_unique<OffscreenContext>(kWidth, kHeight);
        ASSERT_TRUE(context->ok());
        scene = std::make_unique<AquariumScene>();
        scene->screenWidth = kWidth;
        scene->screenHeight = kHeight;
        scene->particles.SetColored(false);
        scene->SetInitialGlState();
        scene->BuildOutlineFont();
        scene->LoadBackgroundTexture();
        scene->SetUpFog();
        scene->flakeDropCounter = 1; // no flake in the first 500 frames
        scene->overlayFrames = 0;    // shown from the first frame, as after start-up
    }
    void TearDown() override {
        scene.reset();
        context.reset();
        ResetProgramSettings();
    }

    std::vector<std::uint8_t> Frame() {
        scene->DrawFrame();
        return context->Pixels();
    }

    ScratchDirectory scratch;
    std::unique_ptr<OffscreenContext> context;
    std::unique_ptr<AquariumScene> scene;
};

struct Colour {
    double r = 0, g = 0, b = 0;
    double Luma() const { return 0.3 * r + 0.59 * g + 0.11 * b; }
};

Colour MeanOver(const std::vector<std::uint8_t>& pixels, const std::vector<size_t>& where) {
    Colour c;
    for (size_t i : where) {
        c.r += pixels[i * 4] / double(where.size());
        c.g += pixels[i * 4 + 1] / double(where.size());
        c.b += pixels[i * 4 + 2] / double(where.size());
    }
    return c;
}

int Difference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b, size_t i) {
    return std::abs(a[i * 4] - b[i * 4]) + std::abs(a[i * 4 + 1] - b[i * 4 + 1]) +
           std::abs(a[i * 4 + 2] - b[i * 4 + 2]);
}

} // namespace

// Frame 1 still has the start-up's fog on; later frames inherit an unlit
// colour (here set as a food flake would leave it) and a bound texture from
// the frame before. The camera stands still
// so the letters cover the same pixels in every frame.
TEST_F(FrameLookTest, OverlayTextHasOneLegibleColourInEveryFrame) {
    AquariumSettings.CHECK_VIEWS = 0;
    CurrentViewLeftRight = 3500;
    CurrentViewNearFar = 500;
    const auto first = Frame();
    for (int frame = 2; frame < 50; ++frame)
        scene->DrawFrame();
    glColor3f(0.1f, 0.1f, 0.3f); // as a food flake leaves it
    const auto fiftieth = Frame();
    scene->overlayVisible = false; // F1 off: the water alone
    const auto water = Frame();
    scene->overlayVisible = true; // F1 on again
    glColor3f(1.0f, 0.3f, 0.2f);
    const auto shownAgain = Frame();

    std::vector<size_t> letters;
    for (size_t i = 0; i < size_t(kWidth) * kHeight; ++i)
        if (Difference(first, water, i) > 60 || Difference(fiftieth, water, i) > 60 ||
            Difference(shownAgain, water, i) > 60)
            letters.push_back(i);
    ASSERT_GT(letters.size(), 200u) << "the overlay drew no letters";

    const Colour a = MeanOver(first, letters), b = MeanOver(fiftieth, letters),
                 c = MeanOver(shownAgain, letters);
    for (const Colour* other : {&b, &c}) {
        EXPECT_NEAR(other->r, a.r, 2.0);
        EXPECT_NEAR(other->g, a.g, 2.0);
        EXPECT_NEAR(other->b, a.b, 2.0);
    }
    EXPECT_GT(a.Luma() - MeanOver(water, letters).Luma(), 100.0)
        << "the letters do not stand out from the water";
}

// The sweep turns just past x = +-35 while the camera is at its nearest
// (zoom 0), where the picture is seen widest.
TEST_F(FrameLookTest, SweepEndsShowThePictureAtBothScreenEdges) {
    scene->overlayVisible = false;
    for (float end : {35.0f, -35.0f}) {
        scene->cameraX = end - (end > 0 ? 0.01f : -0.01f);
        scene->cameraXRising = end > 0;
        scene->cameraZoom = -0.01f;
        scene->cameraZoomRising = true;
        const auto pixels = Frame();
        int clearPixels = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x : {0, kWidth - 1}) {
                const std::uint8_t* p = &pixels[(size_t(y) * kWidth + x) * 4];
                clearPixels += p[0] == 255 && p[1] == 255 && p[2] == 255;
            }
        EXPECT_EQ(clearPixels, 0) << "camera x " << scene->cameraX;
    }
}

// Screens of every shape from 9:21 to 32:9, the camera at the ends and the
// middle of both sweeps: the picture (or its mirror image) reaches every
// edge. The buffer is painted a colour no frame uses before each frame, so
// a frame that skips its clear where the picture does not cover the screen
// shows too. Rows at the top and the bottom must show the picture, not one
// flat colour.
TEST(FrameShapeTest, PictureReachesEveryEdgeAtEveryAspectRatio) {
    ScratchDirectory scratch;
    ResetProgramSettings();
    AquariumSettings.CHECK_VIEWS = 0;
    constexpr int kSide = 320;
    OffscreenContext context(kSide, kSide);
    ASSERT_TRUE(context.ok());
    AquariumScene scene;
    scene.particles.SetColored(false);
    scene.SetInitialGlState();
    ASSERT_TRUE(scene.LoadBackgroundTexture());
    scene.SetUpFog();
    scene.overlayVisible = false;
    scene.flakeDropCounter = 1;
    const struct {
        int w, h;
    } shapes[] = {{9, 21}, {300, 500}, {700, 1080}, {9, 16}, {3, 4},
                  {1, 1},  {4, 3},     {16, 9},     {21, 9}, {32, 9}};
    for (const auto& shape : shapes) {
        const double scale = double{kSide} / std::max(shape.w, shape.h);
        const int w = std::max(1, int(shape.w * scale)), h = std::max(1, int(shape.h * scale));
        scene.screenWidth = w;
        scene.screenHeight = h;
        for (int leftRight : {0, 3500, 7000})
            for (int nearFar : {0, 2000}) {
                CurrentViewLeftRight = leftRight;
                CurrentViewNearFar = nearFar;
                glClearColor(1, 0, 1, 1);
                glClear(GL_COLOR_BUFFER_BIT);
                glClearColor(1, 1, 1, 0.5f); // the scene's own
                scene.DrawFrame();
                const auto& pixels = context.Pixels();
                const auto at = [&](int x, int y) { return &pixels[(size_t(y) * kSide + x) * 4]; };
                const auto flat = [](const std::uint8_t* p, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
                    return p[0] == r && p[1] == g && p[2] == b;
                };
                int unpainted = 0;
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x)
                        unpainted += (y < 2 || y >= h - 2 || x < 2 || x >= w - 2) &&
                                     (flat(at(x, y), 255, 0, 255) || flat(at(x, y), 255, 255, 255));
                EXPECT_EQ(unpainted, 0) << w << "x" << h << " view " << leftRight << "," << nearFar;
                for (int y : {0, h - 1}) {
                    int differing = 0;
                    for (int x = 1; x < w; ++x)
                        differing += !flat(at(x, y), at(0, y)[0], at(0, y)[1], at(0, y)[2]);
                    EXPECT_GT(differing, 0) << w << "x" << h << " row " << y << " is one colour";
                }
            }
    }
    scene.Shutdown();
    ResetProgramSettings();
}
