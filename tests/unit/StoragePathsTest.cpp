#include "platform/StoragePaths.h"
#include "platform/MessageBox.h"
#include "platform/Profile.h"
#include "platform/TempPath.h"
#include "settings/AquariumSettings.h"

#include "TestFiles.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

TEST(StoragePaths, FollowTheXdgRules) {
    ScratchDirectory dir;
    const std::string home = dir / "home";
    std::filesystem::create_directory(home);
    WriteWholeFile(dir / "file", "");
    struct Case {
        const char* name;
        std::optional<std::string> configHome;
        std::string expected;
    };
    const Case cases[] = {
        {"XDG_CONFIG_HOME", dir / "cfg", dir / "cfg/vornarium/"},
        {"trailing slash", dir / "cfg2/", dir / "cfg2/vornarium/"},
        {"unset", std::nullopt, home + "/.config/vornarium/"},
        {"empty", "", home + "/.config/vornarium/"},
        {"relative is ignored", "relative/cfg", home + "/.config/vornarium/"},
        {"cannot be created", dir / "file/cfg", ""},
    };
    ScopedEnvironment homeVariable("HOME", home);
    for (const Case& c : cases) {
        ScopedEnvironment configHome("XDG_CONFIG_HOME", c.configHome);
        EXPECT_EQ(FindStorageDirectory(), c.expected) << c.name;
        if (c.expected.empty())
            continue;
        struct stat info {};
        ASSERT_EQ(stat(c.expected.c_str(), &info), 0) << c.name;
        EXPECT_EQ(info.st_mode & 0777, 0700u) << c.name;
    }
}

TEST(StoragePaths, LocksLiveInTheRuntimeDirectoryElseInStorage) {
    ScratchDirectory dir;
    ScopedEnvironment configHome("XDG_CONFIG_HOME", dir / "cfg");
    {
        ScopedEnvironment runtime("XDG_RUNTIME_DIR", dir / "run");
        EXPECT_EQ(FindLockDirectory(), dir / "run/vornarium/");
    }
    ScopedEnvironment runtime("XDG_RUNTIME_DIR", std::nullopt);
    EXPECT_EQ(FindLockDirectory(), dir / "cfg/vornarium/");
}

std::string lastMessage;
void RecordMessage(const std::string& text, const std::string& caption) {
    lastMessage += caption + ": " + text + "\n";
}

TEST(StoragePaths, MissingStorageShowsTheErrorAndUsesTheCurrentDirectory) {
    ScratchDirectory dir;
    WriteWholeFile(dir / "file", "");
    ScopedEnvironment configHome("XDG_CONFIG_HOME", dir / "file/cfg");
    lastMessage.clear();
    SetMessageBoxHandler(RecordMessage);
    EXPECT_EQ(GetStorageDirectory(), "");
    EXPECT_EQ(GetSettingsFilePath(), "VornaSet.ini");
    SetMessageBoxHandler(nullptr);
    EXPECT_EQ(lastMessage, "ERROR: Error Find TempPath.\nERROR: Error Find TempPath.\n");
}

TEST(TempPath, ProbesTmpdirElseTmp) {
    ScratchDirectory dir;
    WriteWholeFile(dir / "file", "");
    const std::pair<std::optional<std::string>, bool> cases[] = {
        {std::nullopt, true}, {"", true}, {dir.Path(), true}, {dir / "missing", false}, {dir / "file", false},
    };
    for (const auto& [tmpdir, usable] : cases) {
        ScopedEnvironment variable("TMPDIR", tmpdir);
        EXPECT_EQ(ProbeTempPath(), usable) << tmpdir.value_or("<unset>");
    }
}

TEST(Profile, VolumeDefaultsTo1000) {
    ScratchDirectory dir;
    ScopedEnvironment configHome("XDG_CONFIG_HOME", dir.Path());
    EXPECT_EQ(ProfileFilePath(), dir / "vornarium/VornaProfile.ini");
    EXPECT_EQ(GetProfileInt("Settings", "Volume", 1000), 1000);
    WriteWholeFile(ProfileFilePath(), "[Settings]\nVolume=\n");
    EXPECT_EQ(GetProfileInt("Settings", "Volume", 1000), 1000);
    WriteWholeFile(ProfileFilePath(), "[settings]\nvolume = 250\n");
    EXPECT_EQ(GetProfileInt("Settings", "Volume", 1000), 250);
}

} // namespace
