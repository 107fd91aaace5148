// The two rules that let a tank rest: whether the windows above cover it
// wholly, and how fast it may draw on battery.
#include "platform/CoverRects.h"
#include "platform/PowerPolicy.h"

#include <gtest/gtest.h>

namespace {

// Rows share one test, so the name is what tells a failing row apart.
struct CoverCase {
    const char* name;
    // Rectangles are written as x, y, width, height, so an edge lies at x + width: {640, 0, 640,
    // 720} ends at 1280.
    DesktopRect tank;
    std::vector<DesktopRect> above;
    bool covered;
};

// Coverage is judged on the union of the windows, so no single one need contain the tank: halves
// spanning 0 to 640 and 640 to 1280 leave no gap, while a width of 1279 leaves column 1279 bare.
TEST(WhollyCovered, Table) {
    const DesktopRect screen{0, 0, 1280, 720};
    // Starts at 1280, one past the screen's last column, so the two touch without sharing a pixel.
    const DesktopRect right{1280, 0, 1024, 768}; // a second monitor beside the first
    const CoverCase cases[] = {
        {"nothing above", screen, {}, false},
        {"the same rectangle", screen, {screen}, true},
        {"larger than the tank", screen, {{-10, -30, 1300, 800}}, true},
        {"half covered", screen, {{0, 0, 640, 720}}, false},
        {"two halves", screen, {{0, 0, 640, 720}, {640, 0, 640, 720}}, true},
        {"two halves overlapping", screen, {{0, 0, 700, 720}, {600, 0, 680, 720}}, true},
        {"one column of pixels left", screen, {{0, 0, 1279, 720}}, false},
        {"one row left between two", screen, {{0, 0, 1280, 360}, {0, 361, 1280, 359}}, false},
        {"four quarters",
         screen,
         {{0, 0, 640, 360}, {640, 0, 640, 360}, {0, 360, 640, 360}, {640, 360, 640, 360}},
         true},
        {"a hole in the middle",
         screen,
         {{0, 0, 1280, 300}, {0, 400, 1280, 320}, {0, 300, 600, 100}, {700, 300, 580, 100}},
         false},
        {"empty rectangles cover nothing", screen, {{0, 0, 0, 720}, {0, 0, 1280, -5}}, false},
        {"the other monitor's full screen window", screen, {right}, false},
        {"a window over both monitors", right, {{0, 0, 2304, 768}}, true},
        {"a window reaching only into the second", right, {{1000, 0, 600, 768}}, false},
        {"an empty tank", {0, 0, 0, 0}, {}, true},
    };
    for (const CoverCase& c : cases)
        EXPECT_EQ(WhollyCovered(c.tank, c.above), c.covered) << c.name;
}

struct PowerCase {
    DrawingMode mode;
    PowerState power;
    // Fraction of the normal frame rate: 1 is full, 0.5 doubles the period, 0 means no drawing.
    double share;
};

TEST(FrameRateShare, Table) {
    const PowerState unknown{};
    // The charge is under the limit on purpose: off battery it must not slow anything.
    const PowerState mains{true, false, 15};
    const PowerState battery{true, true, 80};
    // Together with atLimit this pins the comparison as strict: a wallpaper stops at 19.9 but
    // still gets 0.5 at exactly 20.
    const PowerState low{true, true, 19.9};
    const PowerState atLimit{true, true, 20};
    // A negative percentage is numerically below 20, yet must give 0.5 and not stop the wallpaper.
    const PowerState noPercentage{true, true, -1};
    const PowerCase cases[] = {
        {DrawingMode::Windowed, battery, 1},         {DrawingMode::Windowed, low, 1},
        {DrawingMode::ScreenSaver, unknown, 1},      {DrawingMode::ScreenSaver, mains, 1},
        {DrawingMode::ScreenSaver, battery, 0.5},    {DrawingMode::ScreenSaver, low, 0.5},
        {DrawingMode::Wallpaper, mains, 1},          {DrawingMode::Wallpaper, battery, 0.5},
        {DrawingMode::Wallpaper, atLimit, 0.5},      {DrawingMode::Wallpaper, low, 0},
        {DrawingMode::Wallpaper, noPercentage, 0.5}, {DrawingMode::Wallpaper, {false, true, 5}, 1},
    };
    // Exact comparison of doubles works because 0, 0.5 and 1 have exact binary forms.
    for (const PowerCase& c : cases)
        EXPECT_EQ(FrameRateShare(c.mode, c.power), c.share)
            << static_cast<int>(c.mode) << " battery " << c.power.onBattery << " at " << c.power.percentage;
}

// The period is the base divided by the share, 20 / 0.5 = 40; a share of 0 has no such quotient
// and yields 0, which callers must not take for a zero delay.
TEST(FrameRateShare, PeriodForShare) {
    EXPECT_EQ(SharedFramePeriodMs(20, 1), 20);
    EXPECT_EQ(SharedFramePeriodMs(20, 0.5), 40);
    EXPECT_EQ(SharedFramePeriodMs(40, 0.5), 80);
    EXPECT_EQ(SharedFramePeriodMs(20, 0), 0);
}

} // namespace
