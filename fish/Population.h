// How the 15 per-kind counts of the settings block are laid out over the 50
// fish slots: the kinds' runs follow one another, kind 0 first.
#pragma once

#include "settings/AquariumSettings.h"

#include <cstdint>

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
