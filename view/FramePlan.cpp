// The frame plan: every choice the frame makes, from the settings, the
// camera and the options, with the geometry they rest on.
#include "view/FramePlan.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kBuiltInHeight = kBuiltInTop - kBuiltInBottom;

// Below this many texels per pixel GL_LINEAR_MIPMAP_NEAREST samples only the
// full-size level (it rounds log2 of the figure to the nearest level), which
// is what GL_LINEAR does without working out a level for every pixel (the
// identity runs measure this cut alone as byte-exact over 300 frames).
// The limit keeps a margin below 2^0.5 for the renderer's approximate
// logarithm.
constexpr double kFullSizeLevelLimit = 1.366; // 2^0.45
} // namespace

double BackdropTexelsPerPixel(const FrameInputs& in) {
    // The farthest corner sets the figure: the eye looks slightly sideways at
    // the quad while it sweeps, so the quad is not quite parallel to the screen.
    const double dx = -in.eyeX, dz = double{kLookAtZ} - in.eyeZ; // towards the point the eye looks at
    const double length = std::sqrt(dx * dx + dz * dz);
    double depth = 0;
    for (const double x : {static_cast<double>(in.tankLeft), static_cast<double>(in.tankRight)})
        depth = std::max(depth, ((x - in.eyeX) * dx + (double{kBackdropZ} - in.eyeZ) * dz) / length);
    if (depth <= 0)
        return HUGE_VAL; // the quad is not in front of the eye: nothing to gain
    const double pixelsPerUnit = std::min(in.screenW, in.screenH) / (0.8 * depth);
    const double texelsPerUnit = std::max(in.backgroundW / static_cast<double>(in.tankRight - in.tankLeft),
                                          in.backgroundH / static_cast<double>(kBuiltInHeight));
    return texelsPerUnit / pixelsPerUnit;
}

// The four corner rays of the view must meet the plane z = kBackdropZ in
// front of the eye, inside the near and far planes and a margin inside the
// quad with its mirrored copies around it; the quad and the screen's preimage on its plane are both convex,
// so the corners decide.
bool BackdropCoversScreen(const FrameInputs& in) {
    constexpr double kMargin = 0.5; // world units, a few pixels at the quad's distance
    const int w = in.screenW, h = in.screenH;
    const double fx = -in.eyeX, fz = double{kLookAtZ} - in.eyeZ, fl = std::sqrt(fx * fx + fz * fz);
    const double f[3] = {fx / fl, 0, fz / fl};
    const double s[3] = {-f[2], 0, f[0]}; // f x up, up = +y
    const double u[3] = {0, 1, 0};        // s x f
    const double halfW = w > h ? 0.4 * w / h : 0.4;
    const double halfH = w > h ? 0.4 : 0.4 * h / w;
    const double width = in.tankRight - in.tankLeft;
    for (const double cx : {-halfW, halfW})
        for (const double cy : {-halfH, halfH}) {
            double d[3];
            for (int i = 0; i < 3; ++i)
                d[i] = f[i] + cx * s[i] + cy * u[i];
            if (d[2] >= 0)
                return false;
            const double t = (double{kBackdropZ} - in.eyeZ) / d[2]; // also the depth: d is one unit along f
            if (!(t > 1 + kMargin && t < 1000 - kMargin))
                return false;
            const double x = in.eyeX + t * d[0], y = t * d[1];
            if (!(x > in.tankLeft - width + kMargin && x < in.tankRight + width - kMargin &&
                  y > kBuiltInBottom - kBuiltInHeight + kMargin &&
                  y < kBuiltInTop + kBuiltInHeight - kMargin))
                return false;
        }
    return true;
}

FramePlan PlanFrame(const FrameInputs& in, const FrameOptions& options) {
    FramePlan plan;
    const bool builtIn = in.background == 0 && in.showTerra != 0 && !in.userPicture;

    // Light level: 0 is full light, 100 is black. Fog density: 25 is clear
    // water, 0 the densest fog; clear water leaves every colour as it is.
    plan.lightLevel = static_cast<float>((100.0 - in.lightLevel) * 0.01);
    plan.fogDensity = static_cast<float>((25.0 - in.fogLevel) * 0.0005);
    plan.fog = plan.fogDensity != 0 || !options.fogOffInClearWater;

    plan.clearDepth = !in.depthClearedByCaller;
    plan.clearColour = !(options.skipCoveredColourClear && builtIn && BackdropCoversScreen(in));

    // Under full light (the light's ambient part alone plus the scene's
    // ambient reach 1) a white surface is lit to exactly white whatever its
    // normal, and modulating a texel by white leaves it as it is. Only
    // without fog: fogging a replaced texel rounds differently from fogging
    // a modulated one.
    const bool whiteLit = options.replaceWhenWhite && in.lightLevel <= 0 && !plan.fog;
    const bool whiteBackdrop = whiteLit && in.tintGiven && in.tintWhite;
    plan.laterFishUnlit = whiteLit;
    plan.fishBatched = options.batchFish;

    if (in.userPicture)
        plan.backdrop = Backdrop::UserPicture;
    else if (!builtIn)
        plan.backdrop = Backdrop::None;
    else if (options.backdropFirst && whiteBackdrop)
        plan.backdrop = Backdrop::BuiltInFirst;
    else
        plan.backdrop = Backdrop::BuiltInAfter;
    plan.backdropReplace = builtIn && whiteBackdrop;
    plan.backdropLinear = builtIn && options.linearWhenFullSize && in.backgroundW > 0 && in.backgroundH > 0 &&
                          BackdropTexelsPerPixel(in) < kFullSizeLevelLimit;
    return plan;
}

void ClipFromWorld(int screenW, int screenH, float eyeX, float eyeZ, float lookAtZ, double out[16]) {
    // glFrustum(-a, a, -b, b, 1, 1000)
    const double a = screenW > screenH ? 0.4 * screenW / screenH : 0.4;
    const double b = screenW > screenH ? 0.4 : 0.4 * screenH / screenW;
    const double n = 1, far = 1000;
    double p[16] = {};
    p[0] = n / a;
    p[5] = n / b;
    p[10] = -(far + n) / (far - n);
    p[11] = -1;
    p[14] = -2 * far * n / (far - n);
    // gluLookAt(eye, (0, 0, lookAtZ), up +y): rows s, u, -f, then the eye moved to the origin.
    const double ex = eyeX, ez = eyeZ;
    const double fx = -ex, fz = lookAtZ - ez, fl = std::sqrt(fx * fx + fz * fz);
    const double f[3] = {fx / fl, 0, fz / fl};
    const double s[3] = {-f[2], 0, f[0]};
    const double u[3] = {0, 1, 0};
    double v[16] = {};
    for (int c = 0; c < 3; ++c) {
        v[c * 4 + 0] = s[c];
        v[c * 4 + 1] = u[c];
        v[c * 4 + 2] = -f[c];
    }
    v[12] = -(s[0] * ex + s[2] * ez);
    v[13] = 0;
    v[14] = f[0] * ex + f[2] * ez;
    v[15] = 1;
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) {
            double sum = 0;
            for (int k = 0; k < 4; ++k)
                sum += p[k * 4 + r] * v[c * 4 + k];
            out[c * 4 + r] = sum;
        }
}
