// Which generator a tank's scene draws from, decided here for every mode
// that makes tanks (the windowed program, the screen-saver modes, the
// wallpaper).
#pragma once

#include "platform/Random.h"

#include <cstdint>
#include <optional>

// The first tank of a run (index 0) draws from the process's generator, as a
// single tank always did, so that every run of the windowed program repeats
// exactly; a mode that seeds its tanks (seedsProcess) puts that tank's seed
// into the process's generator first. Every later tank draws from a
// generator of its own started at its seed. The answer is what the scene's
// constructor takes: no seed for the process's generator.
inline std::optional<std::uint32_t> TankGenerator(unsigned int index, std::uint32_t seed, bool seedsProcess) {
    if (index != 0)
        return seed;
    if (seedsProcess)
        RandState = seed;
    return std::nullopt;
}
