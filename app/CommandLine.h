// The program's command line. Started without arguments it is the windowed
// aquarium; the screen-saver options make it draw into an existing X window
// instead (the root window, or the window a screen saver hands over).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct CommandLine {
    static constexpr int kDefaultDelayUs = 20000; // one frame every 20 ms
    static constexpr int kMaxDelayUs = 1000000;   // one frame a second
    static constexpr int kMaxSaverAfterS = 86400; // a day
    enum class Action {
        RunWindowed,      // no options: the full-screen aquarium
        RunScreenSaver,   // draw into targetWindow (0: the root window)
        RunIdleWatcher,   // --saver: wait for the session to go idle, then cover every screen
        RunSaverSettings, // --saver-settings: the screen saver's settings window
        RunWallpaper,     // --wallpaper: a tank per monitor as the desktop background
        ShowHelp,         // print Usage() and end with 0
        ShowVersion,      // print the version and end with 0
        Error,            // print error and end with 2
    };
    Action action = Action::RunWindowed;
    unsigned long targetWindow = 0;
    bool showFps = false;          // --fps: frame rate and CPU load in a corner
    int delayUs = kDefaultDelayUs; // --delay: the time between two frames
    // --seed: where the screen-saver modes start every tank's generator
    // (app/TankSeed.h); unset, from the time and the tank's monitor.
    std::optional<std::uint32_t> seed;
    int saverAfterS = 0;       // --saver-after: the idle time for this run; 0: the saved one
    bool saverPreview = false; // --saver-preview: the tanks at once, until the next input
    bool delayGiven = false;   // --delay was on the command line
    std::string error;         // one line naming the offending argument
};

// Reads the arguments after the program name. screenSaverWindow is the
// value of XSCREENSAVER_WINDOW (nullptr when unset): a screen saver daemon
// names its window there, and it counts like --window-id, which takes
// precedence when both are given. Window ids are decimal or 0x-hex. Every
// option has a single-dash form too (-root, -fps, -delay), as screen-saver
// modules' command lines are written, and an option's value may follow it
// or be joined by '=' (--delay=10000).
CommandLine ParseCommandLine(int argc, const char* const* argv, const char* screenSaverWindow);

// The text --help prints.
std::string Usage();
