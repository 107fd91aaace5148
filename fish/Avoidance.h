// Steering between fish: the reactions of a fish to every neighbour whose
// box overlaps its own, and the tilt apart of fish close above or below each
// other.
#pragma once

#include "fish/CFish.h"
#include "fish/Population.h"

#include <span>

// Runs after fish[slot] is drawn, against every other slot, drawn or not (a
// slot that is not drawn keeps the boxes of its last drawn frame): crossing
// paths make the fish dodge, head-on fish make one turn about, and of two
// fish side by side the one ahead speeds up.
void AvoidFish(std::span<CFish, kFishSlots> fish, int slot);
// Runs once per frame after the last fish: of every pair of the first total
// slots whose recorded positions lie within 5 units on every axis, the first
// tilts one degree away from the second.
void SeparateFish(std::span<CFish, kFishSlots> fish, std::span<const FishSnapshotRecord, kFishSlots> snapshot,
                  int total);
