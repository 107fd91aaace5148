// The screen saver's idle time as the settings file holds it (only a plain
// number in range counts, anything else is the default), and where its
// autostart entry lives.
#include "settings/SaverSettings.h"
#include "platform/AutostartEntry.h"
#include "platform/IniFile.h"
#include "tests/unit/TestFiles.h"

#include <gtest/gtest.h>

namespace {

// Reading and writing treat a number out of range differently: 121 in the file reads as the
// default, not as the nearest limit, while the write test below expects 500 to be stored as 120.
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
        // A null text writes the section header alone, so a missing key and a key with an empty
        // value are separate cases. The null test must come first, since a null pointer cannot be
        // appended to a string.
        WriteWholeFile(path, c.text == nullptr
                                 ? "[Screen Saver]\n"
                                 : std::string("[Screen Saver]\nStartAfterMinutes=") + c.text + "\n");
        // A new IniFile is built on each pass because the file at this path has just been
        // rewritten.
        EXPECT_EQ(ReadSaverStartAfterMinutes(IniFile(path)), c.minutes) << (c.text ? c.text : "(missing)");
    }
}

TEST(SaverSettings, WritesTheMinutesClampedToTheRange) {
    ScratchDirectory scratch;
    IniFile file(scratch / "VornaSet.ini");
    // The first element spells out std::pair so that the list's type can be deduced; the bare
    // braces after it convert to that type.
    for (const auto& [written, stored] : {std::pair{0, "1"}, {500, "120"}, {30, "30"}}) {
        WriteSaverStartAfterMinutes(file, written);
        EXPECT_EQ(file.Get(kSaverSection, kSaverStartAfterKey), stored);
    }
}

} // namespace

namespace {

// The autostart entry goes where the XDG rules put the user's configuration.
TEST(AutostartEntry, LivesInTheConfigurationHomesAutostartFolder) {
    ScopedEnvironment home("HOME", "/home/fish");
    struct Case {
        std::optional<std::string> configHome;
        const char* path;
    } const cases[] = {
        {"/tmp/config", "/tmp/config/autostart/vornarium-saver.desktop"},
        {"/tmp/config/", "/tmp/config/autostart/vornarium-saver.desktop"},
        {"", "/home/fish/.config/autostart/vornarium-saver.desktop"},
        {"relative/config",
         "/home/fish/.config/autostart/vornarium-saver.desktop"}, // only absolute paths count
        {std::nullopt, "/home/fish/.config/autostart/vornarium-saver.desktop"},
    };
    for (const Case& c : cases) {
        // An empty optional stands for an unset variable, which is a different case from one set
        // to the empty string, though both expect the path under HOME.
        ScopedEnvironment config("XDG_CONFIG_HOME", c.configHome);
        EXPECT_EQ(AutostartEntryPath(), c.path) << c.configHome.value_or("(unset)");
    }
}

TEST(AutostartEntry, WritesAndRemovesTheEntry) {
    ScratchDirectory scratch;
    // Nothing in this test creates the config folder, so the first write starts without it.
    // Declared after scratch, this guard is destroyed before the directory.
    ScopedEnvironment config("XDG_CONFIG_HOME", scratch / "config");
    std::string error;
    EXPECT_TRUE(RemoveAutostartEntry(error)) << "nothing to remove is no failure";
    ASSERT_TRUE(WriteAutostartEntry(error)) << error;
    EXPECT_TRUE(AutostartEntryExists());
    EXPECT_EQ(ReadWholeFile(AutostartEntryPath()), AutostartEntryText());
    ASSERT_TRUE(WriteAutostartEntry(error)) << "written again over itself";
    ASSERT_TRUE(RemoveAutostartEntry(error)) << error;
    EXPECT_FALSE(AutostartEntryExists());
}

} // namespace
