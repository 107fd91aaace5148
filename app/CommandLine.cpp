/*
 * Turns the program's arguments, plus the window id a screen-saver daemon may pass in the
 * environment, into one CommandLine whose action tells the caller which mode to run, and supplies
 * the help text. The argument loop hands option values to small strict parsers, which write their
 * result only when the whole text is valid. Mode switches are merely noted in the loop and weighed
 * against each other after it, so their order on the command line does not matter. The first error
 * ends parsing and comes back as an Error action with a message; nothing is printed here.
 */
#include "app/CommandLine.h"

#include "platform/UiText.h"

#include <cerrno>
#include <cstdlib>
#include <string_view>

namespace {

// A nonzero X window id in decimal or 0x-hex, nothing else around it.
bool ParseWindowId(const char* text, unsigned long& id) {
    // strtoul itself would accept a sign and wrap a negative number round to a large positive one,
    // so signs are turned away before the call.
    if (text == nullptr || *text == '\0' || *text == '-' || *text == '+')
        return false;
    char* end = nullptr;
    // strtoul sets errno when the number overflows but does not clear it on success, so an old
    // value would look like a failure.
    errno = 0;
    // Base 0 lets the prefix choose the base: 0x1A and 26 both give 26.
    const unsigned long value = std::strtoul(text, &end, 0);
    // end stops at the first character that is not part of the number: "12ab" leaves it at 'a' and
    // is refused, as is a bare "0x", where it stops at 'x'. The explicit upper limit matters where
    // unsigned long has 64 bits and strtoul would not report an overflow.
    if (errno != 0 || *end != '\0' || value == 0 || value > 0xFFFFFFFFul) // X ids are 32 bits
        return false;
    id = value;
    return true;
}

// A delay in microseconds, 0 to kMaxDelayUs, in decimal and nothing else.
// 0 (the low end of the screen saver's speed slider) draws one frame after
// another, as the shortest delay does.
bool ParseDelay(const char* text, int& delayUs) {
    // Asking for a digit first also refuses the leading blanks and signs that strtoul would skip
    // or accept, and the empty text.
    if (text == nullptr || *text < '0' || *text > '9')
        return false;
    char* end = nullptr;
    errno = 0;
    const unsigned long value = std::strtoul(text, &end, 10);
    if (errno != 0 || *end != '\0' || value > CommandLine::kMaxDelayUs)
        return false;
    // 0 is stored as 1 microsecond. The windowed program rounds to whole milliseconds, (1 + 500) /
    // 1000, and so gets 0 from it.
    delayUs = value == 0 ? 1 : static_cast<int>(value);
    return true;
}

// A seed, 0 to 4294967295, in decimal and nothing else.
bool ParseSeed(const char* text, std::optional<std::uint32_t>& seed) {
    if (text == nullptr || *text < '0' || *text > '9')
        return false;
    char* end = nullptr;
    errno = 0;
    // Read as unsigned long long, which has at least 64 bits, so that 4294967296 is seen as too
    // large even where unsigned long has only 32.
    const unsigned long long value = std::strtoull(text, &end, 10);
    if (errno != 0 || *end != '\0' || value > 0xFFFFFFFFull)
        return false;
    // 0 is a seed like the others; that none was given shows only in the optional staying empty.
    seed = static_cast<std::uint32_t>(value);
    return true;
}

// The value of an option that takes one: the next argument, or what follows
// '=' in the same one. name is the double-dash name ("--delay"); the
// single-dash form is accepted too. Returns false when the argument is not
// this option; sets value to nullptr when the option lacks its value.
bool OptionValue(std::string_view name, std::string_view argument, int argc, const char* const* argv, int& i,
                 const char*& value) {
    // Dropping the first dash gives the short form: "--delay" becomes "-delay".
    const std::string_view single = name.substr(1);
    if (argument == name || argument == single) {
        // Moving i on steps the caller's loop over the value, so it is not read again as an
        // argument. The next argument is taken whatever it looks like: in "--delay --fps" the
        // value is "--fps", which the delay parser then refuses.
        value = i + 1 < argc ? argv[++i] : nullptr;
        return true;
    }
    for (const std::string_view form : {name, single}) {
        // The '=' must follow the name directly, so "--delayed" is not taken for "--delay". The
        // size test comes first and keeps the index within the text.
        if (argument.size() > form.size() && argument.starts_with(form) && argument[form.size()] == '=') {
            // Points into argv, so the value stays null-terminated: for "--delay=500" it is
            // argv[i] + 8, the text "500". "--delay=" gives an empty text, not nullptr, and is
            // refused by the option's parser instead of being reported as a missing value.
            value = argv[i] + form.size() + 1;
            return true;
        }
    }
    return false;
}

// An idle time in seconds, 1 to kMaxSaverAfterS, in decimal and nothing else.
bool ParseSaverAfter(const char* text, int& seconds) {
    if (text == nullptr || *text < '0' || *text > '9')
        return false;
    char* end = nullptr;
    errno = 0;
    const unsigned long value = std::strtoul(text, &end, 10);
    // 0 is refused because ParseCommandLine reads a saverAfterS of 0 as the option not having been
    // given.
    if (errno != 0 || *end != '\0' || value == 0 || value > CommandLine::kMaxSaverAfterS)
        return false;
    seconds = static_cast<int>(value);
    return true;
}

// Starts from a fresh CommandLine, so options already read before the error do not reach the
// caller.
CommandLine Failure(std::string text) {
    CommandLine line;
    line.action = CommandLine::Action::Error;
    line.error = std::move(text);
    return line;
}

} // namespace

// screenSaverWindow is the environment's window id and may be null or empty, which both count as
// none. When an option is repeated, its last value stands.
CommandLine ParseCommandLine(int argc, const char* const* argv, const char* screenSaverWindow) {
    CommandLine line;
    bool root = false;
    bool windowGiven = false;
    bool saver = false;
    bool wallpaper = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // Help, version and the settings window return at once: later arguments are not looked at
        // and the combination checks are skipped. An error in an earlier argument still wins, so
        // "--bogus --help" reports the unknown option.
        if (argument == "--help" || argument == "-h") {
            line.action = CommandLine::Action::ShowHelp;
            return line;
        }
        if (argument == "--version") {
            line.action = CommandLine::Action::ShowVersion;
            return line;
        }
        if (argument == "--root" || argument == "-root") {
            root = true;
            continue;
        }
        if (argument == "--saver" || argument == "-saver") {
            saver = true;
            continue;
        }
        if (argument == "--saver-preview" || argument == "-saver-preview") {
            // The preview is a variant of the idle watcher, so it sets saver too and falls under
            // the same combination rules.
            saver = line.saverPreview = true;
            continue;
        }
        if (argument == "--saver-settings" || argument == "-saver-settings") {
            line.action = CommandLine::Action::RunSaverSettings;
            return line;
        }
        if (argument == "--wallpaper" || argument == "-wallpaper") {
            wallpaper = true;
            continue;
        }
        if (argument == "--fps" || argument == "-fps") {
            line.showFps = true;
            continue;
        }
        const char* value = nullptr;
        if (OptionValue("--window-id", argument, argc, argv, i, value)) {
            // The missing value is handled before the parse because the message for a bad value
            // quotes the value itself.
            if (value == nullptr)
                return Failure(FillArguments(UiText("CommandLine", "option '%1' needs a window id"),
                                             {std::string(argument)}));
            if (!ParseWindowId(value, line.targetWindow))
                return Failure(FillArguments(UiText("CommandLine", "'%1' is not a window id"), {value}));
            windowGiven = true;
            continue;
        }
        if (OptionValue("--delay", argument, argc, argv, i, value)) {
            if (value == nullptr)
                return Failure(
                    FillArguments(UiText("CommandLine", "option '%1' needs a delay in microseconds"),
                                  {std::string(argument)}));
            if (!ParseDelay(value, line.delayUs))
                return Failure(
                    FillArguments(UiText("CommandLine", "'%1' is not a delay in microseconds (0 to %2)"),
                                  {value, std::to_string(CommandLine::kMaxDelayUs)}));
            // Noted separately because delayUs alone cannot tell "--delay 20000" from a default of
            // the same size.
            line.delayGiven = true;
            continue;
        }
        if (OptionValue("--seed", argument, argc, argv, i, value)) {
            if (value == nullptr)
                return Failure(FillArguments(UiText("CommandLine", "option '%1' needs a number"),
                                             {std::string(argument)}));
            if (!ParseSeed(value, line.seed))
                return Failure(
                    FillArguments(UiText("CommandLine", "'%1' is not a seed (0 to 4294967295)"), {value}));
            continue;
        }
        if (OptionValue("--saver-after", argument, argc, argv, i, value)) {
            if (value == nullptr)
                return Failure(
                    FillArguments(UiText("CommandLine", "option '%1' needs an idle time in seconds"),
                                  {std::string(argument)}));
            if (!ParseSaverAfter(value, line.saverAfterS))
                return Failure(
                    FillArguments(UiText("CommandLine", "'%1' is not an idle time in seconds (1 to %2)"),
                                  {value, std::to_string(CommandLine::kMaxSaverAfterS)}));
            continue;
        }
        if (argument.starts_with("-"))
            return Failure(
                FillArguments(UiText("CommandLine", "unknown option '%1'"), {std::string(argument)}));
        return Failure(
            FillArguments(UiText("CommandLine", "unexpected argument '%1'"), {std::string(argument)}));
    }
    // The idle watcher makes windows of its own: a window to draw into makes
    // no sense beside it, and a daemon's window in the environment is not
    // meant for it.
    if (saver && wallpaper)
        return Failure(UiText("CommandLine", "--saver cannot be combined with --wallpaper"));
    if (saver) {
        // windowGiven can come only from the command line here, as the environment is read further
        // down. Moving that step up would make a daemon's window clash with --saver and
        // --wallpaper.
        if (root || windowGiven)
            return Failure(UiText("CommandLine", "--saver cannot be combined with --root or --window-id"));
        line.action = CommandLine::Action::RunIdleWatcher;
        return line;
    }
    // Reached only without --saver, since that branch has returned by now.
    if (line.saverAfterS != 0)
        return Failure(UiText("CommandLine", "--saver-after goes with --saver"));
    // The wallpaper draws windows of its own: it cannot also draw into one
    // it is given. A daemon's window in the environment does not count
    // against it, as the command line says what to do.
    if (wallpaper) {
        // With both given, the message names --root.
        if (root || windowGiven)
            return Failure(FillArguments(UiText("CommandLine", "'--wallpaper' cannot be combined with '%1'"),
                                         {root ? "--root" : "--window-id"}));
        line.action = CommandLine::Action::RunWallpaper;
        return line;
    }
    // A daemon's window counts unless the command line names one.
    if (!windowGiven && screenSaverWindow != nullptr && *screenSaverWindow != '\0') {
        // A malformed id in the environment is an error, not ignored. It is read even with --root,
        // and a valid one then fills targetWindow; root itself is not passed on to the caller.
        if (!ParseWindowId(screenSaverWindow, line.targetWindow))
            return Failure(FillArguments(UiText("CommandLine", "XSCREENSAVER_WINDOW '%1' is not a window id"),
                                         {screenSaverWindow}));
        windowGiven = true;
    }
    // With neither, the action keeps its initial value, and the seed check below depends on this
    // being settled first. The watcher and the wallpaper have returned already, so a seed passes
    // with them.
    if (root || windowGiven)
        line.action = CommandLine::Action::RunScreenSaver;
    // The windowed program keeps its one exact sequence.
    if (line.seed && line.action == CommandLine::Action::RunWindowed)
        return Failure(UiText("CommandLine", "option '--seed' is for the screen-saver modes"));
    return line;
}

// The whole help is one text for UiText. Its limits and default delays are written out by hand, so
// a change to kMaxDelayUs or kMaxSaverAfterS has to be repeated here, while the error messages
// take those limits from the constants.
std::string Usage() {
    return UiText("CommandLine",
                  "Usage: vornarium [OPTION]\n"
                  "A full-screen animated 3D aquarium. Without options it covers the screen;\n"
                  "Escape ends it, a right click opens its menu, F1 shows or hides the titles.\n"
                  "\n"
                  "Screen-saver mode (draws into an existing window, shows no menu, saves nothing):\n"
                  "  --root              draw into the root window\n"
                  "  --window-id ID      draw into the X window ID (decimal or 0x-hex);\n"
                  "                      XSCREENSAVER_WINDOW in the environment means the same\n"
                  "  --seed N            start the fish from N (0 to 4294967295) instead of from\n"
                  "                      the time and the monitor: the same N, the same pictures\n"
                  "\n"
                  "Idle watcher (in the background of a session; shows the aquarium on every\n"
                  "screen once the session is idle, hides it at the first key or motion):\n"
                  "  --saver             watch for idle; the desktop's lock screen stays in charge\n"
                  "  --saver-after SECONDS\n"
                  "                      the idle time for this run (1 to 86400; the saved\n"
                  "                      setting, or 10 minutes)\n"
                  "\n"
                  "Screen saver settings:\n"
                  "  --saver-preview     the screen saver's tanks at once, until the next input\n"
                  "  --saver-settings    the screen saver's settings window\n"
                  "\n"
                  "Wallpaper mode (a tank per monitor behind every window, silent, saves nothing):\n"
                  "  --wallpaper         the desktop background (X11, or Wayland with the\n"
                  "                      wlr-layer-shell protocol: sway, Hyprland, KDE Plasma)\n"
                  "\n"
                  "Every mode:\n"
                  "  --fps               show the frame rate and the CPU load in a corner\n"
                  "  --delay MICROSECONDS\n"
                  "                      the time between two frames (0 to 1000000; 20000,\n"
                  "                      the wallpaper 40000 unless its setting says otherwise)\n"
                  "\n"
                  "  -h, --help          show this help and end\n"
                  "      --version       show the version and end\n"
                  "\n"
                  "Settings are kept in $XDG_CONFIG_HOME/vornarium/ (see vornarium(6)).\n");
}
