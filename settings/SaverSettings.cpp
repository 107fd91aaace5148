/*
 * Keeps one number in the settings file: the Load and Save functions open the file and leave the
 * rules to the Read and Write ones, which work on an IniFile in memory.
 */
#include "settings/SaverSettings.h"

#include "platform/IniFile.h"
#include "settings/AquariumSettings.h"

#include <algorithm>
#include <cctype>

namespace {

// Only a plain number counts: "5min" or "" is no setting at all.
bool IsPlainNumber(const std::string& text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

} // namespace

int ReadSaverStartAfterMinutes(const IniFile& file) {
    const std::string text = file.Get(kSaverSection, kSaverStartAfterKey);
    // The length test keeps a long run of digits away from the conversion; "00010" therefore gives
    // the default too.
    if (!IsPlainNumber(text) || text.size() > 4)
        return kSaverDefaultMinutes;
    const int minutes = ProfileTextToInt(text);
    return minutes >= kSaverMinMinutes && minutes <= kSaverMaxMinutes ? minutes : kSaverDefaultMinutes;
}

void WriteSaverStartAfterMinutes(IniFile& file, int minutes) {
    // Clamping stores 0 as 1 and 500 as 120, so a later read accepts the value.
    file.Set(kSaverSection, kSaverStartAfterKey,
             std::to_string(std::clamp(minutes, kSaverMinMinutes, kSaverMaxMinutes)));
}

int LoadSaverStartAfterMinutes() {
    return ReadSaverStartAfterMinutes(IniFile(GetSettingsFilePath()));
}

bool SaveSaverStartAfterMinutes(int minutes) {
    IniFile file(GetSettingsFilePath());
    WriteSaverStartAfterMinutes(file, minutes);
    return file.Save();
}
