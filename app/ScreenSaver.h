// Screen-saver mode: the aquarium drawn into a window that someone else owns
// (a screen saver daemon's window, or the root window), the way X screen
// saver modules work. It creates no window of its own, selects no input,
// takes no grab and no single-instance lock, shows no menu or dialog, plays
// no sound and writes no settings; it reads the saved settings, so the tank
// looks as the user set it up. SIGTERM, SIGINT and SIGHUP end it at once.
#pragma once

#include <cstdint>
#include <optional>

// Draws into X window target (0: the screen's root window) of the display
// in $DISPLAY until the window is destroyed or a signal ends the process,
// one frame every delayUs microseconds, with the frame rate over it when
// showFps is set. Every tank's generator starts from seed when given,
// otherwise from the time and the tank's monitor (app/TankSeed.h).
// Returns the exit code: 1 when the display, the window or OpenGL on it is
// unavailable (one line on standard error says which).
int RunScreenSaver(unsigned long target, bool showFps, int delayUs,
                   std::optional<std::uint32_t> seed = std::nullopt);

// $DISPLAY for messages, or "(DISPLAY is not set)".
const char* DisplayNameForMessages();

// The same guard around start-up for the other mode that draws scenes
// without Qt (the wallpaper). HoldEndingSignals, before any GL call, makes
// SIGTERM, SIGINT and SIGHUP end the process at once, and blocks them until
// the first BeginSceneExtraction (or ReleaseEndingSignals, where no start-up
// comes yet), so that the driver's threads inherit them blocked and the
// handler runs on this thread. Between BeginSceneExtraction and
// EndSceneExtraction the built-in assets are extracted into a private folder
// of this process, removed at the end or by the ending signal; both may run
// again for each start-up.
void HoldEndingSignals();
void ReleaseEndingSignals();
void BeginSceneExtraction();
void EndSceneExtraction();
