// The idle time after which the idle watcher covers the screens, as the user
// saved it in the settings file (settings/SaverSettings.h): whole minutes,
// 1 to 120; 10 minutes when the file holds none or a value outside that range.
#pragma once

#include <chrono>

// Reads the settings file afresh on every call.
std::chrono::seconds SavedSaverIdleTime();
