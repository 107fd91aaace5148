// The wallpaper's own settings, section "[Wallpaper]" of the settings file.
// The tank settings' reader passes over the section, and the wallpaper only
// ever reads it (it writes no settings): a user adds it by hand, e.g.
//
//     [Wallpaper]
//     FramesPerSecond=15
//
// A background that never stops costs less at a lower rate than the
// windowed aquarium's 50 frames a second.
#pragma once

#include <string>
#include <string_view>

inline constexpr const char* kWallpaperSection = "Wallpaper";
inline constexpr const char* kWallpaperRateKey = "FramesPerSecond";
inline constexpr int kWallpaperDefaultFps = 25;
inline constexpr int kWallpaperMaxFps = 100;

// The frame rate that text names: a whole number from 1 to
// kWallpaperMaxFps, blanks around it allowed; anything else (empty, out of
// range, not a number) gives kWallpaperDefaultFps.
int WallpaperFpsFromText(std::string_view text);

// The time between two wallpaper frames in microseconds, from the settings
// file at path (missing file or key: the default rate).
int WallpaperFrameDelayUs(const std::string& settingsPath);
