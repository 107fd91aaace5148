/*
 * Turns the stored frame rate into a frame delay; bad text falls back to the default rate, so the
 * division never meets zero.
 */
#include "settings/WallpaperSettings.h"

#include "platform/IniFile.h"

int WallpaperFpsFromText(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    // Three digits are enough for the maximum; "0015" gives the default.
    if (text.empty() || text.size() > 3)
        return kWallpaperDefaultFps;
    int fps = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return kWallpaperDefaultFps;
        fps = fps * 10 + (c - '0');
    }
    return fps >= 1 && fps <= kWallpaperMaxFps ? fps : kWallpaperDefaultFps;
}

int WallpaperFrameDelayUs(const std::string& settingsPath) {
    const int fps =
        WallpaperFpsFromText(ReadProfileString(settingsPath, kWallpaperSection, kWallpaperRateKey));
    // Adding half the divisor rounds to nearest: 15 gives 66667, not 66666.
    return (1000000 + fps / 2) / fps;
}
