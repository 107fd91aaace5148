// Painters for the things on the sea floor of the background picture: rocks,
// plants and corals. All work in world units (the picture spans the tank's
// background quad, 180 x 80 units), so shapes keep their proportions on
// screen although the picture is stretched onto the quad. Each painter
// fades its colours into the water behind it by its haze (0 near, 1 lost in
// the distance).
#pragma once

#include "Paint.h"

#include <functional>

namespace art {

// The water colour behind everything at (x, y); the haze target.
using WaterFunction = std::function<Rgb(float x, float y)>;

struct SeabedContext {
    Canvas& canvas;
    Frame frame;
    WaterFunction water;
};

struct Lump {
    float x, y, rx, ry; // an ellipse of the rock's outline
};
struct RockSpec {
    std::vector<Lump> lumps;
    Rgb colour;
    float haze = 0;
    float roughness = 1; // scale of the outline's noise
    float ground = -40;  // the floor line below the rock (contact shading)
    float algae = 0.5f;  // how much of the top is overgrown
    std::uint32_t seed = 1;
};
void PaintRock(SeabedContext& c, const RockSpec& rock);

// A kelp or sea-grass blade rising from (x, y).
struct BladeSpec {
    float x, y, height, halfWidth;
    float lean;  // horizontal drift of the tip, in units
    float sway;  // amplitude of the S-curve, in units
    float phase; // of the S-curve
    Rgb base, tip;
    float haze = 0;
};
void PaintBlade(SeabedContext& c, const BladeSpec& blade);

// A branching coral grown from (x, y) upwards.
struct BranchCoralSpec {
    float x, y, length, halfWidth;
    int depth;
    Rgb base, tip;
    float haze = 0;
    std::uint32_t seed = 1;
};
void PaintBranchCoral(SeabedContext& c, const BranchCoralSpec& coral);

// A sea fan: a lattice of thin branches spread in a half disc.
struct FanSpec {
    float x, y, radius;
    Rgb colour;
    float haze = 0;
    std::uint32_t seed = 1;
};
void PaintSeaFan(SeabedContext& c, const FanSpec& fan);

// A dome of brain coral sitting on the floor at (x, y).
void PaintBrainCoral(SeabedContext& c, float x, float y, float rx, float ry, Rgb colour, float haze);
// A group of tube sponges standing on the floor at (x, y).
void PaintTubeSponges(SeabedContext& c, float x, float y, float scale, Rgb colour, float haze,
                      std::uint32_t seed);
// An anemone: a short column with a crown of tentacles.
void PaintAnemone(SeabedContext& c, float x, float y, float scale, Rgb colour, Rgb tips, float haze,
                  std::uint32_t seed);
// A five-armed starfish centred at (x, y).
void PaintStarfish(SeabedContext& c, float x, float y, float radius, float angle, Rgb colour, float haze);
// A scallop shell lying on the sand, hinge at (x, y).
void PaintShell(SeabedContext& c, float x, float y, float size, Rgb colour, float haze);
// A small pebble with its contact shadow.
void PaintPebble(SeabedContext& c, float x, float y, float rx, float ry, Rgb colour, float haze);

} // namespace art
