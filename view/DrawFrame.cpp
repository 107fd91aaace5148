// One complete picture of the aquarium: projection and camera, overlay
// text, light and fog from the settings, background picture, fish, bubbles
// and food flakes. Every setting is read here on every frame, so a change
// made by a dialog shows in the next picture. The caller swaps buffers.
//
// State that carries into the next frame: fog and lighting are switched off
// by the particle pass and step 14 and stay off until steps 9 and 8 of the
// next frame; the blend function stays additive for the rest of the run. The
// overlay sets the state it draws with itself and puts it back. With the
// cheaper paths the built-in picture may be drawn before the overlay and the
// fish instead of after them, when that gives the same pixels.
#include "view/AquariumScene.h"

#include "assets/TextureLoader.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <malloc.h>

namespace {
constexpr double kSweepStep = 0.03; // world units per frame on both camera axes

// The background picture stands at the back of the tank as a quad at
// kBackdropZ, the built-in one 80 units high, the user's picture a little
// smaller; the eye looks at a point on the axis far behind it.
constexpr float kBackdropZ = -95;
constexpr float kBuiltInBottom = -40, kBuiltInTop = 40;
constexpr float kBuiltInHeight = kBuiltInTop - kBuiltInBottom;
constexpr float kUserPictureBottom = -38, kUserPictureTop = 39;
constexpr float kLookAtZ = -500;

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
// tank sweeps on its own; the first one publishes its position to the dialog.
void UpdateCamera(AquariumScene& scene) {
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
        if (!scene.IsFirst())
            return;
        CurrentViewNearFar = SaturatedInt(-(cameraZoom * 100.0));
        CurrentViewLeftRight = SaturatedInt((cameraX + 35.0) * 100.0);
    } else {
        cameraX = static_cast<float>(CurrentViewLeftRight * 0.01 - 35);
        cameraZoom = static_cast<float>(-(CurrentViewNearFar * 0.01));
    }
}

// The background picture's tint: a fixed colour, or the automatic cycle,
// which starts from the saved phase and stands still while it is locked.
// Every tank runs its own cycle; the first one publishes its phase to the
// dialog. Taking the tint advances the cycle, so it is taken once a frame.
// The colour goes to GL exactly as given (bytes or floats), so the current
// colour it makes is the same wherever the tint is applied.
struct BackdropTint {
    enum { None, Bytes, Floats } kind = None;
    GLubyte bytes[3] = {};
    float floats[3] = {};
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
        if (scene.IsFirst())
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

// How many texels of a picture fall on one screen pixel, along the worse of
// its two axes, for a quad at z = kBackdropZ spanning quadW x quadH world units. The
// farthest corner sets the figure: the eye looks slightly sideways at the
// quad while it sweeps, so the quad is not quite parallel to the screen.
double TexelsPerPixel(int screenW, int screenH, float eyeX, float eyeZ, float left, float right, float quadH,
                      int texW, int texH) {
    const double dx = -eyeX, dz = double{kLookAtZ} - eyeZ; // towards the point the eye looks at
    const double length = std::sqrt(dx * dx + dz * dz);
    double depth = 0;
    for (const double x : {static_cast<double>(left), static_cast<double>(right)})
        depth = std::max(depth, ((x - eyeX) * dx + (double{kBackdropZ} - eyeZ) * dz) / length);
    if (depth <= 0)
        return HUGE_VAL; // the quad is not in front of the eye: nothing to gain
    const double pixelsPerUnit = std::min(screenW, screenH) / (0.8 * depth);
    const double texelsPerUnit =
        std::max(texW / static_cast<double>(right - left), texH / static_cast<double>(quadH));
    return texelsPerUnit / pixelsPerUnit;
}

// True when the built-in picture's quad, with its mirrored sides, covers
// every pixel of the screen: then each pixel gets its colour this frame from
// the quad or from what stands in front of it, and clearing the colour first
// changes nothing. The four corner rays of the view must meet the plane
// z = kBackdropZ in front of the eye, inside the near and far planes and a margin
// inside the quad; the quad and the screen's preimage on its plane are both
// convex, so the corners decide.
bool BackdropCoversScreen(int screenW, int screenH, float eyeX, float eyeZ, float left, float right,
                          float bottom, float top) {
    constexpr double kMargin = 0.5; // world units, a few pixels at the quad's distance
    const double fx = -eyeX, fz = double{kLookAtZ} - eyeZ, fl = std::sqrt(fx * fx + fz * fz);
    const double f[3] = {fx / fl, 0, fz / fl};
    const double s[3] = {-f[2], 0, f[0]}; // f x up, up = +y
    const double u[3] = {0, 1, 0};        // s x f
    const double halfW = screenW > screenH ? 0.4 * screenW / screenH : 0.4;
    const double halfH = screenW > screenH ? 0.4 : 0.4 * screenH / screenW;
    const double width = right - left;
    const double height = top - bottom;
    for (const double cx : {-halfW, halfW})
        for (const double cy : {-halfH, halfH}) {
            double d[3];
            for (int i = 0; i < 3; ++i)
                d[i] = f[i] + cx * s[i] + cy * u[i];
            if (d[2] >= 0)
                return false;
            const double t = (double{kBackdropZ} - eyeZ) / d[2]; // also the depth: d is one unit along f
            if (!(t > 1 + kMargin && t < 1000 - kMargin))
                return false;
            const double x = eyeX + t * d[0], y = t * d[1];
            if (!(x > left - width + kMargin && x < right + width - kMargin &&
                  y > bottom - height + kMargin && y < top + height - kMargin))
                return false;
        }
    return true;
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
// The built-in picture as the frame's first surface, without depth test,
// where that gives the same pixels as drawing it after the fish: under full
// light with a white tint it is drawn as its texels are (no lighting, no
// current normal), and the fish, the overlay and the flakes all stand in
// front of it, so they cover it either way. Drawn first, the renderer neither
// reads nor writes the depth of every pixel of it; the pixels behind the
// fish are then drawn too, which costs less. The colour the fish start from
// is left as the last frame left it. False: nothing drawn, the picture goes
// after the fish.
bool DrawBackdropFirst(AquariumScene& scene, const BackdropTint& tint) {
    if (tint.kind == BackdropTint::None)
        return false; // the picture would take the colour the fish leave
    GLfloat carried[4];
    glGetFloatv(GL_CURRENT_COLOR, carried);
    ApplyBackdropTint(tint);
    const bool white = scene.LitColourIsWhite();
    if (white) {
        glBindTexture(GL_TEXTURE_2D, scene.glObjects->backgroundTexture.Name());
        scene.ChooseBackgroundFilter();
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
        glDisable(GL_DEPTH_TEST);
        DrawBackgroundQuad(scene.tankLeft, scene.tankRight, kBuiltInBottom, kBuiltInTop);
        glEnable(GL_DEPTH_TEST);
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    }
    glColor4fv(carried);
    return white;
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
    // 3. The automatic sweep or the hand-set view moves the eye before it is applied.
    UpdateCamera(*this);
    // 4. The eye looks down -z at a point far behind the tank.
    gluLookAt(cameraX, 0, cameraZoom - 3, 0, 0, kLookAtZ, 0, 1, 0);
    // 5. The whole screen, whatever the window's own size.
    glViewport(viewportX, viewportY, w, h);
    // 6. A fresh picture every frame. Where the built-in picture will cover
    // the whole screen, only the depth needs clearing, and not even that
    // where the caller has cleared it.
    const bool builtInBackdrop =
        AquariumSettings.BACKGROUND == 0 && AquariumSettings.Show_Terra != 0 && !customBackgroundOn;
    const bool colourCovered =
        frameCutsOn && builtInBackdrop &&
        BackdropCoversScreen(w, h, cameraX, cameraZoom - 3, tankLeft, tankRight, kBuiltInBottom, kBuiltInTop);
    const GLbitfield clear =
        (colourCovered ? 0 : GL_COLOR_BUFFER_BIT) | (depthClearedByCaller ? 0 : GL_DEPTH_BUFFER_BIT);
    if (clear != 0)
        glClear(clear);
    // 7.-9. The overlay, then light and fog. The overlay sets its own state
    // and puts it back, so with the cheaper paths light and fog are set
    // first, and the built-in picture may then go before everything else.
    const BackdropTint tint =
        builtInBackdrop || customBackgroundOn ? TakeBackdropTint(*this) : BackdropTint{};
    bool backdropDrawn = false;
    if (frameCutsOn) {
        SetLightAndFog();
        backdropDrawn = builtInBackdrop && DrawBackdropFirst(*this, tint);
        DrawOverlay();
    } else {
        DrawOverlay();
        SetLightAndFog();
    }
    // 10. The user's own picture stands behind the fish while the slideshow is on.
    if (customBackgroundOn) {
        ApplyBackdropTint(tint);
        glPushMatrix();
        glBindTexture(GL_TEXTURE_2D, currentPicture > 0 ? currentPicture : 0); // -1: no picture
        DrawBackgroundQuad(tankLeft, tankRight, kUserPictureBottom, kUserPictureTop);
        glPopMatrix();
        glColor3f(1, 1, 1);
    }
    // 11. Every fish on screen: drawn, moved, steered towards food and away from others.
    DrawFishPass();
    // 12. The built-in picture, only when no picture of the user's is shown.
    // Drawn first already, it leaves here the tint and texture it leaves
    // when drawn here.
    if (builtInBackdrop) {
        glPushMatrix();
        ApplyBackdropTint(tint);
        glBindTexture(GL_TEXTURE_2D, glObjects->backgroundTexture.Name());
        if (!backdropDrawn) {
            ChooseBackgroundFilter();
            const bool replace = frameCutsOn && LitColourIsWhite();
            if (replace)
                glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
            DrawBackgroundQuad(tankLeft, tankRight, kBuiltInBottom, kBuiltInTop);
            if (replace)
                glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
        }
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
    // overlay's glyphs do; the allocator would keep it for the whole run.
    // It goes back to the system once after the second frame and whenever
    // the overlay has just ended.
    const bool overlayJustEnded = overlayWasVisible && !overlayVisible;
    overlayWasVisible = overlayVisible;
    if (frameCutsOn && ((framesDrawn < 2 && ++framesDrawn == 2) || overlayJustEnded))
        malloc_trim(0);
}

void AquariumScene::SetLightAndFog() {
    // Light level: 0 is full light, 100 is black.
    const float t = static_cast<float>((100.0 - AquariumSettings.LIGHTQIANGDU) * 0.01);
    for (int i = 0; i < 3; ++i)
        lightAmbient[i] = lightDiffuse[i] = t;
    glLightfv(GL_LIGHT1, GL_AMBIENT, lightAmbient);
    glLightfv(GL_LIGHT1, GL_DIFFUSE, lightDiffuse);
    glEnable(GL_LIGHTING);
    // Fog density: 25 is clear water, 0 the densest fog. Clear water leaves
    // every colour as it is, so fog is left off then: it costs every fragment.
    glDisable(GL_FOG);
    const float density = static_cast<float>((25.0 - AquariumSettings.FOGNONGDU) * 0.0005);
    glFogf(GL_FOG_DENSITY, density);
    if (density != 0 || !frameCutsOn)
        glEnable(GL_FOG);
}

void AquariumScene::ChooseBackgroundFilter() {
    // Below this many texels per pixel GL_LINEAR_MIPMAP_NEAREST samples only
    // the full-size level (it rounds log2 of the figure to the nearest level),
    // which is exactly what GL_LINEAR does without working out a level for
    // every pixel. The limit keeps a margin below 2^0.5 for the renderer's
    // approximate logarithm.
    constexpr double kFullSizeLevelLimit = 1.366; // 2^0.45
    int* backgroundSize = glObjects->backgroundSize;
    int& backgroundMinFilter = glObjects->backgroundMinFilter; // the texture's, whoever draws it
    if (backgroundSize[0] == 0) {
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &backgroundSize[0]);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &backgroundSize[1]);
    }
    const bool fullSizeOnly =
        frameCutsOn &&
        TexelsPerPixel(screenWidth, screenHeight, cameraX, cameraZoom - 3, tankLeft, tankRight,
                       kBuiltInHeight, backgroundSize[0], backgroundSize[1]) < kFullSizeLevelLimit;
    const int filter = fullSizeOnly ? GL_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
    if (filter != backgroundMinFilter) {
        if (!fullSizeOnly)
            EnsureMipmapChain(); // made the first time a frame needs it
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        backgroundMinFilter = filter;
    }
}

bool AquariumScene::LitColourIsWhite() {
    // Full light: the light's ambient part alone (1) plus the scene's ambient
    // (0.2) on a white material already reach 1 in every channel, so lighting
    // clamps to white whatever the normal, and modulating the picture by
    // white leaves every texel as it is. Drawing the texels as they are
    // spares the renderer the colour of every pixel.
    if (AquariumSettings.LIGHTQIANGDU > 0)
        return false;
    GLfloat colour[4];
    glGetFloatv(GL_CURRENT_COLOR, colour);
    return colour[0] == 1 && colour[1] == 1 && colour[2] == 1 && colour[3] == 1;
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
