// Food flakes: the random motion of Reset in draw order, the compiled disc,
// drawing and sinking, the bottom, eating and nudging.
#include <cmath>
#include <cstdint>

#include "BubbleTestSupport.h"
#include "effects/CFoodFlake.h"
#include "platform/Random.h"

namespace {

// A count of 0 from DrawFlake has to mean that Draw emitted nothing, so the view must not clip a
// flake: the tests place it at z -50 and let it sink to y -40, both well inside the 100 units on
// each side.
class Flakes : public GLFixture {
protected:
    void SetUp() override {
        GLFixture::SetUp();
        // Wide enough that a flake anywhere in the tank is inside the view.
        glMatrixMode(GL_PROJECTION);
        glOrtho(-100, 100, -100, 100, -100, 100);
        glMatrixMode(GL_MODELVIEW);
    }

    // Draws the flake as the frame does and tells how many polygons it emitted.
    int DrawFlake(CFoodFlake& flake) {
        int polygons = 0;
        CaptureVertices(
            [&] {
                // Restoring the matrix keeps a transform left by one Draw from shifting the next
                // one in the same test.
                glPushMatrix();
                flake.Draw();
                glPopMatrix();
            },
            &polygons);
        return polygons;
    }
};

} // namespace

TEST_F(Flakes, ResetDrawsItsMotionInOrder) {
    CFoodFlake flake(ProcessRandom());
    // Any height but 0 will do, so that the 0 expected below must come from Reset.
    flake.position[1] = 7;
    ResetRand();
    flake.Reset();
    // (41 - 18467), (6334 - 26500), (19169 - 15724), (11478 - 29358) + (26962 - 24464), 5705 % 10.
    EXPECT_FLOAT_EQ(flake.offset[0], -0.776021f);
    EXPECT_EQ(flake.offset[1], 1.0f);
    EXPECT_FLOAT_EQ(flake.offset[2], -0.2338658f);
    // Worked through: 19169 - 15724 = 3445, and 3445 / 32767 * 180 = 18.9245.
    EXPECT_FLOAT_EQ(flake.tilt, 18.924528f);
    EXPECT_FLOAT_EQ(flake.spin, -84.49843f);
    EXPECT_FLOAT_EQ(flake.sinkSpeed, 0.0075f);
    EXPECT_EQ(flake.alive, 1.0f);
    EXPECT_EQ(flake.position[1], 0.0f);
    ResetRand();
    for (int i = 0; i < 11; ++i)
        Rand();
    // One draw more or fewer in Reset would leave another state here and shift every number drawn
    // later.
    const std::uint32_t afterEleven = RandState;
    ResetRand();
    flake.Reset();
    EXPECT_EQ(RandState, afterEleven) << "eleven draws, no more";
}

TEST_F(Flakes, TheDiscIsACompiledFanOf500Vertices) {
    CFoodFlake flake(ProcessRandom());
    flake.Reset();
    ASSERT_TRUE(glIsList(flake.discList.Base()));
    // Switched off first, so that finding it on at the end shows that the list itself enables it.
    glDisable(GL_TEXTURE_2D);
    // The 200 unit wide view of SetUp would shrink the radius of 0.15 a hundredfold.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    int polygons = 0;
    const std::vector<FedVertex> vertices =
        CaptureVertices([&] { glCallList(flake.discList.Base()); }, &polygons);
    // A fan of n vertices makes n - 2 triangles, here 500 - 2.
    EXPECT_EQ(polygons, 498);
    for (const FedVertex& v : vertices) {
        // Every corner is on the rim: the fan has no vertex at its centre.
        ASSERT_NEAR(std::hypot(v.x, v.y), 0.15f, 1e-4);
        ASSERT_NEAR(v.r, 243 / 255.0f, 1e-3);
        ASSERT_NEAR(v.g, 225 / 255.0f, 1e-3);
        ASSERT_NEAR(v.b, 159 / 255.0f, 1e-3);
    }
    GLfloat colour[4];
    glGetFloatv(GL_CURRENT_COLOR, colour);
    EXPECT_EQ(colour[2], 1.0f) << "white after the disc";
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));

    // A new drop keeps the disc it compiled.
    const GLuint first = flake.discList.Base();
    flake.Reset();
    EXPECT_EQ(flake.discList.Base(), first);
    EXPECT_TRUE(glIsList(first));
}

TEST_F(Flakes, DrawRecordsThePositionThenSinksAndTumbles) {
    CFoodFlake flake(ProcessRandom());
    flake.Spawn(4, 5, -50);
    flake.SetActive(true);
    EXPECT_EQ(flake.origin[0], 4);
    EXPECT_EQ(flake.origin[2], -50);
    const float x = flake.offset[0], tilt = flake.tilt, spin = flake.spin, sink = flake.sinkSpeed;
    EXPECT_GT(DrawFlake(flake), 0);
    EXPECT_FLOAT_EQ(flake.position[0], 4 + x);
    // The recorded height uses the offset from before this frame's sinking, less 0.2: 5 + 1 - 0.2
    // = 5.8.
    EXPECT_FLOAT_EQ(flake.position[1], 5 + 0.8f);
    EXPECT_FLOAT_EQ(flake.offset[1], 1 - sink);
    EXPECT_NEAR(flake.offset[0], x, 0.0021);
    EXPECT_FLOAT_EQ(flake.tilt, tilt + 0.4f);
    EXPECT_FLOAT_EQ(flake.spin, spin + 2);

    flake.Nudge(0.5f, -0.25f, 0);
    const float nudgedX = flake.offset[0], nudgedY = flake.offset[1];
    DrawFlake(flake);
    EXPECT_FLOAT_EQ(flake.position[0], 4 + nudgedX);
    EXPECT_FLOAT_EQ(flake.position[1], 5 + nudgedY - 0.2f);
}

TEST_F(Flakes, AtTheBottomItIsDrawnOnceMoreThenFreed) {
    CFoodFlake flake(ProcessRandom());
    flake.Spawn(0, 0, -50);
    flake.SetActive(true);
    // One step crosses the bottom: -39.998 - 0.005 = -40.003, which the second draw sets back to
    // -40.
    flake.offset[1] = -39.998f;
    flake.sinkSpeed = 0.005f;

    EXPECT_GT(DrawFlake(flake), 0); // sinks below the bottom
    EXPECT_EQ(flake.alive, 1);
    EXPECT_GT(DrawFlake(flake), 0) << "still drawn on the frame it lies at the bottom";
    EXPECT_EQ(flake.offset[1], -40);
    EXPECT_EQ(flake.alive, 0);
    EXPECT_TRUE(flake.IsActive());
    const float lastY = flake.position[1];
    // With alive at 0, Draw emits nothing, records no position and clears the active flag.
    EXPECT_EQ(DrawFlake(flake), 0);
    EXPECT_FALSE(flake.IsActive());
    EXPECT_EQ(flake.position[1], lastY);
}

TEST_F(Flakes, AnEatenFlakeIsNotDrawnAgain) {
    CFoodFlake flake(ProcessRandom());
    flake.Spawn(0, 0, -50);
    flake.SetActive(true);
    EXPECT_GT(DrawFlake(flake), 0);
    // Unlike a flake at the bottom, an eaten one gets no last drawing: the next Draw only
    // deactivates it.
    flake.Expire();
    EXPECT_EQ(DrawFlake(flake), 0);
    EXPECT_FALSE(flake.IsActive());
}
