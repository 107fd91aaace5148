// The bubble stream: creation values in draw order, the rebirth band and its
// draws, the drawn quads, the per-frame count and the start-up warm-up.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>

#include "BubbleTestSupport.h"
#include "platform/Random.h"
#include "view/AquariumScene.h"

namespace {

// Checks the bubble emitter against exact numbers by restarting the shared random generator, so
// that a particle's values can be traced to known draws. Create fills the pool, Update moves
// particles one step or gives them new values, Draw advances the particles it draws as jittered
// quads, and Advance takes the same steps without quads. A test that follows the draws of a later
// step calls ResetRand after Create, because Create uses up draws too. The last test goes through
// the scene's own set-up, where the setting counts the bubbles left out.
class Bubbles : public GLFixture {
protected:
    // One particle, at rest unless a test moves it.
    Particle Still(float y) {
        // Velocity, acceleration and fade start at zero, so an update neither moves the particle
        // nor shortens its life.
        Particle p{};
        p.y = y;
        p.life = 200;
        p.size = 0.5f;
        return p;
    }
};

} // namespace

TEST_F(Bubbles, CreateDrawsInOrderFromAFreshGenerator) {
    CBubbleEmitter emitter(ProcessRandom());
    ResetRand();
    ASSERT_TRUE(emitter.Create(1000));
    EXPECT_EQ(emitter.count, 1000);
    const Particle& p = emitter.pool[0];
    // Draws 41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962,
    // 24464, 5705, 28145.
    EXPECT_FLOAT_EQ(p.x, 0.025f);
    EXPECT_FLOAT_EQ(p.y, -0.96f);
    EXPECT_FLOAT_EQ(p.z, 0.02f);
    EXPECT_FLOAT_EQ(p.vx, 0.051317f); // (8500 - 1169) * 7e-6
    EXPECT_FLOAT_EQ(p.vy, 0.094136f);
    EXPECT_FLOAT_EQ(p.vz, 0.002478f);
    EXPECT_EQ(p.ax, 0);
    // Compared bit by bit, since EXPECT_FLOAT_EQ also accepts close neighbours. The value is about
    // 0.000833, one step below the float nearest to 1/1200.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(p.ay), 0x3A5A740Du);
    EXPECT_EQ(p.az, 0);
    EXPECT_EQ(p.life, 200);
    EXPECT_FLOAT_EQ(p.size, 0.9f);
    EXPECT_FLOAT_EQ(p.fade, 0.6f);
    EXPECT_EQ(p.r, 239);
    EXPECT_EQ(p.g, 95);
    EXPECT_EQ(p.b, 95);
    // The second particle starts with the 13th draw (23281 % 9 = 7).
    EXPECT_FLOAT_EQ(emitter.pool[1].x, 0.035f);

    EXPECT_TRUE(emitter.spriteTexture.Held());
    for (const char* leftover : {"Particle1.ad", "Particle1.bmp"})
        EXPECT_FALSE(std::filesystem::exists(GetStorageDirectory() + leftover)) << leftover;
}

TEST_F(Bubbles, AParticleIsRebornOnlyOutsideItsBandOrWhenItsLifeRunsOut) {
    struct Case {
        float y, life, fade;
        bool reborn;
    } cases[] = {
        {-24.99f, 200, 0, false}, {-25, 200, 0, true},   {-40, 200, 0, true},    {129.99f, 200, 0, false},
        {130, 200, 0, true},      {0, 0.5f, 0.5f, true}, {0, 0.6f, 0.5f, false},
    };
    CBubbleEmitter emitter(ProcessRandom());
    ASSERT_TRUE(emitter.Create(1));
    for (const Case& c : cases) {
        Particle& p = emitter.pool[0];
        p = Still(c.y);
        p.life = c.life;
        p.fade = c.fade;
        ResetRand();
        emitter.Update();
        if (!c.reborn) {
            EXPECT_EQ(p.y, c.y) << c.y;
            // An untouched state shows that a surviving particle takes no draws, so it cannot
            // shift the values of the particles after it.
            EXPECT_EQ(RandState, 1u) << c.y;
            continue;
        }
        // Rebirth draws 41, 18467, 6334, 26500, 19169, 15724, 11478, 29358,
        // 26962, 24464, 5705: z, vy and vz from other ranges than Create.
        EXPECT_FLOAT_EQ(p.x, 0.025f) << c.y;
        // Exactly the starting height: the new velocity is not applied in the step that brings the
        // particle back.
        EXPECT_FLOAT_EQ(p.y, -0.96f);
        EXPECT_FLOAT_EQ(p.z, 0.006334f);
        EXPECT_FLOAT_EQ(p.vx, 0.051317f);
        // Three times the 0.094136 that Create makes of the same draw, 15724.
        EXPECT_FLOAT_EQ(p.vy, 0.282408f);
        EXPECT_FLOAT_EQ(p.vz, 0.011478f);
        EXPECT_EQ(std::bit_cast<std::uint32_t>(p.ay), 0x3A5A740Du);
        EXPECT_EQ(p.life, 200);
        EXPECT_FLOAT_EQ(p.fade, 0.4f);
        // Rebirth takes no draw for the size, so the colours come one draw earlier than in Create:
        // 24464 gives 239 here in green, there in red.
        EXPECT_EQ(p.r, 187);
        EXPECT_EQ(p.g, 239);
        EXPECT_EQ(p.b, 95);
        EXPECT_EQ(p.size, 0.5f) << "the size stays";
    }
}

// The position moves by the old velocity and only then does vy grow: y becomes 0.2, not 0.21. The
// large ax and az would show at once in vx and vz if they were applied.
TEST_F(Bubbles, UpdateRisesWithOnlyTheUpwardAcceleration) {
    CBubbleEmitter emitter(ProcessRandom());
    ASSERT_TRUE(emitter.Create(1));
    Particle& p = emitter.pool[0];
    p = Still(0);
    p.vx = 0.1f, p.vy = 0.2f, p.vz = 0.3f;
    p.ax = 5, p.ay = 0.01f, p.az = 5;
    p.fade = 1;
    emitter.Update();
    EXPECT_FLOAT_EQ(p.x, 0.1f);
    EXPECT_FLOAT_EQ(p.y, 0.2f);
    EXPECT_FLOAT_EQ(p.z, 0.3f);
    EXPECT_FLOAT_EQ(p.vx, 0.1f);
    EXPECT_FLOAT_EQ(p.vy, 0.21f);
    EXPECT_FLOAT_EQ(p.vz, 0.3f);
    EXPECT_EQ(p.life, 199);
}

TEST_F(Bubbles, DrawEmitsOneJitteredQuadPerParticle) {
    for (bool colored : {true, false}) {
        CBubbleEmitter emitter(ProcessRandom());
        ASSERT_TRUE(emitter.Create(1));
        emitter.SetColored(colored);
        Particle& p = emitter.pool[0];
        p = Still(0.2f);
        p.x = 0.1f, p.z = 0.05f, p.size = 0.1f;
        p.r = 200, p.g = 100, p.b = 50;
        // Without colouring the quad takes whatever colour is current, so a known grey is set; the
        // coloured pass before it ended in white.
        glColor3f(0.5f, 0.5f, 0.5f);
        ResetRand(); // jitter 41 % 20 and 18467 % 20: +0.01 in x, +0.07 in z
        const std::vector<FedVertex> vertices = CaptureVertices([&] { emitter.Draw(1); });

        // Corner (texture s, t) -> position.
        const struct {
            // The size is half an edge: x is 0.1 + 0.01 jitter, plus or minus 0.1, giving 0.01 and
            // 0.21; y is 0.2 plus or minus 0.1; z is 0.05 + 0.07 = 0.12. Texture s runs along y
            // and t along x.
            float s, t, x, y;
        } corners[] = {{0, 0, 0.01f, 0.1f}, {1, 0, 0.01f, 0.3f}, {1, 1, 0.21f, 0.3f}, {0, 1, 0.21f, 0.1f}};
        // OpenGL may split a quad into triangles, so corners can come more than once and are found
        // by their texture coordinates, not by position in the list.
        ASSERT_GE(vertices.size(), 4u);
        for (const auto& c : corners) {
            bool found = false;
            for (const FedVertex& v : vertices) {
                if (v.s == c.s && v.t == c.t) {
                    found = true;
                    EXPECT_NEAR(v.x, c.x, 1e-4) << c.s << c.t;
                    EXPECT_NEAR(v.y, c.y, 1e-4) << c.s << c.t;
                    EXPECT_NEAR(v.z, 0.12f, 1e-4);
                }
            }
            EXPECT_TRUE(found) << "corner " << c.s << ", " << c.t;
        }
        for (const FedVertex& v : vertices) {
            EXPECT_NEAR(v.r, colored ? 200 / 255.0f : 0.5f, 1e-3) << colored;
            EXPECT_NEAR(v.b, colored ? 50 / 255.0f : 0.5f, 1e-3) << colored;
        }
        GLfloat current[4];
        glGetFloatv(GL_CURRENT_COLOR, current);
        EXPECT_EQ(current[0], colored ? 1.0f : 0.5f) << "coloured mode ends in white";
    }
}

// The setting is turned round: 1000 minus the setting, kept within 0 to 1000, so 100 draws 900 and
// -5 still draws 1000.
TEST_F(Bubbles, TheCountSelectsHowManyAreDrawnAndAdvanced) {
    EXPECT_EQ(BubbleDrawCount(0), 1000);
    EXPECT_EQ(BubbleDrawCount(100), 900);
    EXPECT_EQ(BubbleDrawCount(1000), 0);
    EXPECT_EQ(BubbleDrawCount(-5), 1000);
    EXPECT_EQ(BubbleDrawCount(5000), 0);

    // A projection wide enough that no quad is clipped away.
    glMatrixMode(GL_PROJECTION);
    glOrtho(-500, 500, -500, 500, -500, 500);
    glMatrixMode(GL_MODELVIEW);
    CBubbleEmitter emitter(ProcessRandom());
    ASSERT_TRUE(emitter.Create(1000));
    const float firstY = emitter.pool[0].y;
    std::vector<float> speeds(1000);
    for (int i = 0; i < 1000; ++i)
        speeds[i] = emitter.pool[i].vy;
    int polygons = 0;
    ResetRand();
    CaptureVertices([&] { emitter.Draw(0); }, &polygons);
    EXPECT_EQ(polygons, 0);
    EXPECT_EQ(RandState, 1u);
    EXPECT_EQ(emitter.pool[0].y, firstY);

    CaptureVertices([&] { emitter.Draw(1000); }, &polygons);
    EXPECT_GE(polygons, 1000);
    // Each step adds ay to vy, so a changed speed tells that this particle was advanced.
    for (int i = 0; i < 1000; ++i)
        ASSERT_NE(emitter.pool[i].vy, speeds[i]) << "particle " << i << " was not advanced";
    EXPECT_NE(emitter.pool[0].y, firstY);

    // Beyond the pool the count is cut to the pool; beyond the count the
    // particles keep their state.
    emitter.Draw(5000);
    EXPECT_EQ(emitter.count, 1000);
    const Particle kept = emitter.pool[1];
    emitter.Draw(1);
    EXPECT_EQ(emitter.pool[1].y, kept.y);
}

// Both emitters start from the same state, before Create and again before the 300 steps.
TEST_F(Bubbles, AdvanceMatchesDrawWithoutDrawing) {
    CBubbleEmitter drawn(ProcessRandom()), advanced(ProcessRandom());
    ResetRand();
    ASSERT_TRUE(drawn.Create(50));
    ResetRand();
    ASSERT_TRUE(advanced.Create(50));
    ResetRand();
    for (int i = 0; i < 300; ++i)
        drawn.Draw(50);
    const std::uint32_t after = RandState;
    ResetRand();
    int polygons = 0;
    CaptureVertices(
        [&] {
            for (int i = 0; i < 300; ++i)
                advanced.Advance(50);
        },
        &polygons);
    EXPECT_EQ(polygons, 0);
    // Advance has to use up the jitter draws as well; otherwise the generator would drift apart
    // from Draw's and later rebirths would get other values.
    EXPECT_EQ(RandState, after);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(drawn.pool[i].y, advanced.pool[i].y) << i;
        EXPECT_EQ(drawn.pool[i].life, advanced.pool[i].life) << i;
    }
}

TEST_F(Bubbles, StartUpPlacesTheEmitterAndSpreadsTheStream) {
    for (int setting : {100, 1000}) {
        auto scene = std::make_unique<AquariumScene>();
        // The grid of the standard tank; only its point (90, 0) places the emitter.
        CTerrain& grid = scene->terrain;
        grid.rows = 180, grid.cols = 50;
        // Rows lie 1000 points apart whatever cols says, so point (90, 0) is at 90 * 1000. The 9s
        // elsewhere would give a wrong position if another point were read.
        grid.FloorGrid.assign(180 * 1000, FloorPoint{9, 9, 9});
        grid.FloorGrid[90 * 1000] = {0, 2 * std::cos(9.0f), -50};
        AquariumSettings = {};
        AquariumSettings.QIPAONUM = setting;
        ResetRand();
        scene->SetUpBubbles();
        EXPECT_NEAR(scene->emitterX, 0, 1e-5);
        EXPECT_NEAR(scene->emitterY, -25.17774f, 1e-4);
        EXPECT_NEAR(scene->emitterZ, -100, 1e-5);
        EXPECT_FALSE(scene->particles.colored);
        EXPECT_EQ(scene->particles.count, 1000 - setting);

        // After the warm-up the drawn part of the stream reaches high up;
        // the rest still waits at the source.
        float highest = -100;
        for (int i = 0; i < 1000 - setting; ++i)
            highest = std::max(highest, scene->particles.pool[i].y);
        // With 1000 left out no bubble is drawn and highest keeps its -100, so the height is
        // checked for 100 only.
        if (setting == 100) {
            EXPECT_GT(highest, 60);
        }
        // The pool still holds 1000 particles; those beyond the count are not advanced by the
        // warm-up.
        for (int i = 1000 - setting; i < 1000; ++i)
            ASSERT_LE(scene->particles.pool[i].y, -0.96f) << i;
    }
    // The settings are global, so they go back to their defaults for the tests that follow.
    AquariumSettings = {};
}
