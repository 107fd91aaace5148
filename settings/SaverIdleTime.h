// The idle time after which the idle watcher covers the screens, as the user
// saved it in the settings file: whole minutes, 1 to 120; 10 minutes when
// the file holds none or a value outside that range.
#pragma once

#include <chrono>

inline constexpr const char* kSaverSection = "Screen Saver";
inline constexpr const char* kSaverIdleMinutesKey = "StartAfterMinutes";
inline constexpr int kDefaultSaverIdleMinutes = 10;
inline constexpr int kMinSaverIdleMinutes = 1;
inline constexpr int kMaxSaverIdleMinutes = 120;

// Reads the settings file afresh on every call.
std::chrono::seconds SavedSaverIdleTime();
