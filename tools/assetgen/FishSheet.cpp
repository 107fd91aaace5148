// The fish texture sheets: one 256 x 256 sheet per kind, painted part by
// part where the model's tables put each part (FishLayout.h). The model is
// lit so brightly that its shading saturates, so the roundness of the body
// is painted in: darker towards back and belly, a sheen along the upper
// flank.
#include "FishSheet.h"
#include "Artwork.h"
#include "FishLayout.h"

namespace art {
namespace {

constexpr int kSheetSize = 256;

float Square(float v) {
    return v * v;
}
float Fract(float v) {
    return v - std::floor(v);
}

SkinPoint SkinAt(const SheetLayout& layout, float u, float v) {
    SkinPoint p{u, v, 0, 0};
    layout.BodyCoordinates(u, v, p.a, p.k);
    return p;
}

Rgb PaintBody(const FishLook& look, const SheetLayout& layout, float u, float v) {
    const SkinPoint p = SkinAt(layout, u, v);
    Rgb c = look.skin(p);
    const float k = std::clamp(p.k, -1.2f, 1.2f);
    // Scales: staggered rows of overlapping plates; each shows a soft dark
    // rim at its rear edge and is a little lighter towards its free end. The
    // head has none. A fish is usually drawn at a quarter of the sheet's
    // size or less without mipmaps, so the plates are large and the pattern
    // faint: finer or harder ones break up into crawling specks.
    const float size = 0.04f;
    const float row = v / (size * 0.75f);
    const float shift = static_cast<int>(std::floor(row)) % 2 ? 0.5f : 0.0f;
    const float cu = Fract(u / size + shift) - 0.5f, cv = Fract(row) - 0.5f;
    const float rim = std::hypot(cu + 0.3f, cv * 0.85f);
    const float edge = (1 - SmoothStep(0.06f, 0.24f, std::fabs(rim - 0.62f))) * SmoothStep(-0.2f, 0.1f, cu);
    const float scaled = look.scales * SmoothStep(0.17f, 0.3f, p.a);
    c = c * (1 + scaled * (0.3f * (cu + 0.5f) - 0.8f * edge));
    // Lateral line from behind the gill to the tail: a soft, even line (its
    // pores are too small to show on a swimming fish).
    const float lateralK = 0.38f - 0.35f * p.a;
    const float onLine = 1 - SmoothStep(0.02f, 0.07f, std::fabs(k - lateralK));
    c = c * (1 - 0.7f * look.lateral * onLine * SmoothStep(0.2f, 0.28f, p.a));
    // Gill cover: a curved edge behind the head with a soft shadow behind it.
    const float gill = p.a - (0.16f + 0.035f * std::sqrt(std::max(0.0f, 1 - k * k)));
    c = c * (1 - 0.28f * (1 - SmoothStep(0.0f, 0.012f, std::fabs(gill))) -
             0.08f * SmoothStep(0.0f, 0.04f, -gill));
    // The mouth: darker lips along the line where the jaws part.
    const float lips = (1 - SmoothStep(0.004f, 0.012f, std::fabs(v - layout.mouthV))) *
                       (1 - SmoothStep(layout.mouthEndU - 0.01f, layout.mouthEndU + 0.01f, u));
    c = c * (1 - 0.45f * lips);
    // Roundness: edges turn away from the light; a sheen above the middle.
    const float turn = std::cos(std::min(std::fabs(k), 1.0f) * kPi / 2);
    c = c * (0.72f + 0.3f * std::pow(std::max(0.0f, turn), 0.7f));
    const float sheen = look.gloss * std::exp(-Square((k - 0.42f) / 0.2f)) * (1 - 0.5f * Clamp01(p.a));
    return Screen(c, Rgb{1, 1, 1} * sheen);
}

// A fin: membrane from base to edge with rays along its columns. rays is
// the number of rays across the fin; skin is the body colour the fin grows
// out of.
Rgb PaintFin(const FinLook& fin, const SheetCell& cell, float u, float v, int rays, Rgb skin) {
    const float f = Clamp01(cell.f);
    // The edge colour tints the outer half but never takes it over, and the
    // outermost rim turns back towards a deeper shade of the fin: a light
    // rim would read as a cut-out halo against the water.
    Rgb c = Mix(fin.base, fin.edge, 0.6f * SmoothStep(0.5f, 0.9f, f));
    // See-through membrane: towards the edge it takes on the water's blue
    // rather than turning pale.
    c = Mix(c, Hex(0x8FB4C8), fin.clarity * (0.2f + 0.4f * f));
    switch (fin.mark) {
    case FinMark::Spots: {
        float f1, f2;
        Cells(u * 20, v * 20, 919, f1, f2);
        c = Mix(c, fin.markColour, (1 - SmoothStep(0.2f, 0.32f, f1)) * SmoothStep(0.1f, 0.25f, f));
        break;
    }
    case FinMark::Bands:
        c = Mix(c, fin.markColour, SmoothStep(0.45f, 0.75f, std::sin(f * 3 * kPi + 0.8f)) * 0.85f);
        break;
    case FinMark::EdgeBand:
        c = Mix(c, fin.markColour, SmoothStep(0.66f, 0.74f, f) * (1 - SmoothStep(0.86f, 0.93f, f)));
        break;
    case FinMark::None:
        break;
    }
    // Rays: soft lines along the columns, about three pixels wide; thin hard
    // rays would flicker on a small fish.
    const float phase = cell.c * rays;
    const float pixels = std::fabs(Fract(phase + 0.5f) - 0.5f) / (rays * cell.dc);
    const float ray = 1 - SmoothStep(0.5f, 2.0f, pixels);
    c = Mix(c, fin.ray, ray * 0.4f * SmoothStep(0.0f, 0.15f, f));
    c = Mix(c, Mix(fin.base, fin.ray, 0.5f) * 0.8f, SmoothStep(0.9f, 1.0f, f) * 0.5f);
    return Mix(skin, c, SmoothStep(0.0f, 0.12f, cell.f)); // the fin grows out of the skin
}

Rgb PaintEye(const FishLook& look, const SheetLayout& layout, float u, float v) {
    const float du = (u - layout.eyeU) / layout.eyeRadiusU, dv = (v - layout.eyeV) / layout.eyeRadiusV;
    const float r = std::hypot(du, dv); // 1 at the outer ring, which lies on the skin
    const Rgb skin = look.skin(SkinAt(layout, 0.12f, 0.9f)) * 0.85f;
    if (r >= 1)
        return skin;
    Rgb c;
    if (r > 0.8f) { // the socket darkens towards the eyeball
        c = Mix(skin * 0.5f, skin, SmoothStep(0.8f, 1.0f, r));
    } else {
        const float angle = std::atan2(dv, du);
        const float streak = 0.5f + 0.3f * Noise1(angle * 7, 31) + 0.2f * std::sin(angle * 26);
        // A large pupil and a bright ring read well on a small fish.
        Rgb iris = Mix(look.iris * 1.3f, look.iris * 0.6f, SmoothStep(0.4f, 0.7f, r));
        iris = iris * (0.8f + 0.35f * streak);
        c = Mix(iris, look.irisRing, SmoothStep(0.64f, 0.7f, r));
        c = Mix(c, look.irisRing * 0.4f, SmoothStep(0.74f, 0.8f, r)); // dark limbus
        const float pupil = 1 - SmoothStep(0.36f, 0.41f, r);
        c = Mix(c, Mix(Hex(0x040608), Hex(0x18283A), Clamp01(-dv / 0.3f)), pupil);
    }
    // Highlights: the light above catches the round eye.
    const float main = 1 - SmoothStep(0.07f, 0.14f, std::hypot(du + 0.17f, dv - 0.2f));
    const float second = 1 - SmoothStep(0.02f, 0.07f, std::hypot(du - 0.16f, dv + 0.15f));
    return Mix(c, Rgb{1, 1, 1}, main * 0.95f + second * 0.55f);
}

} // namespace

Canvas PaintFishSheet(int kind) {
    static const SheetLayout layout(kSheetSize);
    const FishLook look = LookOfKind(kind);
    auto skinAt = [&](float a, float k) { return look.skin({0, 0, a, k}); };
    Canvas canvas(kSheetSize, kSheetSize);
    for (int j = 0; j < kSheetSize; ++j)
        for (int i = 0; i < kSheetSize; ++i) {
            const float u = (i + 0.5f) / kSheetSize, v = (j + 0.5f) / kSheetSize;
            const SheetCell& cell = layout.At(i, j);
            Rgb c;
            switch (cell.part) {
            case SheetPart::Body:
                c = PaintBody(look, layout, u, v);
                break;
            case SheetPart::Eye:
                c = PaintEye(look, layout, u, v);
                break;
            case SheetPart::Dorsal:
                c = PaintFin(look.fins, cell, u, v, 8, skinAt(0.55f, 1.0f) * 0.8f);
                break;
            case SheetPart::Pectoral:
                c = PaintFin(look.fins, cell, u, v, 11, skinAt(0.25f, 0.0f) * 0.8f);
                break;
            case SheetPart::Pelvic:
                c = PaintFin(look.fins, cell, u, v, 6, skinAt(0.4f, -1.0f) * 0.8f);
                break;
            case SheetPart::Tail:
                c = PaintFin(look.tail, cell, u, v, 14, skinAt(1.0f, 1 - 2 * cell.c) * 0.8f);
                break;
            case SheetPart::None:
                c = Mix(look.tail.base, Hex(0xD2E6EC), look.tail.clarity * 0.5f);
                break;
            }
            canvas.At(i, j) = c;
        }
    return canvas;
}

} // namespace art
