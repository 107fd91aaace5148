// The screen saver's own settings: section "Screen Saver" of the settings
// file, which the aquarium's start-up load never reads. Key
// "StartAfterMinutes" holds how long the session must be idle before the
// tanks come, in whole minutes; a missing, unreadable or out-of-range value
// reads as the default.
#pragma once

#include <string>

class IniFile;

inline constexpr const char* kSaverSection = "Screen Saver";
inline constexpr const char* kSaverStartAfterKey = "StartAfterMinutes";
inline constexpr int kSaverDefaultMinutes = 10;
inline constexpr int kSaverMinMinutes = 1;
inline constexpr int kSaverMaxMinutes = 120;

int ReadSaverStartAfterMinutes(const IniFile& file);
// Clamps minutes into the range and sets the key in memory.
void WriteSaverStartAfterMinutes(IniFile& file, int minutes);

// The same on the settings file itself (GetSettingsFilePath): read afresh,
// or set and saved at once, atomically. False when the save failed.
int LoadSaverStartAfterMinutes();
bool SaveSaverStartAfterMinutes(int minutes);
