/*
 * Runs option strings, together with a made-up value of XSCREENSAVER_WINDOW, through
 * ParseCommandLine and checks the CommandLine it returns. Each test walks a table whose rows hold
 * the typed words and the expected fields, and Parse turns a row into the argc and argv that a
 * program would receive. The first three tables cover accepted input: the action and window, the
 * display and delay, and the seed. The last expects Action::Error with the exact message. The
 * daemon's value is passed as an argument, so no test has to set the variable itself.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Action = CommandLine::Action;

// Splits at whitespace, so "--root -fps" arrives as three words including the program name. A row
// therefore cannot hold a value with blanks in it, and a value left empty has to be written in the
// form "--delay=". A null environment stands for a variable that is not set.
CommandLine Parse(const std::string& arguments, const char* environment = nullptr) {
    std::vector<std::string> words{"vornarium"};
    std::istringstream in(arguments);
    for (std::string word; in >> word;)
        words.push_back(word);
    // The pointers are collected only once the list of words is complete. A later push_back could
    // move the strings and leave pointers taken earlier dangling.
    std::vector<const char*> argv;
    for (const std::string& word : words)
        argv.push_back(word.c_str());
    // No null pointer ends argv here, so the parser has to stop at argc. Both vectors are gone
    // after this return, so the result must own any text it keeps, such as the error that is
    // compared later.
    return ParseCommandLine(static_cast<int>(argv.size()), argv.data(), environment);
}

// Which window the screen-saver mode draws into, from the options and the
// daemon's XSCREENSAVER_WINDOW.
TEST(CommandLineTest, ChoosesTheTargetWindow) {
    // A window of 0 means that none was named; ids may be hexadecimal or decimal, 4194311 being
    // 0x400007. Help wins although --root comes before it, and --version hides the unknown option
    // after it.
    struct Case {
        const char* arguments;
        const char* environment;
        Action action;
        unsigned long window;
    } const cases[] = {
        {"", nullptr, Action::RunWindowed, 0},
        {"", "", Action::RunWindowed, 0},
        {"--root", nullptr, Action::RunScreenSaver, 0},
        {"-root", nullptr, Action::RunScreenSaver, 0},
        {"--window-id 0x2a00007", nullptr, Action::RunScreenSaver, 0x2a00007},
        {"-window-id 4194311", nullptr, Action::RunScreenSaver, 4194311},
        {"--window-id=0X1C", nullptr, Action::RunScreenSaver, 0x1c},
        {"", "0x400007", Action::RunScreenSaver, 0x400007},
        {"--root", "0x400007", Action::RunScreenSaver, 0x400007},       // the daemon's window, not the root
        {"--window-id 0x99", "0x400007", Action::RunScreenSaver, 0x99}, // the command line wins
        {"--root --help", nullptr, Action::ShowHelp, 0},
        {"--version --bogus", nullptr, Action::ShowVersion, 0},
        {"--saver-settings", "0x400007", Action::RunSaverSettings, 0}, // a window of its own, always
        {"-saver-settings", nullptr, Action::RunSaverSettings, 0},
    };
    for (const Case& c : cases) {
        const CommandLine line = Parse(c.arguments, c.environment);
        EXPECT_EQ(line.action, c.action) << c.arguments;
        EXPECT_EQ(line.targetWindow, c.window) << c.arguments;
    }
}

// The frame-rate display and the frame period, in either mode and in every
// form a screen saver's command line writes them.
TEST(CommandLineTest, ReadsFpsAndDelay) {
    // At 20000 microseconds, the delay without an option, there are at most 50 frames a second. A
    // delay of 0 is accepted but comes back as 1, while the upper limit of 1000000 is kept as it
    // is.
    struct Case {
        const char* arguments;
        Action action;
        bool fps;
        int delayUs;
    } const cases[] = {
        {"", Action::RunWindowed, false, 20000},
        {"--fps", Action::RunWindowed, true, 20000},
        {"-fps --delay 40000", Action::RunWindowed, true, 40000},
        {"--root -fps", Action::RunScreenSaver, true, 20000},
        {"-root -delay 10000", Action::RunScreenSaver, false, 10000},
        {"--delay=1 --root", Action::RunScreenSaver, false, 1},
        {"--root --delay 0", Action::RunScreenSaver, false, 1}, // the speed slider's top: no pause
        {"-delay=1000000 --window-id 0x42 --fps", Action::RunScreenSaver, true, 1000000},
        {"--delay 30000 --delay 50000", Action::RunWindowed, false, 50000}, // the last one counts
    };
    for (const Case& c : cases) {
        const CommandLine line = Parse(c.arguments);
        EXPECT_EQ(line.action, c.action) << c.arguments;
        EXPECT_EQ(line.showFps, c.fps) << c.arguments;
        EXPECT_EQ(line.delayUs, c.delayUs) << c.arguments;
    }
}

// --seed in every form; without it the seed is left to the time.
TEST(CommandLineTest, ReadsTheSeed) {
    // The optional keeps "no seed given" apart from a seed of 0, which is a valid choice. The
    // largest one, 4294967295, just fits into 32 bits.
    struct Case {
        const char* arguments;
        const char* environment;
        std::optional<std::uint32_t> seed;
    } const cases[] = {
        {"--root", nullptr, std::nullopt},
        {"--root --seed 0", nullptr, 0u},
        {"-seed 4294967295 -root", nullptr, 4294967295u},
        {"--window-id 0x42 --seed=17", nullptr, 17u},
        {"-seed=5", "0x400007", 5u}, // the daemon's window makes it screen-saver mode
    };
    for (const Case& c : cases) {
        const CommandLine line = Parse(c.arguments, c.environment);
        // A seed is accepted only in this mode. In the last row the environment alone selects it,
        // so the parser cannot judge the seed from the options by themselves.
        EXPECT_EQ(line.action, Action::RunScreenSaver) << c.arguments;
        EXPECT_EQ(line.seed, c.seed) << c.arguments;
    }
}

// Messages are compared whole, and they quote an option with the dashes as typed but only the
// value after an equals sign. The numbers probe the limits: 0x100000000 is one more than 32 bits
// hold, and the delay of twenty nines is too large even for 64 bits, so overflow must be noticed
// rather than wrapped.
TEST(CommandLineTest, RejectsWhatItDoesNotKnow) {
    struct Case {
        const char* arguments;
        const char* environment;
        const char* error;
    } const cases[] = {
        {"--bogus", nullptr, "unknown option '--bogus'"},
        {"-platform offscreen", nullptr, "unknown option '-platform'"},
        {"picture.png", nullptr, "unexpected argument 'picture.png'"},
        {"--window-id", nullptr, "option '--window-id' needs a window id"},
        {"--window-id 0", nullptr, "'0' is not a window id"},
        {"--window-id -5", nullptr, "'-5' is not a window id"},
        {"--window-id 0x1g", nullptr, "'0x1g' is not a window id"},
        {"--window-id 0x100000000", nullptr, "'0x100000000' is not a window id"},
        {"--window-id=", nullptr, "'' is not a window id"},
        {"--root", "root", "XSCREENSAVER_WINDOW 'root' is not a window id"},
        {"--delay", nullptr, "option '--delay' needs a delay in microseconds"},
        {"--root -delay", nullptr, "option '-delay' needs a delay in microseconds"},
        {"--delay -20000", nullptr, "'-20000' is not a delay in microseconds (0 to 1000000)"},
        {"--delay +20000", nullptr, "'+20000' is not a delay in microseconds (0 to 1000000)"},
        {"--delay fast", nullptr, "'fast' is not a delay in microseconds (0 to 1000000)"},
        {"--delay 20ms", nullptr, "'20ms' is not a delay in microseconds (0 to 1000000)"},
        {"--delay 0x10", nullptr, "'0x10' is not a delay in microseconds (0 to 1000000)"},
        {"--delay 1000001", nullptr, "'1000001' is not a delay in microseconds (0 to 1000000)"},
        {"--delay 99999999999999999999", nullptr,
         "'99999999999999999999' is not a delay in microseconds (0 to 1000000)"},
        {"--delay=", nullptr, "'' is not a delay in microseconds (0 to 1000000)"},
        {"--fps=1", nullptr, "unknown option '--fps=1'"},
        {"--delayed 5", nullptr, "unknown option '--delayed'"},
        {"--root --seed", nullptr, "option '--seed' needs a number"},
        {"--root --seed -1", nullptr, "'-1' is not a seed (0 to 4294967295)"},
        {"--root --seed 4294967296", nullptr, "'4294967296' is not a seed (0 to 4294967295)"},
        {"--root --seed 0x10", nullptr, "'0x10' is not a seed (0 to 4294967295)"},
        {"--root -seed=", nullptr, "'' is not a seed (0 to 4294967295)"},
        {"--seed 7", nullptr, "option '--seed' is for the screen-saver modes"},
    };
    for (const Case& c : cases) {
        const CommandLine line = Parse(c.arguments, c.environment);
        EXPECT_EQ(line.action, Action::Error) << c.arguments;
        EXPECT_EQ(line.error, c.error) << c.arguments;
    }
}

} // namespace
