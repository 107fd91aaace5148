// One complete picture of the aquarium: projection and camera, overlay
// text, light and fog from the settings, background picture, fish, bubbles
// and food flakes. Every setting is read here on every frame, so a change
// made by a dialog shows in the next picture. The caller swaps buffers.
//
// Every choice between ways of drawing (clear or not, the picture first or
// after the fish, replace or modulate, fog, fish lit or unlit, batched) is
// made once per frame as a FramePlan (view/FramePlan.h); the steps below
// follow it and never read GL state back to decide.
//
// State that carries into the next frame: fog and lighting are switched off
// by the particle pass and step 14 and stay off until step 7 of the next
// frame; the blend function stays additive for the rest of the run. The
// overlay sets the state it draws with itself and puts it back.
#include "view/AquariumScene.h"

#include "assets/TextureLoader.h"
#include "platform/IdleCodePages.h"
#include "view/FramePlan.h"
#include "view/SharedInputs.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <malloc.h>

namespace {
constexpr double kSweepStep = 0.03; // world units per frame on both camera axes

// The settings come from a file anyone can edit, so every value may be at
// either end of the int range: the arithmetic on them is done in double, and
// results go back to int saturated rather than overflowing.
std::int32_t SaturatedInt(double value) {
    return static_cast<std::int32_t>(std::clamp(value, double{INT32_MIN}, double{INT32_MAX}));
}

// The camera sweeps left-right and near-far on its own and publishes where it
// is, or stands where the aquarium dialog's sliders put it. The arithmetic is
// done in double and stored in float: after the first frame x is the float
// 0.03, just below 0.03, so the published left-right value is 3502. Every
// tank sweeps on its own; the one that publishes the view tells the dialog where it is.
void UpdateCamera(AquariumScene& scene, const SharedInputs& in) {
    float& cameraX = scene.cameraX;
    float& cameraZoom = scene.cameraZoom;
    bool& cameraXRising = scene.cameraXRising;
    bool& cameraZoomRising = scene.cameraZoomRising;
    if (AquariumSettings.CHECK_VIEWS != 0) {
        cameraX = static_cast<float>(cameraX + (cameraXRising ? kSweepStep : -kSweepStep));
        if (cameraX < -35)
            cameraXRising = true;
        if (cameraX > 35)
            cameraXRising = false;
        cameraZoom = static_cast<float>(cameraZoom + (cameraZoomRising ? kSweepStep : -kSweepStep));
        if (cameraZoom > 0)
            cameraZoomRising = false;
        if (cameraZoom < -20)
            cameraZoomRising = true;
        if (!scene.publishesView)
            return;
        CurrentViewNearFar = SaturatedInt(-(cameraZoom * 100.0));
        CurrentViewLeftRight = SaturatedInt((cameraX + 35.0) * 100.0);
    } else {
        cameraX = static_cast<float>(in.handSetLeftRight * 0.01 - 35);
        cameraZoom = static_cast<float>(-(in.handSetNearFar * 0.01));
    }
}

// The background picture's tint: a fixed colour, or the automatic cycle,
// which starts from the saved phase and stands still while it is locked.
// Every tank runs its own cycle; the one that publishes the view tells the
// dialog its phase. Taking the tint advances the cycle, so it is taken once a frame.
// The colour goes to GL exactly as given (bytes or floats), so the current
// colour it makes is the same wherever the tint is applied.
struct BackdropTint {
    enum { None, Bytes, Floats } kind = None;
    GLubyte bytes[3] = {};
    float floats[3] = {};
    // Exactly white as GL takes it: bytes of 255, or floats of 1.
    bool IsWhite() const {
        if (kind == Bytes)
            return bytes[0] == 255 && bytes[1] == 255 && bytes[2] == 255;
        return kind == Floats && floats[0] == 1 && floats[1] == 1 && floats[2] == 1;
    }
};

BackdropTint TakeBackdropTint(AquariumScene& scene) {
    const AquariumSettingsBlock& s = AquariumSettings;
    BackdropTint tint;
    if (s.FRONT_GUDING != 0) {
        const std::uint32_t c = static_cast<std::uint32_t>(s.FRONTCOLOR); // 0x00BBGGRR
        tint.kind = BackdropTint::Bytes;
        tint.bytes[0] = c & 0xFF, tint.bytes[1] = (c >> 8) & 0xFF, tint.bytes[2] = (c >> 16) & 0xFF;
    }
    if (s.FRONT_AUTOJIANBIAN != 1)
        return tint;
    float& colourPhase = scene.colourPhase;
    if (!scene.colourPhaseStarted) {
        colourPhase = s.LOCKFORE_ROT;
        scene.colourPhaseStarted = true;
    }
    const double p = colourPhase;
    tint.kind = BackdropTint::Floats;
    tint.floats[0] = static_cast<float>(1 - std::cos(0.05 * p));
    tint.floats[1] = static_cast<float>(1 - std::fabs(std::sin(0.04 * p)));
    tint.floats[2] = static_cast<float>(1 - 0.5 * std::cos(0.05882353 * p));
    if (s.CHECK_LOCKFORE == 0) {
        colourPhase += 0.2f;
        if (colourPhase > 10000)
            colourPhase = 0;
        if (scene.publishesView)
            LightCyclePhase = colourPhase; // the aquarium dialog saves it as "LOCKFORE ROT"
    }
    return tint;
}

// Without a tint the picture takes the current colour as it stands.
void ApplyBackdropTint(const BackdropTint& tint) {
    if (tint.kind == BackdropTint::Bytes)
        glColor3ub(tint.bytes[0], tint.bytes[1], tint.bytes[2]);
    else if (tint.kind == BackdropTint::Floats)
        glColor3f(tint.floats[0], tint.floats[1], tint.floats[2]);
}

// One textured quad standing at the back of the tank, and around it the
// picture going on as its own mirror image, one picture wide and high in
// every direction, instead of leaving the clear colour showing past its
// edges: at the ends of the camera sweep the view reaches a little past its
// left or right side, on a very wide screen past its corners too, and on a
// screen taller than wide (whose view is as wide as a square screen's and
// taller) past its top and bottom, at 9:21 by about half a picture each way.
// The quad itself is drawn exactly as before, first; the mirrored ones only
// fill pixels that would otherwise keep the clear colour.
void DrawBackgroundQuad(float left, float right, float bottom, float top) {
    const float width = right - left, height = top - bottom;
    const float sides[3][4] = {{left, right, 0, 1}, {left - width, left, 1, 0}, {right, right + width, 1, 0}};
    const float rows[3][4] = {
        {bottom, top, 0, 1}, {bottom - height, bottom, 1, 0}, {top, top + height, 1, 0}};
    // The rows meet the quad at its top and bottom texel rows: sampled
    // there, a repeating texture would blend in the opposite edge's texels
    // and draw a line along each seam.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBegin(GL_QUADS);
    for (const auto& row : rows) {
        const float y0 = row[0], y1 = row[1], t0 = row[2], t1 = row[3];
        for (const auto& side : sides) {
            const float x0 = side[0], x1 = side[1], s0 = side[2], s1 = side[3];
            glTexCoord2f(s0, t0);
            glVertex3f(x0, y0, kBackdropZ);
            glTexCoord2f(s1, t0);
            glVertex3f(x1, y0, kBackdropZ);
            glTexCoord2f(s1, t1);
            glVertex3f(x1, y1, kBackdropZ);
            glTexCoord2f(s0, t1);
            glVertex3f(x0, y1, kBackdropZ);
        }
    }
    glEnd();
}

// The built-in picture's quad with this frame's filter; where the plan says
// its lit colour is white, drawn as its texels (GL_REPLACE), which spares
// the renderer the colour of every pixel.
void DrawBuiltInBackdrop(AquariumScene& scene, const FramePlan& plan) {
    glBindTexture(GL_TEXTURE_2D, scene.glObjects->backgroundTexture.Name());
    scene.ChooseBackgroundFilter(plan);
    if (plan.backdropReplace)
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    DrawBackgroundQuad(scene.tankLeft, scene.tankRight, kBuiltInBottom, kBuiltInTop);
    if (plan.backdropReplace)
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
}

// This frame's plan, from the settings, the camera as this frame's update
// left it and the tint it took.
FramePlan PlanThisFrame(const AquariumScene& scene, const SharedInputs& shared, const BackdropTint& tint) {
    const AquariumSettingsBlock& s = AquariumSettings;
    FrameInputs in;
    in.screenW = scene.screenWidth, in.screenH = scene.screenHeight;
    in.eyeX = scene.cameraX, in.eyeZ = scene.cameraZoom - 3;
    in.tankLeft = scene.tankLeft, in.tankRight = scene.tankRight;
    in.background = s.BACKGROUND, in.showTerra = s.Show_Terra, in.userPicture = shared.userPicture;
    in.lightLevel = s.LIGHTQIANGDU, in.fogLevel = s.FOGNONGDU;
    in.tintGiven = tint.kind != BackdropTint::None, in.tintWhite = tint.IsWhite();
    in.depthClearedByCaller = scene.depthClearedByCaller;
    in.backgroundW = scene.glObjects->backgroundSize[0], in.backgroundH = scene.glObjects->backgroundSize[1];
    return PlanFrame(in, scene.options);
}
} // namespace

void AquariumScene::DrawFrame() {
    const int w = screenWidth, h = screenHeight;

    // 1. Projection from the screen size, so a window of any size shows the same framing.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    if (w > h)
        glFrustum(-0.4 * w / h, 0.4 * w / h, -0.4, 0.4, 1, 1000);
    else
        glFrustum(-0.4, 0.4, -0.4 * h / w, 0.4 * h / w, 1, 1000);
    // 2. Everything below is placed in world units under the camera.
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // 3. The automatic sweep or the hand-set view moves the eye before it is
    // applied; the picture's tint is taken once (it advances its cycle).
    // What the application shares with every tank is read once, here.
    const SharedInputs shared = sharedInputs != nullptr ? *sharedInputs : GatherSharedInputs();
    UpdateCamera(*this, shared);
    const bool anyBackdrop =
        shared.userPicture || (AquariumSettings.BACKGROUND == 0 && AquariumSettings.Show_Terra != 0);
    const BackdropTint tint = anyBackdrop ? TakeBackdropTint(*this) : BackdropTint{};
    // The frame's choices, made once before the first GL call that draws.
    const FramePlan plan = PlanThisFrame(*this, shared, tint);
    // 4. The eye looks down -z at a point far behind the tank.
    gluLookAt(cameraX, 0, cameraZoom - 3, 0, 0, kLookAtZ, 0, 1, 0);
    // 5. The whole screen, whatever the window's own size.
    glViewport(viewportX, viewportY, w, h);
    // 6. A fresh picture every frame; where the built-in picture covers the
    // whole screen only the depth, and not even that where the caller cleared it.
    const GLbitfield clear =
        (plan.clearColour ? GL_COLOR_BUFFER_BIT : 0) | (plan.clearDepth ? GL_DEPTH_BUFFER_BIT : 0);
    if (clear != 0)
        glClear(clear);
    // 7. Light and fog. The overlay draws unlit and unfogged and puts the
    // state back, so they may be set before it.
    SetLightAndFog(plan);
    // 8. The built-in picture as the first surface, without depth test: the
    // fish, the overlay and the flakes all stand in front of it and cover it
    // as they would if it were drawn after them (the identity runs measure a
    // step of 1 on a pixel or two in about one frame in 200).
    if (plan.backdrop == Backdrop::BuiltInFirst) {
        glDisable(GL_DEPTH_TEST);
        DrawBuiltInBackdrop(*this, plan);
        glEnable(GL_DEPTH_TEST);
    }
    // 9. The overlay text.
    DrawOverlay();
    // 10. The user's own picture stands behind the fish while the slideshow is on.
    if (plan.backdrop == Backdrop::UserPicture) {
        ApplyBackdropTint(tint);
        glPushMatrix();
        glBindTexture(GL_TEXTURE_2D, shared.picture > 0 ? shared.picture : 0); // -1: no picture
        DrawBackgroundQuad(tankLeft, tankRight, kUserPictureBottom, kUserPictureTop);
        glPopMatrix();
        glColor3f(1, 1, 1);
    }
    // 11. Every fish on screen: drawn, moved, steered towards food and away from others.
    double clipFromWorld[16];
    ClipFromWorld(w, h, cameraX, cameraZoom - 3, kLookAtZ, clipFromWorld);
    DrawFishPass(fishRenderer.StartPass(plan.fishBatched, clipFromWorld), plan.laterFishUnlit);
    // 12. The built-in picture, only when no picture of the user's is shown.
    // Its tint is the current colour the bubbles and the next frame's first
    // fish take, whether the picture was drawn first or is drawn now.
    if (plan.backdrop == Backdrop::BuiltInFirst || plan.backdrop == Backdrop::BuiltInAfter) {
        glPushMatrix();
        ApplyBackdropTint(tint);
        if (plan.backdrop == Backdrop::BuiltInAfter)
            DrawBuiltInBackdrop(*this, plan);
        glPopMatrix();
    }
    // 13. Bubbles glow additively over everything, unfogged and without depth test.
    glPushMatrix();
    glDisable(GL_FOG);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glEnable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glPushMatrix();
    glTranslatef(emitterX + 5, emitterY - 25, emitterZ - 60);
    particles.Draw(BubbleDrawCount(AquariumSettings.QIPAONUM));
    glPopMatrix();
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glPopMatrix();
    // 14. Flakes are drawn unlit.
    glDisable(GL_LIGHTING);
    // 15. Every flake in use sinks one step.
    for (CFoodFlake& flake : flakes) {
        if (!flake.IsActive())
            continue;
        glPushMatrix();
        flake.Draw();
        glPopMatrix();
    }
    // 16. A new flake on the first frame and then every 501st.
    DropFlake();
    // 17. The picture is complete before the caller swaps it to the screen.
    glFinish();
    // The renderer builds its shaders for the frame's states in the first
    // frames and frees megabytes of working memory afterwards, as the
    // overlay's glyphs do; the allocator would keep it for the whole run,
    // and the compiler's own code (LLVM, under llvmpipe) would stay resident
    // though nothing runs it until the next compile. Both go back to the
    // system once after the second frame and whenever the overlay has just
    // ended.
    const bool overlayJustEnded = overlayWasVisible && !overlayVisible;
    overlayWasVisible = overlayVisible;
    if (options.trimMemory && ((framesDrawn < 2 && ++framesDrawn == 2) || overlayJustEnded)) {
        malloc_trim(0);
        ReleaseIdleCodePages("libLLVM");
    }
}

void AquariumScene::SetLightAndFog(const FramePlan& plan) {
    for (int i = 0; i < 3; ++i)
        lightAmbient[i] = lightDiffuse[i] = plan.lightLevel;
    glLightfv(GL_LIGHT1, GL_AMBIENT, lightAmbient);
    glLightfv(GL_LIGHT1, GL_DIFFUSE, lightDiffuse);
    glEnable(GL_LIGHTING);
    glDisable(GL_FOG);
    glFogf(GL_FOG_DENSITY, plan.fogDensity);
    if (plan.fog)
        glEnable(GL_FOG);
}

void AquariumScene::ChooseBackgroundFilter(const FramePlan& plan) {
    const int filter = plan.backdropLinear ? GL_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
    int& backgroundMinFilter = glObjects->backgroundMinFilter; // the texture's, whoever draws it
    if (filter != backgroundMinFilter) {
        if (!plan.backdropLinear)
            EnsureMipmapChain(); // made the first time a frame needs it
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        backgroundMinFilter = filter;
    }
}

void AquariumScene::DropFlake() {
    if (flakeDropCounter == 0) {
        float x = static_cast<float>(random.Next() % 10);
        const float y = static_cast<float>(random.Next() % 10);
        if (random.Next() % 2 == 0)
            x = -x;
        // The three draws are made even when every slot is in use.
        for (CFoodFlake& flake : flakes) {
            if (flake.IsActive())
                continue;
            flake.Spawn(x, y, -50);
            flake.SetActive(true);
            break;
        }
    }
    if (++flakeDropCounter > 500)
        flakeDropCounter = 0;
}
