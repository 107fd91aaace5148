// Rocks, plants and corals of the background picture (see Seabed.h).
#include "Seabed.h"

namespace art {
namespace {

// Light comes from above, a little from the left and from the viewer's side.
constexpr float kLightX = -0.36f, kLightY = 0.78f, kLightZ = 0.51f;

// Distance is shown by mixing towards the water colour at the same place: 0 leaves the colour as
// it is, 1 leaves only water.
Rgb Haze(const SeabedContext& c, Rgb colour, float x, float y, float haze) {
    return haze > 0 ? Mix(colour, c.water(x, y), haze) : colour;
}

// Brightness of a surface with normal (nx, ny, nz): ambient from above plus
// direct light.
float Lit(float nx, float ny, float nz, float ambient = 0.32f) {
    // The light vector has a length of almost exactly 1. A surface facing it gets about 0.32 +
    // 0.20 + 0.62 = 1.14, so the result may pass 1; one facing straight down gets the ambient 0.32
    // alone.
    const float direct = std::max(0.0f, nx * kLightX + ny * kLightY + nz * kLightZ);
    return ambient + 0.22f * (0.5f + 0.5f * ny) + 0.62f * direct;
}

// Cylinder shading across a stroke: across runs -1..1, positive on the left.
float Cylinder(float across) {
    const float nz = std::sqrt(std::max(0.0f, 1 - across * across));
    // The left edge comes out at about 0.78, the middle at 0.89 and the right edge at 0.46. This
    // relies on the stroke being built from the bottom up, since its direction decides which side
    // counts as positive.
    return Lit(-across * 0.9f, 0.25f, nz);
}

// An approximation that is exact for circles and has its zero on the outline of any ellipse. Along
// the longer axis it reads too small: with radii 4 and 2, a point 2 units beyond the long end
// gives (1.5 - 1) * 2 = 1. Both radii must be above zero.
float EllipseDistance(float x, float y, float cx, float cy, float rx, float ry) {
    return (std::hypot((x - cx) / rx, (y - cy) / ry) - 1) * std::min(rx, ry);
}

} // namespace

// Joins the lumps into one outline, roughens it with noise, and lights each pixel from the slope
// of an invented height field. The sand has to be on the canvas already, because the shadow at the
// foot darkens what is there.
void PaintRock(SeabedContext& c, const RockSpec& rock) {
    const float unit = c.frame.unit;
    auto outline = [&](float x, float y) {
        // With this huge start value the first SmoothMin returns the first lump's distance
        // unchanged; later lumps are joined with a fillet.
        float d = 1e9f;
        for (const Lump& l : rock.lumps)
            d = SmoothMin(d, EllipseDistance(x, y, l.x, l.y, l.rx, l.ry), 3.0f);
        return d;
    };
    // Takes the smooth distance as an argument so that the painting code can test it cheaply
    // before paying for the noise.
    auto shape = [&](float x, float y, float base) {
        return base +
               rock.roughness * (1.6f * Fbm(x / 7, y / 7, rock.seed, 3) + 0.25f * Noise(x, y, rock.seed + 9));
    };
    // Height above the picture plane: a rounded body broken into facets by
    // creased noise, and a little grain.
    auto height = [&](float x, float y) {
        const float inside = std::max(0.0f, -shape(x, y, outline(x, y)));
        // Rises steeply from the outline and levels off towards 5: a point 3.5 units inside has
        // reached about 3.2. The rim therefore looks round and the middle nearly flat.
        const float body = 5.0f * (1 - std::exp(-inside / 3.5f));
        // One minus the absolute noise has a sharp ridge wherever the noise crosses zero, which
        // gives the edges between facets.
        const float facets = 1.6f * Fbm(x / 7, y / 7, rock.seed + 5, 2) +
                             1.1f * (1 - std::fabs(Noise(x / 4.5f, y / 3.5f, rock.seed + 7))) +
                             0.45f * (1 - std::fabs(Noise(x / 1.8f, y / 1.5f, rock.seed + 8)));
        return body + facets + 0.12f * Noise(x * 1.6f, y * 1.6f, rock.seed + 6);
    };
    Box box{1e9f, 1e9f, -1e9f, -1e9f};
    for (const Lump& l : rock.lumps) {
        // Four extra units leave room for the roughened outline and for the shadow outside it.
        box.x0 = std::min(box.x0, l.x - l.rx - 4);
        box.x1 = std::max(box.x1, l.x + l.rx + 4);
        box.y0 = std::min(box.y0, l.y - l.ry - 4);
        box.y1 = std::max(box.y1, l.y + l.ry + 4);
    }
    PaintBox(c.canvas, c.frame, box, [&](float x, float y, Rgb& colour) {
        const float plain = outline(x, y);
        // Skips the noise far from the rock. This assumes that roughness pulls the outline out by
        // no more than 3 units, from 5.5 to the 2.5 tested below; a roughness of 1 can pull it by
        // about 1.85.
        if (plain > 5.5f)
            return 0.0f;
        const float d = shape(x, y, plain);
        if (d > 2.5f)
            return 0.0f;
        if (d > 0) { // a soft shadow on the sand around the foot of the rock
            // Full at ground level and gone three units higher, so the rock casts no dark halo on
            // the water behind its upper part.
            const float foot = 1 - SmoothStep(rock.ground, rock.ground + 3, y);
            colour = colour * (1 - 0.35f * foot * (1 - rock.haze) * std::exp(-d / 0.9f));
            // The colour is already the canvas pixel darkened, so it replaces that pixel
            // completely.
            return 1.0f;
        }
        const float e = 0.16f;
        // Slopes are measured across 0.32 units by central differences, and the normal is (-hx,
        // -hy, 1) scaled to length 1. A larger e would smooth away the fine grain; each pixel
        // costs four height evaluations.
        const float hx = (height(x + e, y) - height(x - e, y)) / (2 * e);
        const float hy = (height(x, y + e) - height(x, y - e)) / (2 * e);
        const float len = std::sqrt(hx * hx + hy * hy + 1);
        const float nx = -hx / len, ny = -hy / len, nz = 1 / len;

        Rgb base = rock.colour * (1 + 0.14f * Fbm(x / 5, y / 5, rock.seed + 2, 3));
        base =
            Mix(base, base * Hex(0xFFE4C8), SmoothStep(-0.3f, 0.5f, Fbm(x / 11, y / 11, rock.seed + 8, 2)));
        // Growth on the faces that look up: green turf and pink crusts.
        const float up = SmoothStep(0.0f, 0.5f, ny) * rock.algae;
        const float turf = SmoothStep(0.05f, 0.4f, Fbm(x / 4, y / 4, rock.seed + 3, 4)) * up;
        // Crust gives way where turf grows. It does not depend on the slope, so it can also appear
        // on steep faces; algae = 0 removes both kinds of growth.
        const float crust =
            SmoothStep(0.2f, 0.5f, Fbm(x / 3.5f + 9, y / 3.5f, rock.seed + 4, 4)) * (1 - turf);
        base = Mix(base, Hex(0x6A8A44), turf * 0.85f);
        base = Mix(base, Hex(0xC47C8E), crust * 0.6f * rock.algae);
        float light = Lit(nx, ny, nz, 0.3f);
        light *= 0.6f + 0.4f * SmoothStep(rock.ground - 1, rock.ground + 5, y); // dark at the foot
        // Shadows take the blue of the water around them.
        const Rgb shadow = Mix(base * 0.3f, c.water(x, y) * 0.55f, 0.45f);
        // The clamp matters because Lit can exceed 1, which would push the mix past the lit
        // colour.
        Rgb lit = Mix(shadow, base * 1.05f, Clamp01(light));
        // Light patterns appear only on faces that look upwards, starting at ny = 0.25 and full
        // from 0.85.
        const float caustic = Caustic(x / 1.8f, y / 1.8f, rock.seed + 12) * SmoothStep(0.25f, 0.85f, ny);
        lit = lit + Hex(0x8FC8B8) * (0.2f * caustic);
        colour = Haze(c, lit, x, y, rock.haze);
        // Only points with d <= 0 get here, so coverage runs from 0.5 on the outline to 1 half a
        // pixel inside.
        return Coverage(d, unit);
    });
}

// Builds the blade as a stroke from root to tip, then shades each pixel by its position along and
// across that stroke, so the shading follows every bend.
void PaintBlade(SeabedContext& c, const BladeSpec& b) {
    Stroke stroke;
    constexpr int kPoints = 40;
    for (int i = 0; i < kPoints; ++i) {
        const float t = i / float(kPoints - 1);
        // Lean grows with the square of t and sway with t, so both vanish at the root and the
        // blade stays planted at b.x.
        const float x = b.x + b.lean * t * t + b.sway * std::sin(b.phase + t * 5.2f) * t;
        const float y = b.y + b.height * t;
        const float ruffle = 1 + 0.05f * std::sin(t * b.height * 2.3f + b.phase);
        // The width starts at 0.45 of the full value, peaks near t = 0.37 and closes at the tip
        // through the sixth power. The min keeps the sine's argument below pi, and the added 0.02
        // keeps the tip from having no width at all.
        const float width = b.halfWidth * ruffle *
                                (0.45f + 0.55f * std::sin(kPi * std::pow(std::min(t, 0.999f), 0.7f))) *
                                (1 - std::pow(t, 6.0f)) +
                            0.02f;
        stroke.Add(x, y, width);
    }
    Box box = stroke.Bounds();
    box.x0 -= 1;
    box.x1 += 1;
    box.y0 -= 1;
    box.y1 += 1;
    PaintBox(c.canvas, c.frame, box, [&](float x, float y, Rgb& colour) {
        StrokeHit hit;
        const float d = stroke.Distance(x, y, hit);
        // Coverage is already 0 half a pixel outside the edge, so nothing visible is lost by
        // leaving here. The same test guards the use of hit in the other stroke painters.
        if (d > c.frame.unit)
            return 0.0f;
        // The exponent below 1 brings in the tip colour a little early: halfway up the mix is
        // 0.57.
        Rgb col = Mix(b.base, b.tip, std::pow(hit.t, 0.8f));
        const float a = hit.across;
        float shade = 0.78f + 0.3f * (1 - a * a) - 0.12f * a;        // lit from the left, brighter middle
        shade += 0.1f * (1 - SmoothStep(0.0f, 0.14f, std::fabs(a))); // midrib
        // The noise is read in the blade's own coordinates, so the streaks bend with it instead of
        // staying fixed to the picture.
        shade *= 1 + 0.1f * Noise(hit.t * b.height * 1.3f, a * 1.5f, 77);
        shade *= 1 - 0.22f * SmoothStep(0.72f, 1.0f, std::fabs(a)); // a darker rim gives the blade an edge
        colour = Haze(c, col * shade, x, y, b.haze);
        return Coverage(d, c.frame.unit) * Mix(1.0f, 0.85f, hit.t); // thin tips let light through
    });
}

namespace {
struct Branch {
    Stroke stroke;
    float level; // 0 at the trunk, 1 at the tips
};

// Adds one branch and then its children, recursively. Angles are measured from straight up,
// positive to the right, hence sine for x and cosine for y. A parent enters the list before its
// children, so they are painted over it. maxDepth must be at least 1 because level divides by it.
void GrowBranch(std::vector<Branch>& out, Sequence& rng, float x, float y, float angle, float length,
                float width, int depth, int maxDepth) {
    Branch branch;
    branch.level = depth / float(maxDepth);
    constexpr int kSteps = 8;
    float a = angle;
    for (int i = 0; i <= kSteps; ++i) {
        branch.stroke.Add(x, y, width * Mix(1.0f, 0.78f, i / float(kSteps)));
        if (i < kSteps) {
            // Each step takes 6% off the angle, so without the random part a branch that starts at
            // 0.5 ends its eight steps at about 0.3.
            a += rng.Uniform(-0.08f, 0.08f) - 0.06f * a; // bends a little, tends upwards
            x += std::sin(a) * length / kSteps;
            y += std::cos(a) * length / kSteps;
        }
    }
    // After the loop x, y and a describe the end of this branch, where the children start.
    out.push_back(std::move(branch));
    if (depth >= maxDepth)
        return;
    const int children = rng.Uniform() < 0.45f ? 3 : 2;
    for (int k = 0; k < children; ++k) {
        // Three children leave at -0.6, 0 and 0.6 from the parent's direction, two at -0.5 and
        // 0.5.
        const float spread = children == 3 ? (k - 1) * 0.6f : (k == 0 ? -0.5f : 0.5f);
        GrowBranch(out, rng, x, y, a + spread + rng.Uniform(-0.15f, 0.15f), length * rng.Uniform(0.62f, 0.8f),
                   width * 0.74f, depth + 1, maxDepth);
    }
}
} // namespace

void PaintBranchCoral(SeabedContext& c, const BranchCoralSpec& coral) {
    std::vector<Branch> branches;
    Sequence rng(coral.seed);
    // The side stems lean outwards by 0.45 and are shorter and thinner than the middle one.
    for (int trunk = -1; trunk <= 1; ++trunk) // a few stems from one base
        GrowBranch(branches, rng, coral.x + trunk * coral.halfWidth, coral.y, trunk * 0.45f,
                   coral.length * (trunk == 0 ? 1.0f : 0.8f), coral.halfWidth * (trunk == 0 ? 1.0f : 0.85f),
                   0, coral.depth);
    for (const Branch& br : branches) {
        Box box = br.stroke.Bounds();
        PaintBox(c.canvas, c.frame, box, [&](float x, float y, Rgb& colour) {
            StrokeHit hit;
            const float d = br.stroke.Distance(x, y, hit);
            if (d > c.frame.unit)
                return 0.0f;
            // Carries the colour on along each branch instead of changing it only at forks. With
            // depth 4, a branch at depth 2 runs from 0.5 to 0.7. The tips pass 1, where SmoothStep
            // holds the full tip colour.
            const float level = br.level + hit.t / (coral.depth + 1);
            Rgb col = Mix(coral.base, coral.tip, SmoothStep(0.35f, 1.0f, level));
            float f1, f2;
            Cells(x * 3.5f, y * 3.5f, coral.seed + 3, f1, f2);
            // Light dots around the feature points of a cell pattern with 3.5 cells to the unit.
            const float polyp = 1 - SmoothStep(0.12f, 0.22f, f1);
            col = Mix(col, coral.tip * 1.1f, 0.35f * polyp);
            colour = Haze(c, col * Cylinder(hit.across), x, y, coral.haze);
            return Coverage(d, c.frame.unit);
        });
    }
}

// Works in three steps: grow all branches and note how far they reach in each direction, paint the
// mesh inside that reach, then paint the branches on top. The mesh needs the finished outline, so
// growth and painting cannot be merged.
void PaintSeaFan(SeabedContext& c, const FanSpec& fan) {
    // The branches: a short trunk that forks again and again in one plane,
    // the forks turning upwards so that the fan fills in.
    std::vector<Branch> veins;
    Sequence rng(fan.seed);
    struct Tip {
        float x, y, angle, width;
        int depth;
    };
    // A stack of open ends takes the place of recursion. Each end up to depth 6 adds two more, so
    // the fan has 1 + 2 + 4 + ... + 128 = 255 branches.
    std::vector<Tip> open{{fan.x, fan.y, 0, 0.34f, 0}};
    constexpr int kDepth = 7;
    constexpr int kBins = 48; // the fan's outline: farthest branch end per direction
    float envelope[kBins] = {};
    // Covers -1.6 to 1.6 radians from straight up, so 0 falls in bin 24. Steeper angles are put
    // into the first or last bin.
    auto bin = [](float angle) {
        return std::clamp(static_cast<int>((angle + 1.6f) / 3.2f * kBins), 0, kBins - 1);
    };
    while (!open.empty()) {
        const Tip tip = open.back();
        open.pop_back();
        Branch vein;
        vein.level = tip.depth / float(kDepth);
        const float length = fan.radius * (tip.depth == 0 ? 0.18f : 0.14f) * rng.Uniform(0.8f, 1.2f);
        float x = tip.x, y = tip.y, a = tip.angle;
        for (int s = 0; s <= 5; ++s) {
            vein.stroke.Add(x, y, tip.width * Mix(1.0f, 0.85f, s / 5.0f));
            a = a * 0.97f + rng.Uniform(-0.05f, 0.05f);
            x += std::sin(a) * length / 5;
            y += std::cos(a) * length / 5;
        }
        veins.push_back(std::move(vein));
        const float r = std::hypot(x - fan.x, y - fan.y), angle = std::atan2(x - fan.x, y - fan.y);
        envelope[bin(angle)] = std::max(envelope[bin(angle)], r);
        if (tip.depth < kDepth) {
            // The first two forks open wide to spread the fan; later ones are narrow, so that
            // neighbouring branches fill the area between them.
            const float spread = tip.depth < 2 ? rng.Uniform(0.45f, 0.6f) : rng.Uniform(0.14f, 0.3f);
            // The lower limit on the width keeps the outer branches from thinning out to nothing.
            open.push_back({x, y, a - spread, std::max(0.07f, tip.width * 0.78f), tip.depth + 1});
            open.push_back({x, y, a + spread, std::max(0.07f, tip.width * 0.78f), tip.depth + 1});
        }
    }
    // Takes the largest reach over five neighbouring bins, so a direction that happens to hold no
    // branch end does not cut a notch into the mesh.
    float smooth[kBins];
    for (int i = 0; i < kBins; ++i) {
        float m = 0;
        for (int k = -2; k <= 2; ++k)
            m = std::max(m, envelope[std::clamp(i + k, 0, kBins - 1)]);
        smooth[i] = m;
    }
    const Box box{fan.x - fan.radius * 1.6f, fan.y - 0.5f, fan.x + fan.radius * 1.6f,
                  fan.y + fan.radius * 1.6f};
    PaintBox(c.canvas, c.frame, box, [&](float x, float y, Rgb& colour) {
        // The fine mesh between the branches.
        const float dx = x - fan.x, dy = y - fan.y;
        const float r = std::hypot(dx, dy);
        const float edge = smooth[bin(std::atan2(dx, dy))] * 0.95f;
        // Directions without any branch have an edge of 0 and are skipped here. The second test
        // keeps the mesh off the bare trunk.
        if (r > edge || dy < fan.radius * 0.15f)
            return 0.0f;
        float f1, f2;
        Cells(x * 1.5f, y * 1.5f, fan.seed + 2, f1, f2);
        // The cells were sampled at 1.5 per unit, so dividing by 1.5 returns to canvas units.
        // Points where the two distances differ by less than 0.075 count as thread.
        const float line = (f2 - f1) / 1.5f - 0.05f;
        // The first step has its limits reversed and so falls outwards: 1 at 85% of the edge, 0 at
        // the edge. The second fades the mesh in above the trunk.
        const float fade =
            SmoothStep(edge, edge * 0.85f, r) * SmoothStep(fan.radius * 0.15f, fan.radius * 0.35f, dy);
        colour = Haze(c, fan.colour * (0.75f + 0.3f * (dy / fan.radius)), x, y, fan.haze);
        // The film between threads covers 0.2 and a thread at most 0.75, so the background shows
        // through the whole mesh.
        return (0.2f + 0.55f * Coverage(line, c.frame.unit * 1.5f)) * fade;
    });
    for (const Branch& vein : veins) {
        PaintBox(c.canvas, c.frame, vein.stroke.Bounds(), [&](float x, float y, Rgb& colour) {
            StrokeHit hit;
            const float d = vein.stroke.Distance(x, y, hit);
            if (d > c.frame.unit)
                return 0.0f;
            colour = Haze(c, fan.colour * (0.95f * Cylinder(hit.across)), x, y, fan.haze);
            return Coverage(d, c.frame.unit);
        });
    }
}

// Paints the upper half of an ellipse as a dome and cuts it with grooves. The groove pattern
// depends on the canvas position, so corals in different places look different although the noise
// seed is fixed.
void PaintBrainCoral(SeabedContext& c, float cx, float cy, float rx, float ry, Rgb colour, float haze) {
    const Box box{cx - rx - 1, cy - 1, cx + rx + 1, cy + ry + 1};
    PaintBox(c.canvas, c.frame, box, [&](float x, float y, Rgb& out) {
        const float d = std::max(EllipseDistance(x, y, cx, cy, rx, ry), cy - 0.3f - y);
        if (d > c.frame.unit)
            return 0.0f;
        const float nx = Clamp01(std::fabs(x - cx) / rx) * (x < cx ? -1 : 1);
        // Below the centre line ny stays 0, so the strip at the base is lit like an upright wall
        // and not like an underside.
        const float ny = Clamp01((y - cy) / ry);
        const float nz = std::sqrt(std::max(0.0f, 1 - nx * nx - ny * ny));
        // Meandering grooves: contour lines of a smooth noise field.
        // Meandering grooves: stripes bent by a smooth warp.
        const float warp = 7.0f * Fbm(x * 0.35f, y * 0.5f, 4242, 3);
        // The absolute sine touches zero once every half wave, about every 0.87 units in x before
        // the warp bends it; those lines become the dark valleys.
        const float groove = std::fabs(std::sin(x * 3.6f + y * 1.4f + warp));
        const float valley = 1 - SmoothStep(0.0f, 0.4f, groove);
        Rgb col = Mix(colour, colour * 0.45f, valley);
        col = col * (1 + 0.15f * SmoothStep(0.75f, 1.0f, groove)); // ridge tops catch light
        out = Haze(c, col * Lit(nx, ny, nz), x, y, haze);
        return Coverage(d, c.frame.unit);
    });
}

// Paints four tubes from left to right, each with its opening, so a later tube covers an earlier
// one where they overlap.
void PaintTubeSponges(SeabedContext& c, float x0, float y0, float scale, Rgb colour, float haze,
                      std::uint32_t seed) {
    Sequence rng(seed);
    const int count = 4;
    for (int k = 0; k < count; ++k) {
        // The tubes stand at -2.4, -0.8, 0.8 and 2.4 times scale from x0, with a little scatter.
        // The middle two are made taller, and the outer ones lean outwards.
        const float bx = x0 + (k - 1.5f) * 1.6f * scale + rng.Uniform(-0.3f, 0.3f);
        const float h = scale * rng.Uniform(4.0f, 8.5f) * (k == 1 || k == 2 ? 1.2f : 0.8f);
        const float w = scale * rng.Uniform(0.7f, 0.95f);
        const float lean = rng.Uniform(-0.8f, 0.8f) + (k - 1.5f) * 0.4f;
        Stroke tube;
        for (int i = 0; i <= 10; ++i) {
            const float t = i / 10.0f;
            tube.Add(bx + lean * t * t, y0 + h * t, w * (0.9f + 0.15f * t));
        }
        // The same point as the last one added to the tube, so the opening sits exactly on its
        // end.
        const float topX = bx + lean, topY = y0 + h;
        const Rgb tint = colour * rng.Uniform(0.85f, 1.1f);
        PaintBox(c.canvas, c.frame, tube.Bounds(), [&](float x, float y, Rgb& out) {
            StrokeHit hit;
            // Cuts off the round cap that a stroke has at its end, leaving a flat top for the
            // opening.
            const float d = std::max(tube.Distance(x, y, hit), y - topY);
            if (d > c.frame.unit)
                return 0.0f;
            float f1, f2;
            Cells(x * 2.2f, y * 2.2f, seed + k, f1, f2);
            const float pore = 1 - SmoothStep(0.08f, 0.16f, f1);
            out = Haze(c, tint * Cylinder(hit.across) * (1 - 0.3f * pore), x, y, haze);
            return Coverage(d, c.frame.unit);
        });
        // The opening at the top: a lit rim around a dark mouth.
        const float rx = w * 1.05f, ry = w * 0.38f;
        // Painted after the tube so that it covers the flat cut.
        PaintBox(c.canvas, c.frame, {topX - rx - 1, topY - ry - 1, topX + rx + 1, topY + ry + 1},
                 [&](float x, float y, Rgb& out) {
                     const float rim = EllipseDistance(x, y, topX, topY, rx, ry);
                     // The mouth is smaller than the rim and moved up slightly, so the rim looks
                     // thicker on the side towards the viewer.
                     const float mouth = EllipseDistance(x, y, topX, topY + 0.06f, rx * 0.72f, ry * 0.6f);
                     if (rim > c.frame.unit)
                         return 0.0f;
                     const Rgb col = mouth < 0 ? tint * 0.22f : tint * 1.25f;
                     out = Haze(c, col, x, y, haze);
                     return Coverage(rim, c.frame.unit);
                 });
    }
}

// Paints the column first and then two rows of tentacles over it, all rooted along the column's
// top.
void PaintAnemone(SeabedContext& c, float x0, float y0, float s, Rgb colour, Rgb tips, float haze,
                  std::uint32_t seed) {
    Sequence rng(seed);
    Stroke column;
    column.Add(x0, y0, 1.0f * s);
    column.Add(x0, y0 + 1.8f * s, 1.2f * s);
    const float crownY = y0 + 1.8f * s;
    PaintBox(c.canvas, c.frame, column.Bounds(), [&](float x, float y, Rgb& out) {
        StrokeHit hit;
        const float d = column.Distance(x, y, hit);
        if (d > c.frame.unit)
            return 0.0f;
        out = Haze(c, colour * 0.75f * Cylinder(hit.across), x, y, haze);
        return Coverage(d, c.frame.unit);
    });
    constexpr int kTentacles = 44;
    for (int pass = 0; pass < 2; ++pass) { // back row darker, then the front row
        for (int i = 0; i < kTentacles / 2; ++i) {
            // The rows are offset by half a step: the back row runs from 0 to 0.98 and the front
            // row from 0.02 to 1, so front tentacles stand in the gaps of the back row.
            const float k = (i + (pass ? 0.5f : 0.0f)) / (kTentacles / 2 - 0.5f);
            const float angle = -1.35f + 2.7f * k + rng.Uniform(-0.1f, 0.1f);
            // Tentacles at the sides are shorter, down to about two thirds at an angle of 1.35,
            // which rounds the crown.
            const float len = s * rng.Uniform(2.2f, 3.3f) * (1 - 0.25f * std::fabs(angle));
            const float curl = rng.Uniform(-0.5f, 0.5f);
            Stroke t;
            // Roots are spread by the sine of the angle, at most one s from the middle, and so
            // stay on the column, whose top is 1.2 s wide to each side.
            float x = x0 + std::sin(angle) * 1.0f * s, y = crownY;
            for (int j = 0; j <= 10; ++j) {
                const float u = j / 10.0f;
                t.Add(x, y, s * Mix(0.2f, 0.07f, u));
                // The angle grows by up to 30% towards the tip, so tentacles droop outwards; curl
                // adds a random bend that is strongest at the end.
                const float a = angle * (1 + 0.3f * u) + curl * u * u;
                x += std::sin(a) * len / 10;
                y += std::cos(a) * len / 10;
            }
            const float dark = pass ? 1.0f : 0.7f;
            PaintBox(c.canvas, c.frame, t.Bounds(), [&](float x, float y, Rgb& out) {
                StrokeHit hit;
                const float d = t.Distance(x, y, hit);
                if (d > c.frame.unit)
                    return 0.0f;
                const Rgb col = Mix(colour, tips, SmoothStep(0.55f, 1.0f, hit.t)) * dark;
                out = Haze(c, col * Cylinder(hit.across), x, y, haze);
                return Coverage(d, c.frame.unit);
            });
        }
    }
}

// Describes the outline in polar form, as a radius that depends on direction, and uses the same
// radius for shading.
void PaintStarfish(SeabedContext& c, float cx, float cy, float radius, float angle, Rgb colour, float haze) {
    const Box box{cx - radius - 1, cy - radius - 1, cx + radius + 1, cy + radius + 1};
    PaintBox(c.canvas, c.frame, box, [&](float x, float y, Rgb& out) {
        const float dx = x - cx, dy = y - cy;
        const float r = std::hypot(dx, dy);
        const float theta = std::atan2(dy, dx) - angle;
        // The absolute cosine of 2.5 theta peaks every 72 degrees, which makes five arms. It also
        // hides the jump of atan2: a full turn only flips the sign of the cosine.
        const float arm = std::pow(std::fabs(std::cos(2.5f * theta)), 1.8f);
        const float edge = radius * (0.3f + 0.7f * arm);
        // The radial gap overstates the true distance along the slanted sides of the arms, so it
        // is scaled down.
        const float d = (r - edge) * 0.7f;
        if (d > c.frame.unit)
            return 0.0f;
        // Runs from 1 at the centre to 0 on the outline. The lower limits here and below avoid
        // dividing by zero.
        const float raised = 1 - r / std::max(edge, 0.01f);
        float f1, f2;
        Cells(x * 4, y * 4, 515, f1, f2);
        const float bump = 1 - SmoothStep(0.1f, 0.25f, f1);
        Rgb col = colour * (0.7f + 0.35f * raised) + Hex(0xFFE0B0) * (0.18f * bump);
        // Points inwards and grows towards the outline; the minus signs in the call to Lit turn it
        // outwards again. The centre is therefore lit as flat and the rim as sloping away.
        const float nx = -dx / std::max(r, 0.01f) * (1 - raised),
                    ny = -dy / std::max(r, 0.01f) * (1 - raised);
        col = col * Lit(-nx * 0.5f, -ny * 0.5f, 0.8f, 0.45f);
        out = Haze(c, col, x, y, haze);
        return Coverage(d, c.frame.unit);
    });
}

// Paints a fan that opens upwards from the hinge at (hx, hy), with theta measured from straight
// up.
void PaintShell(SeabedContext& c, float hx, float hy, float size, Rgb colour, float haze) {
    const Box box{hx - size - 1, hy - 1, hx + size + 1, hy + size * 0.6f + 1};
    PaintBox(c.canvas, c.frame, box, [&](float x, float y, Rgb& out) {
        // Dividing by 0.55 squashes the shell to 55% of its size in height.
        const float dx = x - hx, dy = (y - hy) / 0.55f; // lies on the sand, seen from the side
        const float r = std::hypot(dx, dy);
        const float theta = std::atan2(dx, dy);
        const float edge = size * (0.93f + 0.07f * std::fabs(std::cos(theta * 9)));
        // The second term limits the fan to 1.25 radians on either side, about 72 degrees.
        const float d = std::max((r - edge) * 0.55f, std::fabs(theta) - 1.25f);
        if (d > c.frame.unit)
            return 0.0f;
        // Ribs repeat at the same angles as the scallops of the edge, so each rib ends in the tip
        // of a scallop.
        const float rib = 0.5f + 0.5f * std::cos(theta * 18);
        const float growth = 0.5f + 0.5f * std::sin(r * 9);
        Rgb col = colour * (0.75f + 0.2f * rib + 0.08f * growth) * (0.8f + 0.3f * (dy / size));
        out = Haze(c, col, x, y, haze);
        return Coverage(d, c.frame.unit);
    });
}

// Paints the pebble and its shadow in one pass, darkening the sand that is already on the canvas.
void PaintPebble(SeabedContext& c, float cx, float cy, float rx, float ry, Rgb colour, float haze) {
    const Box box{cx - rx - 1, cy - ry - 1.2f, cx + rx + 1, cy + ry + 1};
    PaintBox(c.canvas, c.frame, box, [&](float x, float y, Rgb& out) {
        // The shadow is moved right and down, away from the light at the upper left.
        const float shadow = EllipseDistance(x, y, cx + 0.15f * rx, cy - 0.35f * ry, rx * 1.1f, ry * 0.8f);
        const float d = EllipseDistance(x, y, cx, cy, rx, ry);
        if (d > 0) {
            if (shadow > 0.3f)
                return 0.0f;
            out = out * (1 - 0.35f * (1 - haze) * (1 - SmoothStep(-0.3f, 0.3f, shadow)));
            // The colour is the darkened canvas pixel, so it is written in full and the shadow's
            // softness comes from the factor above.
            return 1.0f;
        }
        const float nx = (x - cx) / rx, ny = (y - cy) / ry;
        // Treats the pebble as a half ellipsoid seen from the front; the max guards against a
        // slightly negative value from rounding at the rim.
        const float nz = std::sqrt(std::max(0.0f, 1 - nx * nx - ny * ny));
        out = Haze(c, colour * Lit(nx, ny, nz, 0.38f), x, y, haze);
        return Coverage(d, c.frame.unit);
    });
}

} // namespace art
