// The fish texture sheets: one 256 x 256 sheet per kind, painted region by
// region (see FishSheet.h for the layout). The model is lit so brightly that
// its shading saturates, so the roundness of the body is painted in: darker
// towards back and belly edges, a sheen along the upper flank.
#include "FishSheet.h"
#include "Artwork.h"

namespace art {
namespace {

constexpr int kSheetSize = 256;

float Square(float v) {
    return v * v;
}
float Fract(float v) {
    return v - std::floor(v);
}

// The body's back and belly lines on the sheet, by a (snout 0, tail 1).
float BackLine(float a) {
    if (a < 0.35f)
        return 0.935f + 0.055f * std::sin(Clamp01(a / 0.35f) * kPi / 2);
    return 0.99f - 0.17f * SmoothStep(0.35f, 1.0f, a);
}
float BellyLine(float a) {
    if (a < 0.4f)
        return 0.80f - 0.12f * std::sin(Clamp01(a / 0.4f) * kPi / 2);
    return 0.68f + 0.085f * SmoothStep(0.4f, 1.0f, a);
}

SkinPoint SkinAt(float u, float v) {
    const float a = (u - 0.02f) / 0.70f;
    const float ac = std::clamp(a, 0.0f, 1.0f);
    const float top = BackLine(ac), bottom = BellyLine(ac);
    return {u, v, a, (v - (top + bottom) / 2) / ((top - bottom) / 2)};
}

Rgb PaintBody(const FishLook& look, float u, float v) {
    const SkinPoint p = SkinAt(u, v);
    Rgb c = look.skin(p);
    const float k = std::clamp(p.k, -1.2f, 1.2f);
    // Scales: staggered rows of overlapping plates; each shows a dark rim
    // at its rear edge and is a little lighter towards its free end. The
    // head has none.
    const float size = 0.024f;
    const float row = v / (size * 0.75f);
    const float shift = static_cast<int>(std::floor(row)) % 2 ? 0.5f : 0.0f;
    const float cu = Fract(u / size + shift) - 0.5f, cv = Fract(row) - 0.5f;
    const float rim = std::hypot(cu + 0.3f, cv * 0.85f);
    const float edge = (1 - SmoothStep(0.05f, 0.16f, std::fabs(rim - 0.62f))) * SmoothStep(-0.2f, 0.1f, cu);
    const float scaled = look.scales * SmoothStep(0.17f, 0.3f, p.a);
    c = c * (1 + scaled * (0.5f * (cu + 0.5f) - 1.6f * edge));
    // Lateral line, a dotted line of pores from behind the gill to the tail.
    const float lateralK = 0.38f - 0.35f * p.a;
    const float onLine = 1 - SmoothStep(0.02f, 0.055f, std::fabs(k - lateralK));
    const float pores = 0.6f + 0.4f * (std::sin(p.a * 190) > 0 ? 1.0f : 0.0f);
    c = c * (1 - look.lateral * onLine * pores * SmoothStep(0.2f, 0.28f, p.a));
    // Gill cover: a curved edge behind the head with a soft shadow behind it.
    const float gill = p.a - (0.175f + 0.035f * std::sqrt(std::max(0.0f, 1 - k * k)));
    c = c * (1 - 0.28f * (1 - SmoothStep(0.0f, 0.012f, std::fabs(gill))) -
             0.08f * SmoothStep(0.0f, 0.04f, -gill));
    // The mouth at the snout.
    c = c * (1 - 0.18f * (1 - SmoothStep(0.0f, 0.05f, p.a)));
    // Roundness: edges turn away from the light; a sheen above the middle.
    const float round =
        0.72f + 0.3f * std::pow(std::max(0.0f, std::cos(std::min(std::fabs(k), 1.0f) * kPi / 2)), 0.7f);
    c = c * round;
    const float sheen = look.gloss * std::exp(-Square((k - 0.42f) / 0.2f)) * (1 - 0.5f * Clamp01(p.a));
    return Screen(c, Rgb{1, 1, 1} * sheen);
}

// The tail fin's outline on the sheet, as distance from its ray origin by
// direction (radians from straight up): the upper tip at (0.70, 0.56), the
// middle of the edge at (0.99, 0.34), the lower tip at (0.70, 0.11).
float TailReach(float angle) {
    const float s = Clamp01((angle - 0.84f) / (2.30f - 0.84f));
    return 0.334f + 0.205f * std::sin(s * kPi);
}

// A fin membrane with rays fanning from an origin. reach is the distance at
// which the fin's edge lies (0: use the tail's outline); rays are spacing
// radians apart.
Rgb PaintFin(const FinLook& fin, float u, float v, float ox, float oy, float reach, float spacing,
             float start) {
    const float du = u - ox, dv = v - oy;
    const float r = std::hypot(du, dv);
    const float angle = std::atan2(du, dv);
    if (reach <= 0)
        reach = TailReach(angle);
    const float f = Clamp01((r - start) / (reach - start)); // 0 at the base, 1 at the edge
    Rgb c = Mix(fin.base, fin.edge, SmoothStep(0.5f, 1.0f, f));
    // See-through membrane: paler and cooler towards the edge.
    c = Mix(c, Hex(0xD2E6EC), fin.clarity * (0.25f + 0.55f * f));
    switch (fin.mark) {
    case FinMark::Spots: {
        float f1, f2;
        Cells(u * 30, v * 30, 919, f1, f2);
        c = Mix(c, fin.markColour, (1 - SmoothStep(0.2f, 0.32f, f1)) * SmoothStep(0.1f, 0.25f, f));
        break;
    }
    case FinMark::Bands:
        c = Mix(c, fin.markColour, SmoothStep(0.45f, 0.75f, std::sin(f * 3 * kPi + 0.8f)) * 0.85f);
        break;
    case FinMark::EdgeBand:
        c = Mix(c, fin.markColour, SmoothStep(0.66f, 0.74f, f) * (1 - SmoothStep(0.86f, 0.93f, f)));
        break;
    case FinMark::EyeSpot: {
        const float d = std::hypot(u - 0.64f, v - 0.42f);
        c = Mix(c, fin.markColour, 1 - SmoothStep(0.035f, 0.045f, d));
        c = Mix(c, Hex(0xF4F0E0), 1 - SmoothStep(0.04f, 0.05f, std::fabs(d - 0.058f) + 0.04f));
        break;
    }
    case FinMark::None:
        break;
    }
    // Rays: thin lines along the fan, jointed, thinning towards the edge.
    const float phase = Fract(angle / spacing) - 0.5f;
    const float width = Mix(0.2f, 0.1f, f);
    const float ray =
        (1 - SmoothStep(width, width + 0.12f, std::fabs(phase))) * (0.85f + 0.15f * std::sin(r * 180));
    c = Mix(c, fin.ray, ray * 0.7f * SmoothStep(-0.05f, 0.1f, f));
    return c;
}

Rgb PaintEye(const FishLook& look, float u, float v) {
    const float cx = 0.093f, cy = 0.38f;
    const float du = u - cx, dv = v - cy;
    const float r = std::hypot(du, dv);
    const Rgb skin = look.skin(SkinAt(0.09f, 0.88f)) * 0.85f;
    if (r > 0.09f)
        return skin;
    Rgb c;
    if (r > 0.072f) { // the socket darkens towards the eyeball
        c = Mix(skin * 0.55f, skin, SmoothStep(0.072f, 0.09f, r));
    } else {
        const float angle = std::atan2(dv, du);
        const float streak = 0.5f + 0.5f * Noise1(angle * 7, 31) * 0.6f + 0.2f * std::sin(angle * 26);
        Rgb iris = Mix(look.iris * 1.25f, look.iris * 0.55f, SmoothStep(0.03f, 0.066f, r));
        iris = iris * (0.8f + 0.35f * streak);
        c = Mix(iris, look.irisRing, SmoothStep(0.06f, 0.066f, r));
        c = Mix(c, look.irisRing * 0.4f, SmoothStep(0.068f, 0.072f, r)); // dark limbus
        const float pupil = 1 - SmoothStep(0.026f, 0.03f, r);
        c = Mix(c, Mix(Hex(0x040608), Hex(0x18283A), Clamp01(-dv / 0.03f)), pupil);
    }
    // Highlights: the light above catches the round eye.
    const float main = 1 - SmoothStep(0.006f, 0.012f, std::hypot(du + 0.014f, dv - 0.017f));
    const float second = 1 - SmoothStep(0.002f, 0.006f, std::hypot(du - 0.013f, dv + 0.012f));
    c = Mix(c, Rgb{1, 1, 1}, main * 0.95f + second * 0.55f);
    return c;
}

struct Region {
    float u0, v0, u1, v1;
    bool Holds(float u, float v) const { return u >= u0 && u <= u1 && v >= v0 && v <= v1; }
};
// The parts' regions, widened to the middle of the gaps between them.
constexpr Region kBody{0.0f, 0.668f, 0.725f, 1.0f};
constexpr Region kPelvic{0.725f, 0.68f, 1.0f, 0.9f};
constexpr Region kDorsal{0.0f, 0.0f, 0.492f, 0.285f};
constexpr Region kEye{0.0f, 0.285f, 0.185f, 0.48f};
constexpr Region kPectoral{0.185f, 0.285f, 0.492f, 0.572f};

} // namespace

Canvas PaintFishSheet(int kind) {
    const FishLook look = LookOfKind(kind);
    Canvas canvas(kSheetSize, kSheetSize);
    for (int j = 0; j < kSheetSize; ++j)
        for (int i = 0; i < kSheetSize; ++i) {
            const float u = (i + 0.5f) / kSheetSize, v = (j + 0.5f) / kSheetSize;
            Rgb c;
            if (kBody.Holds(u, v))
                c = PaintBody(look, u, v);
            else if (kPelvic.Holds(u, v))
                c = PaintFin(look.fins, u, v, 0.70f, 0.93f, 0.3f, 0.12f, 0.03f);
            else if (kDorsal.Holds(u, v))
                c = PaintFin(look.fins, u, v, 0.3f, -0.9f, 1.18f, 0.022f, 0.9f);
            else if (kEye.Holds(u, v))
                c = PaintEye(look, u, v);
            else if (kPectoral.Holds(u, v))
                c = PaintFin(look.fins, u, v, 0.16f, 0.44f, 0.33f, 0.11f, 0.03f);
            else
                c = PaintFin(look.tail, u, v, 0.455f, 0.336f, 0.0f, 0.06f, 0.03f);
            canvas.At(i, j) = c;
        }
    return canvas;
}

} // namespace art
