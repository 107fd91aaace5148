// The screen saver's idle time as the settings file holds it: only a plain
// number in range counts, anything else is the default.
#include "settings/SaverSettings.h"
#include "platform/IniFile.h"
#include "tests/unit/TestFiles.h"

#include <gtest/gtest.h>

namespace {

TEST(SaverSettings, ReadsOnlyAPlainMinuteCountInRange) {
    struct Case {
        const char* text; // nullptr: no such key
        int minutes;
    } const cases[] = {
        {nullptr, kSaverDefaultMinutes},
        {"", kSaverDefaultMinutes},
        {"1", 1},
        {"120", 120},
        {"0", kSaverDefaultMinutes},
        {"121", kSaverDefaultMinutes},
        {"-5", kSaverDefaultMinutes},
        {"5min", kSaverDefaultMinutes},
        {"abc", kSaverDefaultMinutes},
        {"007", 7},
        {"99999999999", kSaverDefaultMinutes},
    };
    ScratchDirectory scratch;
    for (const Case& c : cases) {
        const std::string path = scratch / "VornaSet.ini";
        WriteWholeFile(path, c.text == nullptr
                                 ? "[Screen Saver]\n"
                                 : std::string("[Screen Saver]\nStartAfterMinutes=") + c.text + "\n");
        EXPECT_EQ(ReadSaverStartAfterMinutes(IniFile(path)), c.minutes) << (c.text ? c.text : "(missing)");
    }
}

TEST(SaverSettings, WritesTheMinutesClampedToTheRange) {
    ScratchDirectory scratch;
    IniFile file(scratch / "VornaSet.ini");
    for (const auto& [written, stored] : {std::pair{0, "1"}, {500, "120"}, {30, "30"}}) {
        WriteSaverStartAfterMinutes(file, written);
        EXPECT_EQ(file.Get(kSaverSection, kSaverStartAfterKey), stored);
    }
}

} // namespace
