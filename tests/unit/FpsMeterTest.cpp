#include "view/FpsMeter.h"
#include "platform/headless/OffscreenContext.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

namespace {

// The figures: frames and CPU time per second of wall time, shown once the
// first whole second is measured and then once a second.
TEST(FpsMeterTest, MeasuresFramesAndLoadOverEachSecond) {
    FpsMeter meter;
    EXPECT_EQ(meter.FpsLine(), "FPS: -");
    EXPECT_EQ(meter.LoadLine(), "Load: -");
    // 50 frames 20 ms apart, each costing 7.4 ms of CPU time.
    for (int frame = 0; frame <= 50; ++frame)
        meter.CountFrame(5000000 + frame * 20000, 100 + frame * 7400);
    EXPECT_EQ(meter.FpsLine(), "FPS: 50.0");
    EXPECT_EQ(meter.LoadLine(), "Load: 37%");
    // A slow second: 8 frames 125 ms apart, two threads busy all the time.
    for (int frame = 1; frame <= 8; ++frame)
        meter.CountFrame(6000000 + frame * 125000, 370100 + frame * 250000);
    EXPECT_EQ(meter.FpsLine(), "FPS: 8.0");
    EXPECT_EQ(meter.LoadLine(), "Load: 200%");
    // Half a second later the figures have not changed yet.
    meter.CountFrame(7500000, 2400100);
    EXPECT_EQ(meter.FpsLine(), "FPS: 8.0");
    EXPECT_EQ(meter.LoadLine(), "Load: 200%");
}

// Drawn over a finished frame: only the lower left corner changes, and the
// GL state the scene relies on is as it was.
TEST(FpsMeterTest, DrawsInTheCornerAndLeavesTheStateAsItWas) {
    OffscreenContext context(320, 240);
    ASSERT_TRUE(context.ok());
    glClearColor(0.0f, 0.2f, 0.4f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_FOG);
    glEnable(GL_LIGHTING);
    glColor3f(0.25f, 0.5f, 0.75f);
    glMatrixMode(GL_MODELVIEW);
    glTranslatef(1.0f, 2.0f, 3.0f);
    glFinish();
    const std::vector<std::uint8_t> before = context.Pixels();

    FpsMeter meter;
    meter.DrawOver(context.width(), context.height());
    glFinish();
    const std::vector<std::uint8_t>& after = context.Pixels();
    int changed = 0;
    for (int y = 0; y < context.height(); ++y)
        for (int x = 0; x < context.width(); ++x) {
            const size_t at = (static_cast<size_t>(y) * context.width() + x) * 4;
            if (before[at] == after[at] && before[at + 1] == after[at + 1] && before[at + 2] == after[at + 2])
                continue;
            ++changed;
            EXPECT_LT(x, context.width() / 2) << "at " << x << "," << y;
            EXPECT_LT(y, context.height() / 4) << "at " << x << "," << y; // bottom row first
        }
    EXPECT_GT(changed, 20) << "no text was drawn";

    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_TRUE(glIsEnabled(GL_FOG));
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    GLfloat colour[4];
    glGetFloatv(GL_CURRENT_COLOR, colour);
    EXPECT_FLOAT_EQ(colour[1], 0.5f);
    GLint mode = 0;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    EXPECT_EQ(mode, GL_MODELVIEW);
    GLfloat matrix[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, matrix);
    EXPECT_FLOAT_EQ(matrix[13], 2.0f);
    GLint depth = 0;
    glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &depth);
    EXPECT_EQ(depth, 1);
}

} // namespace
