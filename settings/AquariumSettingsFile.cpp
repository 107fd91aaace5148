// Reading and writing section "Aquarium Settings" through the settings
// table, with locale-independent number texts: the Qt program runs in the
// user's locale, where "%f" could otherwise write a decimal comma.
#include "settings/AquariumSettingsFile.h"

#include "platform/IniFile.h"
#include "settings/SettingsTable.h"

#include <charconv>
#include <cmath>

float BackCyclePhase = 0.0f;

std::string PhaseText(float phase) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(phase),
                                      std::chars_format::fixed, 6);
    if (result.ec != std::errc())
        return "0.000000"; // beyond 64 characters: not a phase the frame ever makes
    return std::string(buffer, result.ptr);
}

float PhaseFromText(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
        ++i;
    if (i < text.size() && text[i] == '+')
        ++i; // from_chars takes "-" but not "+"
    double value = 0.0;
    const auto result = std::from_chars(text.data() + i, text.data() + text.size(), value);
    if (result.ec != std::errc() || !std::isfinite(value))
        return 0.0f;
    return static_cast<float>(value);
}

AquariumSettingsBlock ReadAquariumSection(const IniFile& file) {
    AquariumSettingsBlock values{};
    for (const SettingEntry& entry : kAquariumSettingTable) {
        const std::string text = file.Get(kAquariumSection, entry.key);
        if (entry.phaseField != nullptr)
            values.*entry.phaseField = PhaseFromText(text);
        else
            values.*entry.intField = ProfileTextToInt(text);
    }
    return values;
}

void WriteAquariumSection(IniFile& file, const AquariumSettingsBlock& values) {
    for (const SettingEntry& entry : kAquariumSettingTable) {
        const std::string text = entry.phaseField != nullptr ? PhaseText(values.*entry.phaseField)
                                                             : std::to_string(values.*entry.intField);
        file.Set(kAquariumSection, entry.key, text);
    }
}
