// When the next tick of a periodic timer runs. Ticks lie on a fixed grid,
// origin + k * period; a tick that fell due while the previous one was still
// being handled is skipped rather than delivered late, so a slow frame makes
// the loop run slower instead of drawing catch-up frames.
#pragma once

#include <cstdint>

// The first grid time after now (k >= 1). All values in the same unit.
constexpr std::int64_t NextTickTime(std::int64_t origin, std::int64_t period, std::int64_t now) {
    if (now < origin)
        return origin + period;
    return origin + ((now - origin) / period + 1) * period;
}
