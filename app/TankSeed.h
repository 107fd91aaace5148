// The seeds of the tanks' random generators. The first tank draws from the
// process's generator, so a run repeats exactly; each further tank, counted
// from 2 in the order the tanks are made, from a generator of its own, so
// that the tanks differ.
#pragma once

#include <cstdint>

constexpr std::uint32_t FurtherTankSeed(unsigned int number) {
    return 0x5EED0000u + number;
}
