// The outline font's glyph lists and the overlay's frame counting, drawn
// headless in OSMesa.
#include "platform/headless/OffscreenContext.h"
#include "view/AquariumScene.h"

#include <GL/gl.h>
#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

constexpr int kWidth = 400, kHeight = 200;

struct PixelBox {
    int count = 0, left = kWidth, right = -1, bottom = kHeight, top = -1;
};

class OverlayTextTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        context = std::make_unique<OffscreenContext>(kWidth, kHeight);
        ASSERT_TRUE(context->ok());
        scene = std::make_unique<AquariumScene>();
        scene->BuildOutlineFont();
    }
    static void TearDownTestSuite() {
        scene.reset();
        context.reset();
    }

    void SetUp() override {
        ASSERT_TRUE(context->MakeCurrent());
        glDisable(GL_TEXTURE_2D);
        glDisable(GL_LIGHTING);
        glDisable(GL_DEPTH_TEST);
        glColor3f(1, 1, 1);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    // One model unit = 100 pixels, origin 20 pixels in from the bottom left.
    static void UnitsToPixels() {
        glViewport(0, 0, kWidth, kHeight);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-0.2, kWidth / 100.0 - 0.2, -0.2, kHeight / 100.0 - 0.2, -10, 10);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
    }

    // The camera of a frame: the frustum from the screen size, eye at x = 0.
    static void FrameCamera() {
        glViewport(0, 0, kWidth, kHeight);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        const double aspect = double(kWidth) / kHeight;
        glFrustum(-0.4 * aspect, 0.4 * aspect, -0.4, 0.4, 1, 1000);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glTranslatef(0, 0, 8); // the eye at z = -8 looking down -z
    }

    // Pixels whose red channel is lit, and their bounding box.
    static PixelBox LitPixels() {
        glFinish();
        PixelBox box;
        const auto& pixels = context->Pixels();
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (pixels[(size_t(y) * kWidth + x) * 4] > 128) {
                    ++box.count;
                    box.left = std::min(box.left, x), box.right = std::max(box.right, x);
                    box.bottom = std::min(box.bottom, y), box.top = std::max(box.top, y);
                }
        return box;
    }

    static float ModelviewX() {
        GLfloat m[16];
        glGetFloatv(GL_MODELVIEW_MATRIX, m);
        return m[12];
    }

    static std::unique_ptr<OffscreenContext> context;
    static std::unique_ptr<AquariumScene> scene;
};
std::unique_ptr<OffscreenContext> OverlayTextTest::context;
std::unique_ptr<AquariumScene> OverlayTextTest::scene;

TEST_F(OverlayTextTest, GlyphsAreOneEmHighAndAdvanceTheOrigin) {
    ASSERT_NE(scene->FontListBase(), 0u);
    UnitsToPixels();
    scene->DrawOverlayText("H");
    const float advanceH = ModelviewX();
    const PixelBox h = LitPixels();
    // A capital stands about 0.73 em tall on the baseline (y = 20 px).
    EXPECT_NEAR(h.bottom, 20, 1);
    EXPECT_NEAR(h.top - h.bottom + 1, 73, 3);
    EXPECT_GT(advanceH, 0.6f);
    EXPECT_LT(advanceH, 1.0f);

    // Each list advances by its own glyph, so the second H starts one advance on.
    glLoadIdentity();
    scene->DrawOverlayText("%s%c", "H", 'H');
    EXPECT_FLOAT_EQ(ModelviewX(), 2 * advanceH);
    const PixelBox hh = LitPixels();
    EXPECT_NEAR(hh.right - h.right, advanceH * 100, 1);
}

TEST_F(OverlayTextTest, EmptyCodesAndNullFormatDrawNothing) {
    UnitsToPixels();
    for (const char* text : {"\xff", "\x01\x7f", "\xff\xff\xff", ""}) {
        SCOPED_TRACE(testing::Message() << "text of " << strlen(text) << " bytes");
        glLoadIdentity();
        scene->DrawOverlayText(text);
        EXPECT_EQ(LitPixels().count, 0);
        EXPECT_EQ(ModelviewX(), 0.0f);
    }
    scene->DrawOverlayText(nullptr);
    EXPECT_EQ(LitPixels().count, 0);

    // Codes above 127 are Windows-1252 characters: e acute and the euro sign.
    scene->DrawOverlayText("\xe9\x80");
    EXPECT_GT(LitPixels().count, 100);
}

// Glyphs carry no texture coordinates of their own: the whole text samples
// the bound texture at the current coordinate, like any untextured geometry.
TEST_F(OverlayTextTest, TextSamplesTheTextureAtTheCurrentCoordinate) {
    const unsigned char texels[8] = {255, 0, 0, 255, 0, 255, 0, 255}; // red | green
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 2, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels);
    glEnable(GL_TEXTURE_2D);
    UnitsToPixels();
    glTexCoord2f(0.25f, 0.5f);
    scene->DrawOverlayText("WMW");
    glFinish();

    int red = 0, green = 0;
    const auto& pixels = context->Pixels();
    for (size_t i = 0; i < pixels.size(); i += 4)
        red += pixels[i] > 128, green += pixels[i + 1] > 128;
    EXPECT_GT(red, 1000);
    EXPECT_EQ(green, 0);

    // The next text samples the same texel: the coordinate is left as it was.
    GLfloat coordinate[4];
    glGetFloatv(GL_CURRENT_TEXTURE_COORDS, coordinate);
    EXPECT_EQ(coordinate[0], 0.25f);
    EXPECT_EQ(coordinate[1], 0.5f);

    GLfloat m[16];
    glGetFloatv(GL_TEXTURE_MATRIX, m);
    EXPECT_EQ(m[0], 1.0f);
    EXPECT_EQ(m[12], 0.0f);
    GLint mode = 0;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    EXPECT_EQ(mode, GL_MODELVIEW);
    glDisable(GL_TEXTURE_2D);
    glDeleteTextures(1, &texture);
}

// Runs DrawOverlay for a number of frames; returns on how many the text was drawn.
int RunFrames(AquariumScene& scene, int frames) {
    int shown = 0;
    for (int i = 0; i < frames; ++i) {
        scene.DrawOverlay();
        shown += scene.overlayVisible;
    }
    return shown;
}

TEST_F(OverlayTextTest, OverlayShowsForOneHundredFrames) {
    AquariumScene& s = *scene;
    FrameCamera();
    s.overlayVisible = true;
    scene->overlayFrames = 0;
    EXPECT_EQ(RunFrames(s, 99), 99);

    // Frame 100 still draws the four lines in front of the camera.
    glClear(GL_COLOR_BUFFER_BIT);
    s.DrawOverlay();
    EXPECT_TRUE(s.overlayVisible);
    const PixelBox lines = LitPixels();
    EXPECT_GT(lines.count, 200);

    // Frame 101 hides it and starts the count again.
    glClear(GL_COLOR_BUFFER_BIT);
    s.DrawOverlay();
    EXPECT_FALSE(s.overlayVisible);
    EXPECT_EQ(scene->overlayFrames, 0);
    EXPECT_EQ(LitPixels().count, 0);

    // Hidden, the count stands still; F1 then shows it for a full 100 frames.
    EXPECT_EQ(RunFrames(s, 30), 0);
    s.overlayVisible = true;
    EXPECT_EQ(RunFrames(s, 150), 100);
}

TEST_F(OverlayTextTest, ShowingAgainLastsWhatWasLeftOfTheHundred) {
    AquariumScene& s = *scene;
    FrameCamera();
    s.overlayVisible = true;
    scene->overlayFrames = 0;
    EXPECT_EQ(RunFrames(s, 40), 40);
    s.overlayVisible = false; // F1
    EXPECT_EQ(RunFrames(s, 25), 0);
    EXPECT_EQ(scene->overlayFrames, 40);
    s.overlayVisible = true; // F1 again
    EXPECT_EQ(RunFrames(s, 60), 60);
    s.DrawOverlay();
    EXPECT_FALSE(s.overlayVisible);
}

} // namespace
