#include "settings/SaverIdleTime.h"
#include "settings/AquariumSettings.h"

#include "TestFiles.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

using std::chrono::minutes;

// The saved idle time as the file holds it; anything outside 1..120 minutes,
// or not a number, is the default of 10 minutes. Read afresh on every call,
// so that a running watcher sees a change.
TEST(SaverIdleTimeTest, ReadsTheSavedMinutes) {
    const std::string path = GetSettingsFilePath();
    std::filesystem::remove(path);
    EXPECT_EQ(SavedSaverIdleTime(), minutes(10)) << "no file";
    struct Case {
        const char* value;
        int minutes;
    } const cases[] = {
        {"1", 1},   {"25", 25},  {"120", 120}, {" 7 ", 7}, {"0", 10},
        {"-3", 10}, {"121", 10}, {"soon", 10}, {"", 10},
    };
    for (const Case& c : cases) {
        WriteWholeFile(path, "[Aquarium Settings]\nFOGNONGDU=20\n[Screen Saver]\nStartAfterMinutes=" +
                                 std::string(c.value) + "\n");
        EXPECT_EQ(SavedSaverIdleTime(), minutes(c.minutes)) << "'" << c.value << "'";
    }
    WriteWholeFile(path, "[Aquarium Settings]\nStartAfterMinutes=3\n");
    EXPECT_EQ(SavedSaverIdleTime(), minutes(10)) << "the key in another section";
    std::filesystem::remove(path);
}

} // namespace
