// How fast a tank may draw on the power the machine runs on. Pure, so that
// the rule is tested apart from the bus that reports the power
// (platform/dbus/SystemBusWatch.h).
#pragma once

// The ways the program draws a tank; only a tank nobody is watching on
// purpose is slowed down for the battery.
enum class DrawingMode {
    Windowed,    // the aquarium window: the user is watching it, left alone
    ScreenSaver, // --root, --window-id and the idle watcher's tanks
    Wallpaper,   // the desktop background
};

// What the power daemon said; unknown (no daemon, no answer yet) counts as
// mains power.
struct PowerState {
    bool known = false;
    bool onBattery = false;
    double percentage = -1; // the whole machine's charge, 0..100; below 0 when not reported
};

// Below this charge (per cent) on battery the wallpaper stops.
constexpr double kWallpaperStopPercentage = 20.0;

// The share of the full frame rate a tank of that mode draws at: 1 on mains
// power, 0.5 on battery for the screen saver and the wallpaper, 0 (no
// frames at all) for the wallpaper below kWallpaperStopPercentage. The
// windowed program always gets 1.
double FrameRateShare(DrawingMode mode, const PowerState& power);

// The frame period for a share of the full rate: the full period divided by
// the share, so half the rate doubles it. 0 for a share of 0 (do not draw).
int SharedFramePeriodMs(int fullPeriodMs, double share);
