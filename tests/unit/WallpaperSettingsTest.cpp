#include "settings/WallpaperSettings.h"

#include "TestFiles.h"

#include <gtest/gtest.h>

namespace {

// The rate a user writes by hand, and what counts as not written.
TEST(WallpaperSettingsTest, ReadsTheFrameRate) {
    struct Case {
        const char* text;
        int fps;
    } const cases[] = {
        {"", 25},   {"15", 15}, {" 10\t", 10}, {"1", 1},    {"100", 100}, {"101", 25}, {"0", 25},
        {"-5", 25}, {"+5", 25}, {"12fps", 25}, {"1e2", 25}, {"0025", 25}, {"7.5", 25}, {"99999999999", 25},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WallpaperFpsFromText(c.text), c.fps) << '"' << c.text << '"';
}

// The section is found beside the tank settings, by the settings file's
// rules (names without regard to case, the first section counts), and the
// delay rounds to whole microseconds.
TEST(WallpaperSettingsTest, TakesTheDelayFromItsSection) {
    ScratchDirectory scratch;
    const std::string path = scratch / "VornaSet.ini";
    EXPECT_EQ(WallpaperFrameDelayUs(path), 40000); // no file: 25 frames a second
    const std::string text = "[Aquarium Settings]\r\nFOGNONGDU=30\r\n[wallpaper]\r\nframespersecond = 30\r\n";
    WriteWholeFile(path, text);
    EXPECT_EQ(WallpaperFrameDelayUs(path), 33333);
    WriteWholeFile(path, "[Wallpaper]\nFramesPerSecond=3\n[Wallpaper]\nFramesPerSecond=60\n");
    EXPECT_EQ(WallpaperFrameDelayUs(path), 333333); // the first section counts
    WriteWholeFile(path, "[Wallpaper]\nFramesPerSecond=fast\n");
    EXPECT_EQ(WallpaperFrameDelayUs(path), 40000);
}

} // namespace
