// Wallpaper mode: a tank on every monitor as the desktop background, behind
// every window, following monitors that come and go. It is silent, shows no
// menu, takes no keyboard focus, never inhibits the screen saver and writes
// no settings (it reads them, and its frame rate from section "[Wallpaper]",
// settings/WallpaperSettings.h). One runs at a time (a lock of its own,
// apart from the windowed program's): a second one ends at once.
//
// On Wayland (WAYLAND_DISPLAY set) each output gets a surface on the
// background layer of the wlr-layer-shell protocol (sway, Hyprland, KDE
// Plasma), drawn with EGL; a compositor without the protocol (GNOME) is
// told in one line, exit code 2. On X11 each monitor gets a window of the
// desktop type, sticky and below all others (app/WallpaperX11.cpp).
// Neither path uses Qt: the scenes are driven directly.
#pragma once

#include "app/TankSeed.h"

#include <memory>

class AquariumScene;
struct CommandLine;

// Runs until the display goes or a signal ends the process, one frame every
// --delay microseconds or, without it, at the rate of the wallpaper's
// setting. Returns the exit code: 0 also when a wallpaper runs
// already, 1 when no display or no OpenGL on it is available or no
// tank could start, 2 when the desktop cannot show a wallpaper.
int RunWallpaper(const CommandLine& line);

// --- for the two platform paths ---------------------------------------------
// A started scene of width x height pixels, made with its GL context
// current; null when its start-up failed (which said why). The first one
// made draws from the process's generator, each later one from its own,
// each seeded from --seed or from the start and its place (app/TankSeed.h).
// With sharesWith (a started scene of the same context) its textures are used.
std::unique_ptr<AquariumScene> StartWallpaperScene(int width, int height, const AquariumScene* sharesWith,
                                                   TankPlace place);
// Each path returns the exit code, or -1 when its display is not there.
int RunX11Wallpaper(bool showFps, int delayUs);
int RunWaylandWallpaper(bool showFps, int delayUs);
