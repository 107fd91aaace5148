#include "settings/SaverIdleTime.h"

#include "platform/IniFile.h"
#include "settings/AquariumSettings.h"

std::chrono::seconds SavedSaverIdleTime() {
    const std::string text = ReadProfileString(GetSettingsFilePath(), kSaverSection, kSaverIdleMinutesKey);
    int minutes = text.empty() ? kDefaultSaverIdleMinutes : ProfileTextToInt(text);
    if (minutes < kMinSaverIdleMinutes || minutes > kMaxSaverIdleMinutes)
        minutes = kDefaultSaverIdleMinutes;
    return std::chrono::minutes(minutes);
}
