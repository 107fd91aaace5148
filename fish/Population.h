// The tank population: how the 15 per-kind counts of the settings block are
// laid out over the 50 fish slots (the kinds' runs follow one another, kind 0
// first), the start positions of the fish, and the record of where each fish
// was drawn in the current frame.
#pragma once

#include "fish/CFish.h"
#include "fish/FloorGrid.h"
#include "settings/AquariumSettings.h"

#include <cstdint>
#include <span>

// Slots [first, first + count) show one kind.
struct KindRange {
    int first;
    int count;
};

// Lays out the counts over the slots and returns the number of fish on screen
// (0..50). A negative count (a hand-edited file) counts as 0. A sum above 50
// is brought down to 50 by lowering the last kinds' counts, so no slot past
// 49 is ever used; the settings block itself is left as it is.
int LayOutKinds(const std::int32_t counts[kKindCount], KindRange ranges[kKindCount]);

// The tank's walls in world units: x left to right, y bottom to top, z back
// to front (the camera looks down -z).
struct TankBounds {
    float left, right, top, bottom, back, front;
};

// Start positions and swim boxes of all the fish, drawn from points of the
// floor grid, drawn from the tank's generator. A record is placed once and
// never re-placed.
void PlaceFish(std::span<CFish, kFishSlots> fish, const CTerrain& grid, const TankBounds& tank,
               RandomGenerator& random);

// Where a fish was drawn in the current frame.
struct FishSnapshotRecord {
    float x, y, z;
};
