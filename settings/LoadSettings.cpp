// The start-up load of sections "Aquarium Settings" and "Fish Number" into
// the settings block. Missing keys, forced keys and out-of-range values are
// written back; all of that goes to disk in one atomic save at the end, so
// the file never holds half a load.
#include "platform/IniFile.h"
#include "platform/Random.h"
#include "settings/AquariumSettings.h"
#include "settings/SettingsTable.h"

#include <algorithm>
#include <string>

namespace {

// The value start-up takes for one key, writing the start-up text back
// where the rules ask for it.
std::int32_t LoadEntry(IniFile& file, const SettingEntry& entry) {
    const std::string text = file.Get(kAquariumSection, entry.key);
    const std::int32_t value = ProfileTextToInt(text);
    const bool useStartValue =
        text.empty() || entry.rule == StartupRule::Forced ||
        (entry.rule == StartupRule::RangeChecked && (value < entry.minimum || value > entry.maximum));
    if (!useStartValue)
        return value;
    file.Set(kAquariumSection, entry.key, entry.startText);
    return entry.startValue;
}

} // namespace

void LoadAquariumSettings() {
    IniFile file(GetSettingsFilePath());

    for (const SettingEntry& entry : kAquariumSettingTable) {
        const std::int32_t value = LoadEntry(file, entry);
        if (entry.phaseField != nullptr)
            AquariumSettings.*entry.phaseField = static_cast<float>(value); // the integer part only
        else
            AquariumSettings.*entry.intField = value;
    }
    CurrentViewLeftRight = AquariumSettings.VIEWSLEFTRIGHT;
    CurrentViewNearFar = AquariumSettings.VIEWSNEARFAR;

    for (int kind = 0; kind < kKindCount; ++kind) {
        const std::string key = FishKey(kind);
        const std::string text = file.Get(kFishSection, key);
        std::int32_t count = ProfileTextToInt(text);
        if (text.empty()) {
            count = Rand() % 4;
            file.Set(kFishSection, key, std::to_string(count));
        }
        AquariumSettings.Fish[kind] = std::min(count, kFishSlots); // the file keeps a larger count
    }

    file.Save();
}
