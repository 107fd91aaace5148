/*
 * Turns the drawing mode and power state into a frame-rate share, and that share into a timer
 * period.
 */
#include "platform/PowerPolicy.h"

#include <cmath>

double FrameRateShare(DrawingMode mode, const PowerState& power) {
    if (mode == DrawingMode::Windowed || !power.known || !power.onBattery)
        return 1.0;
    // On battery, 19 per cent stops the wallpaper; 20, or an unreported charge, gives 0.5.
    if (mode == DrawingMode::Wallpaper && power.percentage >= 0 &&
        power.percentage < kWallpaperStopPercentage)
        return 0.0;
    return 0.5;
}

int SharedFramePeriodMs(int fullPeriodMs, double share) {
    if (share <= 0)
        return 0;
    return static_cast<int>(std::lround(fullPeriodMs / share));
}
