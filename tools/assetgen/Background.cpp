// The built-in background picture: open water that deepens from a lit
// surface to a dark floor, light shafts, a rippled sand floor with caustics,
// hazy distant ridges, rocks, kelp, corals and sponges. The picture covers the
// tank's background quad (x -90..90, y -40..40); the camera mostly sees
// x -65..65 and y -35..35, so the middle is kept open for the fish and the
// rich detail stands along the floor and at the sides. The bubble stream
// rises from the floor near the middle, behind the low rocks there.
#include "Artwork.h"
#include "Seabed.h"

namespace art {
namespace {

constexpr int kWidth = 1888; // rows of 5664 bytes: no padding
constexpr int kHeight = 840;

float Square(float v) {
    return v * v;
}

// The water column by depth, from the surface glow to the floor.
Rgb WaterByDepth(float y) {
    struct Stop {
        float y;
        Rgb colour;
    };
    static const Stop stops[] = {
        {-40, Hex(0x0A2C55)}, {-26, Hex(0x0E3B68)}, {-14, Hex(0x134B7E)}, {2, Hex(0x1B699A)},
        {18, Hex(0x2C8AB3)},  {30, Hex(0x58B2C8)},  {40, Hex(0x9CD6DA)},
    };
    if (y <= stops[0].y)
        return stops[0].colour;
    for (std::size_t i = 1; i < std::size(stops); ++i)
        if (y <= stops[i].y)
            return Mix(stops[i - 1].colour, stops[i].colour, SmoothStep(stops[i - 1].y, stops[i].y, y));
    return stops[std::size(stops) - 1].colour;
}

// The water behind everything, as painted (set while the picture is made).
WaterFunction Water;

Rgb WaterAt(float x, float y) {
    const float sun = 0.10f * std::exp(-Square((x + 25) / 55)) * SmoothStep(-40, 40, y);
    const float cloud = 0.035f * Fbm(x / 28, y / 22, 901, 3);
    return WaterByDepth(y) * (1 + sun + cloud);
}

// The underside of the surface, seen from below: a bright rippled ceiling
// that recedes towards its horizon.
void PaintSurface(Canvas& canvas, const Frame& frame) {
    PaintBox(canvas, frame, {-91, 25, 91, 41}, [&](float x, float y, Rgb& colour) {
        const float t = SmoothStep(26, 39.5f, y);
        const float z = 40 / (y - 21); // distance along the surface
        const float net =
            0.6f * Caustic(x * z / 14, z * 3.2f, 303) + 0.4f * Caustic(x * z / 9 + 3, z * 4.5f, 304);
        const float glow = 0.5f * std::exp(-Square((x + 25) / 40));
        const float amount = t * (0.14f + 0.3f * net * (1 - SmoothStep(4, 7, z)) + glow * t);
        colour = Screen(colour, Hex(0xDAF5F2) * amount);
        return 1.0f;
    });
}

// Sunlight falling through the water in soft shafts from above left.
void PaintShafts(Canvas& canvas, const Frame& frame, float strength) {
    PaintBox(canvas, frame, {-91, -41, 91, 41}, [&](float x, float y, Rgb& colour) {
        const float sx = -28, sy = 110;
        const float angle = std::atan2(x - sx, sy - y);
        const float dist = std::hypot(x - sx, sy - y);
        const float s = 0.6f * Noise1(angle * 16, 505) + 0.4f * Noise1(angle * 37, 506);
        const float beam =
            SmoothStep(0.12f, 0.75f, s) * (0.7f + 0.3f * Noise1(dist * 0.04f + angle * 9, 507));
        const float depth = std::pow(SmoothStep(-32, 40, y), 1.4f);
        const float spread = std::exp(-angle * angle / 0.3f);
        colour = Screen(colour, Hex(0xC4F0EE) * (0.17f * strength * beam * depth * spread));
        return 1.0f;
    });
}

// A ridge of the distant sea floor: everything below ridge(x) is rock seen
// through a lot of water.
template <class F>
void PaintRidge(Canvas& canvas, const Frame& frame, F&& ridge, Rgb tint, float haze, std::uint32_t seed) {
    PaintBox(canvas, frame, {-91, -41, 91, 10}, [&](float x, float y, Rgb& colour) {
        const float top = ridge(x);
        const float d = y - top;
        if (d > frame.unit)
            return 0.0f;
        const float rim = 1 + 0.12f * (1 - SmoothStep(0, 2.5f, -d)); // the crest catches light
        const Rgb rock = tint * (rim * (1 + 0.12f * Fbm(x / 4, y / 4, seed, 4)));
        colour = Mix(rock, Water(x, y), haze);
        return Coverage(d, frame.unit);
    });
}

// The sand floor, from the bottom edge up to the horizon, in perspective:
// ripples and caustics are laid out on the floor plane and crowd together
// towards the horizon, where the sand fades into the water.
void PaintSand(Canvas& canvas, const Frame& frame) {
    auto horizon = [](float x) { return -15.5f + 1.8f * Fbm(x / 16, 3, 21, 3); };
    const Rgb sand = Mix(Hex(0xCDBB92), Hex(0x8FB5AA), 0.3f);
    PaintBox(canvas, frame, {-91, -41, 91, -12}, [&](float x, float y, Rgb& colour) {
        const float d = y - horizon(x);
        if (d > 1.2f)
            return 0.0f;
        const float yVanish = -9;
        const float z = 26 / (yVanish - y); // 0.84 at the bottom edge, 4 at the horizon
        const float fx = x * z / 26;
        const float haze = 1 - std::exp(-(z - 0.84f) * 0.6f);
        const float phase = z * 7.5f + 1.3f * Fbm(fx * 0.5f, z * 0.5f, 31, 3) + 0.25f * fx;
        const float wave = 0.5f + 0.5f * std::sin(phase);
        const float crest = wave * wave * wave;
        const float ripples = 1 - SmoothStep(1.5f, 3.0f, z); // near ripples show, far ones blur
        float shade = 0.9f + ripples * (0.22f * crest - 0.1f * (1 - wave));
        shade *= 1 + 0.08f * Fbm(fx * 0.25f, z * 0.8f, 41, 3);
        shade *= 1 + 0.035f * Noise(x * 9, y * 9, 43);
        shade *= 0.86f + 0.14f * SmoothStep(-40, -24, y);
        // Caustic cells that get smaller than a few pixels fade out.
        const float cellsPerPixel = 7 * 26 / Square(yVanish - y) * frame.unit;
        const float caustic = (0.65f * Caustic(fx * 5, z * 7, 51) + 0.35f * Caustic(fx * 8 + 2, z * 11, 52)) *
                              (1 - haze) * (1 - SmoothStep(0.08f, 0.2f, cellsPerPixel));
        const Rgb lit = sand * shade + Hex(0xC8F0D8) * (0.2f * caustic);
        colour = Mix(lit, Water(x, y), haze);
        return Coverage(d, 1.2f); // the far edge melts into the ridges
    });
}

void PaintSeagrassTuft(SeabedContext& c, float x, float y, float height, std::uint32_t seed, float haze) {
    Sequence rng(seed);
    for (int i = 0; i < 9; ++i) {
        BladeSpec blade{x + rng.Uniform(-1.4f, 1.4f),
                        y + rng.Uniform(-0.3f, 0.3f),
                        height * rng.Uniform(0.5f, 1.0f),
                        rng.Uniform(0.16f, 0.26f),
                        rng.Uniform(-2.0f, 2.0f),
                        rng.Uniform(0.1f, 0.5f),
                        rng.Uniform(0, 6.28f),
                        Hex(0x2F5A22),
                        Hex(0x8CC050) * rng.Uniform(0.85f, 1.1f),
                        haze};
        PaintBlade(c, blade);
    }
}

void PaintKelp(SeabedContext& c, float x0, float x1, float y, int count, float minHeight, float maxHeight,
               float haze, std::uint32_t seed) {
    Sequence rng(seed);
    for (int i = 0; i < count; ++i) {
        const float x = Mix(x0, x1, (i + rng.Uniform(0.2f, 0.8f)) / count);
        BladeSpec blade{x,
                        y + rng.Uniform(-2, 2),
                        rng.Uniform(minHeight, maxHeight),
                        rng.Uniform(0.7f, 1.15f) * (1 - 0.45f * haze),
                        rng.Uniform(-5, 5),
                        rng.Uniform(1.0f, 2.2f),
                        rng.Uniform(0, 6.28f),
                        Mix(Hex(0x2E4A1E), Hex(0x4A3A1C), rng.Uniform(0, 0.6f)),
                        Mix(Hex(0xA3B24C), Hex(0xC0A050), rng.Uniform(0, 0.5f)) * rng.Uniform(0.9f, 1.1f),
                        haze};
        PaintBlade(c, blade);
    }
}

// Small things floating in the water catch the light.
void PaintSpecks(Canvas& canvas, const Frame& frame) {
    Sequence rng(6060);
    for (int i = 0; i < 240; ++i) {
        const float x = rng.Uniform(-90, 90), y = rng.Uniform(-30, 38);
        const float r = rng.Uniform(0.07f, 0.2f), alpha = rng.Uniform(0.15f, 0.45f);
        PaintBox(canvas, frame, {x - 1, y - 1, x + 1, y + 1}, [&](float px, float py, Rgb& colour) {
            const float d = std::hypot(px - x, py - y) - r;
            colour = Hex(0xDDF2EE);
            return Coverage(d, frame.unit * 1.5f) * alpha;
        });
    }
}

} // namespace

Canvas PaintBackground() {
    const float unit = 180.0f / kWidth;
    const Frame frame{-90, -kHeight * unit / 2, unit};
    Canvas canvas(kWidth, kHeight);
    for (int j = 0; j < kHeight; ++j)
        for (int i = 0; i < kWidth; ++i)
            canvas.At(i, j) = WaterAt(frame.X(i), frame.Y(j));
    // Everything in front fades towards this water; look it up, not recompute it.
    const Canvas water = canvas;
    Water = [&water, frame](float x, float y) {
        return water.Sample((x - frame.x0) / frame.unit, (y - frame.y0) / frame.unit);
    };
    SeabedContext c{canvas, frame, Water};

    PaintSurface(canvas, frame);

    // The floor lies high enough that the near floor stays in view when the
    // camera comes closest (it then sees y -29..29).

    // Far away: a ridge of the sea floor and kelp lost in the blue.
    auto farRidge = [](float x) {
        return -12.5f + 2.2f * Fbm(x / 14, 0, 11, 4) + 6.5f * std::exp(-Square((x + 52) / 11)) +
               4 * std::exp(-Square((x - 12) / 9)) + 7 * std::exp(-Square((x - 66) / 12));
    };
    PaintRidge(canvas, frame, farRidge, Hex(0x1A5872), 0.55f, 12);
    PaintKelp(c, -40, -18, -10, 4, 18, 34, 0.72f, 101);
    PaintKelp(c, 28, 50, -8, 4, 16, 30, 0.72f, 102);
    PaintShafts(canvas, frame, 1.0f);

    // Nearer ridges.
    auto nearRidge = [](float x) {
        return -15.5f + 1.5f * Fbm(x / 9, 5, 13, 4) + 7 * std::exp(-Square((x + 70) / 10)) +
               3 * std::exp(-Square((x + 20) / 7)) + 5 * std::exp(-Square((x - 36) / 8));
    };
    PaintRidge(canvas, frame, nearRidge, Hex(0x2A5560), 0.45f, 14);

    PaintSand(canvas, frame);

    // The middle distance: kelp forests at both sides, big rock formations,
    // sea fans standing on them.
    PaintKelp(c, -90, -58, -20, 7, 36, 54, 0.42f, 103);
    PaintKelp(c, 74, 91, -20, 5, 34, 52, 0.42f, 104);
    const RockSpec rocks[] = {
        {{{-80, -19, 14, 20}, {-66, -23, 12, 11}, {-56, -27, 10, 8}, {-90, -7, 8, 16}},
         Hex(0x9C8E7C),
         0.22f,
         1.0f,
         -27,
         0.7f,
         201},
        {{{70, -18, 13, 21}, {82, -11, 9, 20}, {57, -24, 10, 9}, {90, -21, 10, 14}},
         Hex(0x958676),
         0.22f,
         1.0f,
         -27,
         0.7f,
         202},
        {{{2, -27, 9, 5}, {10, -26, 6, 4.5f}, {-6, -28, 5, 3.5f}},
         Hex(0x8E857A),
         0.1f,
         0.7f,
         -29.5f,
         0.8f,
         203},
        {{{-36, -29.5f, 4, 2.5f}}, Hex(0x968A7C), 0.08f, 0.5f, -31, 0.6f, 204},
        {{{41, -30.5f, 3.5f, 2.2f}}, Hex(0x8A8278), 0.08f, 0.5f, -32, 0.6f, 205},
    };
    // True where nothing stands on the floor yet: pebbles and grass go there.
    auto onSand = [&](float x, float y, float margin) {
        for (const RockSpec& rock : rocks)
            for (const Lump& l : rock.lumps)
                if (std::hypot((x - l.x) / (l.rx + margin), (y - l.y) / (l.ry + margin)) < 1)
                    return false;
        return true;
    };
    PaintRock(c, rocks[0]);
    PaintRock(c, rocks[1]);
    PaintSeaFan(c, {-77, 0, 10, Hex(0x7A4098), 0.3f, 301});
    PaintSeaFan(c, {56, -16, 15, Hex(0xB03466), 0.22f, 302});
    PaintShafts(canvas, frame, 0.45f);

    // Near: the floor around the middle.
    for (int i = 2; i < 5; ++i)
        PaintRock(c, rocks[i]);
    PaintBrainCoral(c, -26, -28, 6, 4.2f, Hex(0xC2AE68), 0.1f);
    PaintTubeSponges(c, 26, -28, 1.0f, Hex(0xE07A2E), 0.1f, 401);
    PaintBranchCoral(c, {-51, -20, 4.2f, 0.7f, 4, Hex(0xA85486), Hex(0xF4C4DA), 0.16f, 501});
    PaintBranchCoral(c, {45, -27.5f, 3.2f, 0.55f, 4, Hex(0xC0603C), Hex(0xFFD3A6), 0.08f, 502});
    // The bubble stream rises from behind the middle rock; the anemone
    // keeps out of its way.
    PaintAnemone(c, -36, -27.6f, 1.0f, Hex(0xE07890), Hex(0xFFE6EE), 0.08f, 601);
    PaintStarfish(c, 64, -9, 2.2f, 0.4f, Hex(0xE0602A), 0.2f);
    const float tufts[][3] = {{-44, -31.5f, 5}, {-16, -30.5f, 4}, {18, -30, 5}, {36, -32.5f, 4.5f},
                              {49, -32, 5},     {-40, -37, 6},    {62, -36, 6}};
    std::uint32_t seed = 700;
    for (const auto& t : tufts)
        PaintSeagrassTuft(c, t[0], t[1], t[2], seed++, 0.05f);
    PaintShell(c, -46, -34.5f, 1.6f, Hex(0xE8C8B0), 0.04f);
    PaintShell(c, 33, -35, 1.3f, Hex(0xF0D8C0), 0.04f);
    Sequence rng(808);
    const Rgb pebbles[] = {Hex(0x8A8278), Hex(0xB0A898), Hex(0x6E655C), Hex(0xD8D0C0), Hex(0x9A8A70)};
    for (int i = 0; i < 70; ++i) {
        const float x = rng.Uniform(-88, 88), y = rng.Uniform(-39.5f, -27);
        const float r = rng.Uniform(0.35f, 1.0f) * (1.2f - (y + 40) / 25);
        if (onSand(x, y, 1.5f))
            PaintPebble(c, x, y, r, r * 0.65f, pebbles[i % 5] * rng.Uniform(0.9f, 1.1f), (y + 40) / 28);
    }
    PaintKelp(c, -90, -80, -40, 2, 55, 70, 0.12f, 105);
    PaintKelp(c, 83, 91, -40, 2, 55, 70, 0.12f, 106);

    PaintSpecks(canvas, frame);
    Water = nullptr;
    return canvas;
}

} // namespace art
