// The fifteen fish kinds: body patterns, fin colours and eyes. Each kind is
// one small function over a skin point (see FishSheet.h); FishSheet.cpp adds
// what all fish share (scales, lateral line, gill cover, roundness).
#include "FishSheet.h"

namespace art {
namespace {

// Countershading: a darker back, a paler belly.
Rgb Counter(const SkinPoint& p, Rgb back, Rgb flank, Rgb belly) {
    const Rgb upper = Mix(flank, back, SmoothStep(0.1f, 0.85f, p.k));
    // The edges are given high to low, so the weight grows as k falls: 0 at -0.15 and 1 from -0.8
    // down. Swapping them would put the belly colour on the back.
    return Mix(upper, belly, SmoothStep(-0.15f, -0.8f, p.k));
}

// 1 inside a band across the body at a = centre, soft at its edges. Bands
// curve a little towards the head above and below, as on a real fish.
float Band(const SkinPoint& p, float centre, float halfWidth, float soft = 0.012f) {
    // Points outside the outline have k beyond 1 or -1; squared, that would carry the band far off
    // its place, so the bend stops growing at the outline.
    const float k = std::clamp(p.k, -1.0f, 1.0f);
    // At back and belly the full 0.025 is added, so a band centred at 0.46 is met there at p.a =
    // 0.435, nearer the snout.
    const float a = p.a + 0.025f * k * k;
    // soft reaches to both sides of the edge: a half width of 0.05 with the default 0.012 is solid
    // up to 0.038 from the centre and gone at 0.062.
    return 1 - SmoothStep(halfWidth - soft, halfWidth + soft, std::fabs(a - centre));
}

// 1 inside a stripe along the body at k = centre.
float Stripe(const SkinPoint& p, float centre, float halfWidth, float soft = 0.04f) {
    return 1 - SmoothStep(halfWidth - soft, halfWidth + soft, std::fabs(p.k - centre));
}

// Spots lie where f1 is small. The coordinates are multiplied by density first, so a higher
// density packs the pattern tighter, and radius is compared in those scaled units: with 0.22 a
// spot is solid up to f1 = 0.16 and gone at 0.26.
float Spots(float u, float v, float density, float radius, std::uint32_t seed) {
    float f1, f2;
    Cells(u * density, v * density, seed, f1, f2);
    return 1 - SmoothStep(radius - 0.06f, radius + 0.04f, f1);
}

// The values go in by position, so their order must match the fields of FinLook. PaintFin reads
// markColour only when a mark is set, so it can be left out with FinMark::None.
FinLook Fin(Rgb base, Rgb edge, Rgb ray, float clarity, FinMark mark = FinMark::None, Rgb markColour = {}) {
    return {base, edge, ray, clarity, mark, markColour};
}

FishLook SunsetClown() {
    FishLook f;
    f.skin = [](const SkinPoint& p) {
        Rgb c = Counter(p, Hex(0xE0580C), Hex(0xF7801E), Hex(0xFFA848));
        const float bands[][2] = {{0.16f, 0.05f}, {0.46f, 0.055f}, {0.82f, 0.032f}};
        // The dark band goes down first and 0.014 wider on each side, so the white one on top
        // leaves a dark rim: at 0.46 white reaches 0.055 and dark 0.069. In the other order the
        // dark would cover the white.
        for (const auto& b : bands) {
            c = Mix(c, Hex(0x1A1210), Band(p, b[0], b[1] + 0.014f));
            c = Mix(c, Hex(0xFAFAF6), Band(p, b[0], b[1]));
        }
        return c;
    };
    f.fins = Fin(Hex(0xF07A1C), Hex(0xF8C8A0), Hex(0xFFB060), 0.1f, FinMark::EdgeBand, Hex(0x201010));
    f.tail = f.fins;
    f.iris = Hex(0xC86418);
    f.irisRing = Hex(0xFFD080);
    return f;
}

FishLook RoyalTang() {
    FishLook f;
    f.skin = [](const SkinPoint& p) {
        Rgb c = Counter(p, Hex(0x1B3FA8), Hex(0x2456D8), Hex(0x4C86E8));
        // A dark sweep along the upper flank with a loop below its middle.
        const float line = 0.5f - 0.45f * p.a;
        // The centre of the sweep falls from k = 0.5 at the snout to 0.05 at the tail stalk. It is
        // solid within 0.14 of that line and fades out towards both ends of the body.
        const float sweep = (1 - SmoothStep(0.14f, 0.2f, std::fabs(p.k - line))) *
                            SmoothStep(0.12f, 0.2f, p.a) * (1 - SmoothStep(0.92f, 1.0f, p.a));
        const float loop =
            1 - SmoothStep(0.9f, 1.05f, std::hypot((p.a - 0.45f) / 0.13f, (p.k - 0.0f) / 0.32f));
        const float hole =
            1 - SmoothStep(0.85f, 1.0f, std::hypot((p.a - 0.45f) / 0.07f, (p.k - 0.02f) / 0.17f));
        // The hole is cut from the loop alone, so the sweep stays whole where the two meet; max
        // keeps the weight within 1 there, which a sum would not.
        return Mix(c, Hex(0x0A0E26), std::max(sweep, loop * (1 - hole)));
    };
    f.fins = Fin(Hex(0x1E3C9C), Hex(0x0A1030), Hex(0x4070E0), 0.05f, FinMark::EdgeBand, Hex(0x4C86F0));
    f.tail = Fin(Hex(0xF6D21E), Hex(0xE8B000), Hex(0xFFE870), 0.05f, FinMark::EdgeBand, Hex(0x14142A));
    f.iris = Hex(0x302850);
    f.irisRing = Hex(0x6080C0);
    return f;
}

FishLook NeonStripe() {
    FishLook f;
    f.skin = [](const SkinPoint& p) {
        Rgb c = Counter(p, Hex(0x3A4A2E), Hex(0x8C9A80), Hex(0xDCE0E4));
        const float red = SmoothStep(0.38f, 0.5f, p.a) * (1 - SmoothStep(-0.05f, 0.1f, p.k)) *
                          SmoothStep(-1.1f, -0.7f, p.k);
        c = Mix(c, Hex(0xE0202A), red * 0.95f);
        const float along = SmoothStep(0.1f, 0.16f, p.a) * (1 - SmoothStep(0.86f, 0.92f, p.a));
        const float stripe = Stripe(p, 0.26f, 0.11f) * along;
        // Same centre as the stripe but reaching 0.32 from it rather than 0.15, so once the stripe
        // is painted over it the glow shows as a halo on either side.
        const float glow = Stripe(p, 0.26f, 0.22f, 0.1f) * along;
        const Rgb neon = Mix(Hex(0x30F0FF), Hex(0x3060FF), p.a);
        c = Screen(c, neon * (0.35f * glow));
        return Mix(c, neon, stripe);
    };
    f.gloss = 0.3f;
    f.fins = Fin(Hex(0xC8D0C8), Hex(0xE8F0F0), Hex(0xA0B0A8), 0.7f);
    f.tail = Fin(Hex(0xD0B0B0), Hex(0xE8F0F0), Hex(0xB09898), 0.65f);
    f.iris = Hex(0x8090A0);
    f.irisRing = Hex(0x30E0FF);
    return f;
}

FishLook Leopard() {
    FishLook f;
    // PaintFishSheet also calls this for the colour at the fin roots, with u and v both 0, so
    // there the cell pattern is one fixed sample and only a and k vary.
    f.skin = [](const SkinPoint& p) {
        Rgb c = Counter(p, Hex(0xB08A40), Hex(0xD9B868), Hex(0xF2E2B0));
        float f1, f2;
        Cells(p.u * 22, p.v * 22, 303, f1, f2);
        // A ring forms where f1 is near 0.26: solid from 0.21 to 0.31, gone at 0.17 and 0.35. The
        // weaker brown core is painted first, so the ring stays dark where they overlap.
        const float ring = 1 - SmoothStep(0.05f, 0.09f, std::fabs(f1 - 0.26f));
        const float core = 1 - SmoothStep(0.18f, 0.24f, f1);
        const float where = SmoothStep(-0.75f, -0.45f, p.k) * SmoothStep(0.08f, 0.18f, p.a);
        c = Mix(c, Hex(0x9A6A28), core * where * 0.7f);
        return Mix(c, Hex(0x3A2612), ring * where);
    };
    f.fins = Fin(Hex(0xD0A858), Hex(0xE8D090), Hex(0x8A6A30), 0.25f, FinMark::Spots, Hex(0x4A3018));
    f.tail = f.fins;
    f.iris = Hex(0xD8A020);
    f.irisRing = Hex(0x402810);
    return f;
}

FishLook FireGradient() {
    FishLook f;
    f.skin = [](const SkinPoint& p) {
        // BodyCoordinates does not limit a, so points past the ends of the outline would otherwise
        // push the gradient beyond its end colours.
        const float a = Clamp01(p.a);
        Rgb c = a < 0.5f ? Mix(Hex(0xC81830), Hex(0xF06018), a / 0.5f)
                         : Mix(Hex(0xF06018), Hex(0xF8C030), (a - 0.5f) / 0.5f);
        c = c * Mix(1.0f, 0.72f, SmoothStep(0.2f, 1.0f, p.k));
        return Mix(c, Hex(0xFFE090), SmoothStep(-0.3f, -0.95f, p.k) * 0.6f);
    };
    f.gloss = 0.3f;
    f.fins = Fin(Hex(0xE84818), Hex(0xFFD040), Hex(0xFF9040), 0.15f);
    f.tail = Fin(Hex(0xF07020), Hex(0xFFE060), Hex(0xFFA050), 0.15f);
    f.iris = Hex(0xD02020);
    f.irisRing = Hex(0xFFC040);
    return f;
}

FishLook SilverMirror() {
    FishLook f;
    f.skin = [](const SkinPoint& p) {
        Rgb c = Counter(p, Hex(0x36606E), Hex(0xBCC8D0), Hex(0xF0F4F6));
        const float band = Stripe(p, 0.45f, 0.2f, 0.12f);
        const float hue = p.a * 4 + p.k * 1.5f;
        // The sines are about a third of a turn apart (2 pi / 3 is near 2.1), and 0.5 + 0.5 * sin
        // keeps each channel between 0 and 1.
        const Rgb sheen{0.5f + 0.5f * std::sin(hue), 0.5f + 0.5f * std::sin(hue + 2.1f),
                        0.5f + 0.5f * std::sin(hue + 4.2f)};
        return Mix(c, Mix(c, sheen, 0.5f), band * 0.45f);
    };
    f.scales = 0.08f;
    f.gloss = 0.45f;
    f.lateral = 0.25f;
    f.fins = Fin(Hex(0xB8C4CC), Hex(0x404850), Hex(0x8894A0), 0.55f);
    f.tail = Fin(Hex(0xB8C4CC), Hex(0x363E48), Hex(0x8894A0), 0.5f, FinMark::EdgeBand, Hex(0x505860));
    f.iris = Hex(0xD8D0B0);
    f.irisRing = Hex(0xE8C060);
    return f;
}

FishLook StripedAngel() {
    FishLook f;
    f.skin = [](const SkinPoint& p) {
        Rgb c = Counter(p, Hex(0xA8ADB2), Hex(0xE6EAEC), Hex(0xF8F8F4));
        const float bars[][2] = {{0.1f, 0.03f}, {0.33f, 0.045f}, {0.58f, 0.04f}, {0.84f, 0.03f}};
        for (const auto& b : bars)
            c = Mix(c, Hex(0x1A1A20), Band(p, b[0], b[1], 0.018f));
        return c;
    };
    f.gloss = 0.3f;
    f.fins = Fin(Hex(0xD8DCDE), Hex(0xF0F0F0), Hex(0x40404A), 0.45f, FinMark::Bands, Hex(0x24242A));
    f.tail = f.fins;
    f.iris = Hex(0xC02020);
    f.irisRing = Hex(0xE0E0E0);
    return f;
}

FishLook Psychedelic() {
    FishLook f;
    f.skin = [](const SkinPoint& p) {
        Rgb c = Counter(p, Hex(0xD85A10), Hex(0xF07418), Hex(0xF8A040));
        // The u term alone makes about seven waves across the sheet (44 / 2 pi); noise and v bend
        // them. Lines are drawn where the sine passes zero, so each wave gives two.
        const float wave = std::sin(p.u * 44 + 4 * Fbm(p.u * 5, p.v * 5, 707, 3) + p.v * 14);
        const float line = 1 - SmoothStep(0.3f, 0.45f, std::fabs(wave));
        // The same wave with a wider limit, so the outline follows the line at every bend. It has
        // to be painted before the line, which then leaves dark only at the sides.
        const float outline = 1 - SmoothStep(0.45f, 0.6f, std::fabs(wave));
        c = Mix(c, Hex(0x0A3050), outline);
        return Mix(c, Mix(Hex(0x18A0D0), Hex(0x30D0A0), 0.5f + 0.5f * p.k), line);
    };
    f.scales = 0.02f;
    f.fins = Fin(Hex(0x2080C0), Hex(0xF08020), Hex(0x60C0F0), 0.1f, FinMark::Spots, Hex(0xF08020));
    f.tail = Fin(Hex(0x2080C0), Hex(0xF08020), Hex(0x60C0F0), 0.1f, FinMark::Bands, Hex(0xF07018));
    f.iris = Hex(0xF08020);
    f.irisRing = Hex(0x1060A0);
    return f;
}

FishLook SpottedPuffer() {
    FishLook f;
    f.skin = [](const SkinPoint& p) {
        Rgb c = Counter(p, Hex(0x5A5228), Hex(0x8A8040), Hex(0xF4F0E4));
        const float spot = Spots(p.u, p.v, 26, 0.22f, 808) * SmoothStep(-0.6f, -0.3f, p.k);
        return Mix(c, Hex(0xE8E2C8), spot * 0.8f);
    };
    f.scales = 0.03f;
    f.fins = Fin(Hex(0xD8C870), Hex(0xF0E8B0), Hex(0xA09040), 0.55f);
    f.tail = f.fins;
    f.iris = Hex(0x60C040);
    f.irisRing = Hex(0xE0D040);
    return f;
}

FishLook Butterfly() {
    FishLook f;
    f.skin = [](const SkinPoint& p) {
        Rgb c = Counter(p, Hex(0xF0C410), Hex(0xFCE030), Hex(0xFFF4A0));
        // Taking |k| off the phase bends each line into a V with its tip towards the snout: at k =
        // 1 it lies 3 / 22, about 0.14, further back than at k = 0.
        const float chevron = std::sin(p.a * 22 - std::fabs(p.k) * 3.0f);
        c = Mix(c, Hex(0xB08010),
                (1 - SmoothStep(0.1f, 0.3f, std::fabs(chevron))) * 0.6f * SmoothStep(0.18f, 0.26f, p.a));
        c = Mix(c, Hex(0x1A1810), Band(p, 0.09f, 0.035f));
        // d is 1 on an ellipse with half axes 0.045 in a and 0.2 in k. The pale disc reaches 1.4
        // and the dark one, painted last, only 1.0, which leaves a pale ring.
        const float d = std::hypot((p.a - 0.85f) / 0.045f, (p.k - 0.3f) / 0.2f);
        c = Mix(c, Hex(0xFAF8EC), 1 - SmoothStep(1.2f, 1.4f, d));
        return Mix(c, Hex(0x101010), 1 - SmoothStep(0.85f, 1.0f, d));
    };
    f.fins = Fin(Hex(0xF8D820), Hex(0x202020), Hex(0xE0B000), 0.1f, FinMark::EdgeBand, Hex(0xFFF6C0));
    f.tail = Fin(Hex(0xF8D820), Hex(0xE8F0F0), Hex(0xE0B000), 0.35f);
    f.iris = Hex(0x282420);
    f.irisRing = Hex(0xC0A020);
    return f;
}

FishLook EmeraldBarb() {
    FishLook f;
    f.skin = [](const SkinPoint& p) {
        Rgb c = Counter(p, Hex(0x205A30), Hex(0x70B040), Hex(0xE8E0A0));
        const float blotches[] = {0.22f, 0.42f, 0.62f, 0.84f};
        for (float b : blotches)
            c = Mix(c, Hex(0x1A2A14), Band(p, b, 0.032f, 0.02f) * SmoothStep(-0.4f, -0.1f, p.k) * 0.85f);
        return c;
    };
    f.gloss = 0.4f;
    f.scales = 0.1f;
    f.fins = Fin(Hex(0xD82020), Hex(0xFF6040), Hex(0xFF8070), 0.2f);
    f.tail = Fin(Hex(0xD82020), Hex(0xFF6040), Hex(0xFF8070), 0.2f, FinMark::EdgeBand, Hex(0x301010));
    f.iris = Hex(0xD02818);
    f.irisRing = Hex(0xE8C040);
    return f;
}

FishLook RoyalBicolor() {
    FishLook f;
    f.skin = [](const SkinPoint& p) {
        const Rgb front = Counter(p, Hex(0x8A1AA8), Hex(0xA828C8), Hex(0xC060D8));
        const Rgb rear = Counter(p, Hex(0xE8B810), Hex(0xF8D018), Hex(0xFFE060));
        // The border leans: adding 0.08 * k puts its middle at a = 0.38 on the back and 0.54 at
        // the belly. Both halves are countershaded before mixing, so the shading runs on across
        // it.
        return Mix(front, rear, SmoothStep(0.42f, 0.5f, p.a + 0.08f * p.k));
    };
    f.fins = Fin(Hex(0xC03CC8), Hex(0xF0D030), Hex(0xE080F0), 0.15f);
    f.tail = Fin(Hex(0xF8D018), Hex(0xFFF080), Hex(0xFFE860), 0.15f);
    f.iris = Hex(0x301040);
    f.irisRing = Hex(0xF0C020);
    return f;
}

FishLook Koi() {
    FishLook f;
    f.skin = [](const SkinPoint& p) {
        Rgb c = Counter(p, Hex(0xE8E2D8), Hex(0xF6F2EA), Hex(0xFCFAF4));
        // k lifts the noise towards the back, so red comes more easily there: it starts at a noise
        // value of -0.12 for k = 1 but needs 0.12 for k = -1.
        const float patch = SmoothStep(0.0f, 0.08f, Fbm(p.u * 6, p.v * 6, 1212, 4) + 0.12f * p.k);
        c = Mix(c, Hex(0xE84818), patch);
        const float specks =
            Spots(p.u, p.v, 14, 0.16f, 1213) * SmoothStep(0.25f, 0.4f, Fbm(p.u * 4, p.v * 4, 1214, 2));
        return Mix(c, Hex(0x181818), specks);
    };
    f.scales = 0.09f;
    f.gloss = 0.3f;
    f.fins = Fin(Hex(0xF4C8A8), Hex(0xFFFFFF), Hex(0xF0A070), 0.5f);
    f.tail = Fin(Hex(0xF0E6DC), Hex(0xFFFFFF), Hex(0xF0A878), 0.5f, FinMark::Bands, Hex(0xF4B090));
    f.iris = Hex(0x101010);
    f.irisRing = Hex(0xF0E0C0);
    return f;
}

FishLook BlueLined() {
    FishLook f;
    f.skin = [](const SkinPoint& p) {
        Rgb c = Counter(p, Hex(0xE8C018), Hex(0xF8D020), Hex(0xFFF0B0));
        const float lines[] = {0.62f, 0.28f, -0.06f, -0.4f};
        const float along = SmoothStep(0.06f, 0.12f, p.a);
        // Wide dark stripe first, narrower bright one over it. Dark is gone 0.115 from its centre
        // and the lines are 0.34 apart, so about 0.11 of plain yellow is left between them.
        for (float k : lines) {
            c = Mix(c, Hex(0x104090), Stripe(p, k, 0.085f, 0.03f) * along);
            c = Mix(c, Hex(0x38B0F8), Stripe(p, k, 0.055f, 0.03f) * along);
        }
        return c;
    };
    f.fins = Fin(Hex(0xF8D020), Hex(0xFFE880), Hex(0xE0B000), 0.15f);
    f.tail = f.fins;
    f.iris = Hex(0xE0E0F0);
    f.irisRing = Hex(0x2CA0F0);
    return f;
}

FishLook GlassGhost() {
    FishLook f;
    f.skin = [](const SkinPoint& p) {
        Rgb c = Counter(p, Hex(0x98AEB8), Hex(0xC4D4DA), Hex(0xE4ECEE));
        const float spine = Stripe(p, 0.15f, 0.025f, 0.02f) * SmoothStep(0.18f, 0.25f, p.a);
        c = Mix(c, Hex(0x506070), spine * 0.8f);
        // The sine crosses zero every pi / 60, about 0.052 of the body length, and each crossing
        // gives one rib. The k factors keep the ribs below the spine, which lies at 0.15.
        const float ribs = (1 - SmoothStep(0.12f, 0.4f, std::fabs(std::sin(p.a * 60)))) *
                           SmoothStep(0.22f, 0.28f, p.a) * (1 - SmoothStep(0.58f, 0.64f, p.a)) *
                           (1 - SmoothStep(0.1f, 0.15f, p.k)) * SmoothStep(-0.5f, -0.35f, p.k);
        c = Mix(c, Hex(0x8098A4), ribs * 0.5f);
        const float sac = 1 - SmoothStep(0.85f, 1.0f, std::hypot((p.a - 0.4f) / 0.12f, (p.k + 0.3f) / 0.3f));
        return Mix(c, Hex(0xF4FAFC), sac * 0.8f);
    };
    f.scales = 0.02f;
    f.gloss = 0.35f;
    f.lateral = 0.05f;
    f.fins = Fin(Hex(0xC8D8E0), Hex(0xE8F4F8), Hex(0xF4FAFF), 0.8f);
    f.tail = f.fins;
    f.iris = Hex(0x90B0C8);
    f.irisRing = Hex(0xE0F0FF);
    return f;
}

} // namespace

// A number without a case, negative ones included, gives GlassGhost rather than an error; kind 14
// gets there the same way. A new kind needs its own case above the default.
FishLook LookOfKind(int kind) {
    switch (kind) {
    case 0:
        return SunsetClown();
    case 1:
        return RoyalTang();
    case 2:
        return NeonStripe();
    case 3:
        return Leopard();
    case 4:
        return FireGradient();
    case 5:
        return SilverMirror();
    case 6:
        return StripedAngel();
    case 7:
        return Psychedelic();
    case 8:
        return SpottedPuffer();
    case 9:
        return Butterfly();
    case 10:
        return EmeraldBarb();
    case 11:
        return RoyalBicolor();
    case 12:
        return Koi();
    case 13:
        return BlueLined();
    default:
        return GlassGhost();
    }
}

} // namespace art
