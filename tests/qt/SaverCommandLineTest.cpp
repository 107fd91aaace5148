// The idle watcher's options: --saver and the idle time of --saver-after.
#include "app/CommandLine.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Action = CommandLine::Action;

// Splits arguments at white space and puts the program name in front as argv[0]. A case therefore
// cannot pass an empty argument or one with a blank in it.
CommandLine Parse(const std::string& arguments, const char* environment = nullptr) {
    std::vector<std::string> words{"vornarium"};
    std::istringstream in(arguments);
    for (std::string word; in >> word;)
        words.push_back(word);
    // The pointers lead into words, which must not grow from here on: a reallocation would leave
    // them dangling.
    std::vector<const char*> argv;
    for (const std::string& word : words)
        argv.push_back(word.c_str());
    return ParseCommandLine(static_cast<int>(argv.size()), argv.data(), environment);
}

// Zero seconds stands for no time given on the command line. The options work with one dash or
// two, in either order, and with the value after a blank or an equals sign; 86400, the upper
// limit, is still accepted.
TEST(SaverCommandLineTest, ReadsTheIdleTime) {
    struct Case {
        const char* arguments;
        const char* environment;
        int seconds;
        bool fps;
    } const cases[] = {
        {"--saver", nullptr, 0, false}, // the saved setting holds
        {"-saver", nullptr, 0, false},
        {"--saver --saver-after 3", nullptr, 3, false},
        {"--saver-after=1 --saver", nullptr, 1, false},
        {"--saver -saver-after 86400 --fps", nullptr, 86400, true},
        {"--saver --saver-after 5 --saver-after 7", nullptr, 7, false}, // the last one counts
        {"--saver", "0x400007", 0, false}, // a daemon's window is not for the watcher
    };
    for (const Case& c : cases) {
        const CommandLine line = Parse(c.arguments, c.environment);
        EXPECT_EQ(line.action, Action::RunIdleWatcher) << c.arguments;
        EXPECT_EQ(line.saverAfterS, c.seconds) << c.arguments;
        EXPECT_EQ(line.showFps, c.fps) << c.arguments;
    }
}

// Only plain digits from 1 to 86400 pass: a sign or a unit is refused, and the limits are tried
// from outside with 0 and 86401. The number of twenty nines fits no 64-bit integer and must be
// refused too, not wrapped into the range. An equals sign with nothing after it is a bad value,
// quoted as empty, while a missing argument has a message of its own.
TEST(SaverCommandLineTest, RejectsBadIdleTimes) {
    const std::string range = " is not an idle time in seconds (1 to 86400)";
    struct Case {
        const char* arguments;
        std::string error;
    } const cases[] = {
        {"--saver --saver-after 0", "'0'" + range},
        {"--saver --saver-after -5", "'-5'" + range},
        {"--saver --saver-after +5", "'+5'" + range},
        {"--saver --saver-after ten", "'ten'" + range},
        {"--saver --saver-after 3s", "'3s'" + range},
        {"--saver --saver-after 86401", "'86401'" + range},
        {"--saver --saver-after 99999999999999999999", "'99999999999999999999'" + range},
        {"--saver --saver-after=", "''" + range},
        {"--saver --saver-after", "option '--saver-after' needs an idle time in seconds"},
        {"--saver-after 3", "--saver-after goes with --saver"},
        {"--saver --root", "--saver cannot be combined with --root or --window-id"},
        {"--window-id 0x42 --saver", "--saver cannot be combined with --root or --window-id"},
    };
    // The error text is compared whole, so a changed wording in the parser has to be changed here
    // as well.
    for (const Case& c : cases) {
        const CommandLine line = Parse(c.arguments);
        EXPECT_EQ(line.action, Action::Error) << c.arguments;
        EXPECT_EQ(line.error, c.error) << c.arguments;
    }
}

} // namespace
