// The keys of section "Aquarium Settings" in load order, each with its field
// in the settings block, what start-up does with it, its start-up value and
// text, and the range of the dialog control that edits it. The start-up
// load, the aquarium dialog and the tests all read this one table.
#pragma once

#include "settings/AquariumSettings.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

inline constexpr const char* kAquariumSection = "Aquarium Settings";
inline constexpr const char* kFishSection = "Fish Number";
inline constexpr const char* kSettingsFileName = "VornaSet.ini";

enum class SettingKind {
    Flag,    // "1" or "0"
    Integer, // "%d"
    Colour,  // 0x00BBGGRR as "%d"
    Phase,   // a float field; the dialog writes "%f", start-up reads its integer part
};

enum class StartupRule {
    Stored,       // the stored value; the start-up value and text when missing
    Forced,       // the start-up value and text on every start-up
    RangeChecked, // the stored value only when within minimum..maximum
};

struct SettingEntry {
    const char* key;
    SettingKind kind;
    StartupRule rule;
    std::int32_t startValue;
    const char* startText;
    std::int32_t minimum, maximum;
    std::int32_t AquariumSettingsBlock::*intField; // null for a phase
    float AquariumSettingsBlock::*phaseField;      // null for the others
};

namespace settings_table_detail {
using B = AquariumSettingsBlock;
using K = SettingKind;
using R = StartupRule;
constexpr std::int32_t kWhite = 0xFFFFFF;
constexpr SettingEntry Int(const char* key, K kind, R rule, std::int32_t value, const char* text,
                           std::int32_t min, std::int32_t max, std::int32_t B::*field) {
    return {key, kind, rule, value, text, min, max, field, nullptr};
}
constexpr SettingEntry Phase(const char* key, float B::*field) {
    return {key, K::Phase, R::Stored, 0, "0", 0, 10000, nullptr, field};
}
} // namespace settings_table_detail

inline constexpr int kAquariumSettingCount = 27;

inline constexpr std::array<SettingEntry, kAquariumSettingCount> kAquariumSettingTable = [] {
    using namespace settings_table_detail;
    return std::array<SettingEntry, kAquariumSettingCount>{
        Int("Show Water", K::Flag, R::Forced, 0, "0", 0, 1, &B::Show_Water),
        Int("Show Light", K::Flag, R::Forced, 0, "0", 0, 1, &B::Show_Light),
        Int("Show Terra", K::Flag, R::Forced, 1, "1", 0, 1, &B::Show_Terra),
        Int("FRONT GUDING", K::Flag, R::Stored, 1, "1", 0, 1, &B::FRONT_GUDING),
        Int("FRONTCOLOR", K::Colour, R::Stored, kWhite, "16777215", 0, kWhite, &B::FRONTCOLOR),
        Int("FRONT MANJIANBIAN", K::Flag, R::Stored, 0, "0", 0, 1, &B::FRONT_MANJIANBIAN),
        Int("FRONT COLOR1", K::Colour, R::Stored, kWhite, "16777215", 0, kWhite, &B::FRONT_COLOR1),
        Int("FRONT COLOR2", K::Colour, R::Stored, kWhite, "16777215", 0, kWhite, &B::FRONT_COLOR2),
        Int("FRONT AUTOJIANBIAN", K::Flag, R::Stored, 0, "0", 0, 1, &B::FRONT_AUTOJIANBIAN),
        Int("CHECK LOCKFORE", K::Flag, R::Stored, 0, "0", 0, 1, &B::CHECK_LOCKFORE),
        Phase("LOCKFORE ROT", &B::LOCKFORE_ROT),
        Int("BACK GUDING", K::Flag, R::Forced, 1, "1", 0, 1, &B::BACK_GUDING),
        Int("BACKCOLOR", K::Colour, R::Forced, 0, "0", 0, kWhite, &B::BACKCOLOR),
        Int("BACK MANJIANBIAN", K::Flag, R::Stored, 0, "0", 0, 1, &B::BACK_MANJIANBIAN),
        Int("BACK COLOR1", K::Colour, R::Stored, 65280, "65280", 0, kWhite, &B::BACK_COLOR1),
        Int("BACK COLOR2", K::Colour, R::Stored, 0, "0", 0, kWhite, &B::BACK_COLOR2),
        Int("BACK AUTOJIANBIAN", K::Flag, R::Forced, 0, "0", 0, 1, &B::BACK_AUTOJIANBIAN),
        Int("CHECK LOCKBACK", K::Flag, R::Stored, 0, "0", 0, 1, &B::CHECK_LOCKBACK),
        Phase("LOCKBACK ROT", &B::LOCKBACK_ROT),
        Int("YINLIANG", K::Integer, R::Stored, 32767, "32767.5", 0, 65535, &B::YINLIANG),
        Int("QIPAONUM", K::Integer, R::Stored, 100, "100", 0, 1000, &B::QIPAONUM),
        Int("BACKGROUND", K::Integer, R::Stored, 0, "0", 0, 3, &B::BACKGROUND),
        Int("FOGNONGDU", K::Integer, R::RangeChecked, 25, "25", 0, 25, &B::FOGNONGDU),
        Int("LIGHTQIANGDU", K::Integer, R::RangeChecked, 0, "0", 0, 100, &B::LIGHTQIANGDU),
        Int("CHECK VIEWS", K::Flag, R::Stored, 1, "1", 0, 1, &B::CHECK_VIEWS),
        Int("VIEWSLEFTRIGHT", K::Integer, R::Stored, 0, "0", 0, 7000, &B::VIEWSLEFTRIGHT),
        Int("VIEWSNEARFAR", K::Integer, R::Stored, 0, "0", 0, 2000, &B::VIEWSNEARFAR),
    };
}();

// The entry of key in the table; a key that is not there does not compile
// where the result is needed as a constant.
constexpr const SettingEntry& FindSetting(std::string_view key) {
    for (const SettingEntry& entry : kAquariumSettingTable)
        if (key == entry.key)
            return entry;
    throw "no such key in section \"Aquarium Settings\"";
}

// The key of kind k's count in section "Fish Number": "Fish0" .. "Fish14".
inline std::string FishKey(int kind) {
    return "Fish" + std::to_string(kind);
}
