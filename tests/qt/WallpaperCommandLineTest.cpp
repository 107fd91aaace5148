#include "app/CommandLine.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using Action = CommandLine::Action;

CommandLine Parse(std::vector<const char*> words, const char* environment = nullptr) {
    words.insert(words.begin(), "vornarium");
    return ParseCommandLine(static_cast<int>(words.size()), words.data(), environment);
}

// --wallpaper in both spellings, with the options every mode has; whether
// the delay was given decides between it and the wallpaper's own rate.
TEST(WallpaperCommandLineTest, ChoosesTheWallpaper) {
    struct Case {
        std::vector<const char*> words;
        const char* environment;
        bool fps;
        int delayUs;
        bool delayGiven;
    } const cases[] = {
        {{"--wallpaper"}, nullptr, false, CommandLine::kDefaultDelayUs, false},
        {{"-wallpaper", "-fps"}, nullptr, true, CommandLine::kDefaultDelayUs, false},
        {{"--delay=20000", "--wallpaper"}, nullptr, false, 20000, true}, // the default, but given
        {{"--wallpaper", "-delay", "100000"}, nullptr, false, 100000, true},
        {{"--wallpaper"},
         "0x400007",
         false,
         CommandLine::kDefaultDelayUs,
         false}, // a daemon's window does not count
    };
    for (const Case& c : cases) {
        const CommandLine line = Parse(c.words, c.environment);
        EXPECT_EQ(line.action, Action::RunWallpaper) << c.words.front();
        EXPECT_EQ(line.showFps, c.fps) << c.words.front();
        EXPECT_EQ(line.delayUs, c.delayUs) << c.words.front();
        EXPECT_EQ(line.delayGiven, c.delayGiven) << c.words.front();
    }
    EXPECT_FALSE(Parse({}).delayGiven);
}

// A wallpaper draws its own windows, never one it is handed.
TEST(WallpaperCommandLineTest, RefusesATargetWindow) {
    struct Case {
        std::vector<const char*> words;
        const char* message;
    } const cases[] = {
        {{"--wallpaper", "--root"}, "'--wallpaper' cannot be combined with '--root'"},
        {{"-window-id", "0x42", "--wallpaper"}, "'--wallpaper' cannot be combined with '--window-id'"},
        {{"--wallpaper", "--delay", "-1"}, "'-1' is not a delay in microseconds (0 to 1000000)"},
    };
    for (const Case& c : cases) {
        const CommandLine line = Parse(c.words);
        EXPECT_EQ(line.action, Action::Error) << c.message;
        EXPECT_EQ(line.error, c.message);
    }
}

} // namespace
