#include "platform/StoragePaths.h"
#include "platform/Leftovers.h"
#include "platform/MessageBox.h"
#include "platform/Profile.h"
#include "platform/ReadOnlyRun.h"
#include "platform/TempPath.h"
#include "settings/AquariumSettings.h"

#include "TestFiles.h"

#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The storage directory and the cache directory follow the same rules,
// each with its own variable and folder in the home directory.
TEST(StoragePaths, FollowTheXdgRules) {
    ScratchDirectory dir;
    const std::string home = dir / "home";
    std::filesystem::create_directory(home);
    WriteWholeFile(dir / "file", "");
    struct Directory {
        const char* variable;
        std::string (*find)();
        std::string inHome;
    };
    struct Case {
        const char* name;
        std::optional<std::string> value;
        std::string expected; // "~" stands for the folder in the home directory
    };
    const Directory directories[] = {{"XDG_CONFIG_HOME", FindStorageDirectory, home + "/.config/vornarium/"},
                                     {"XDG_CACHE_HOME", FindCacheDirectory, home + "/.cache/vornarium/"}};
    const Case cases[] = {
        {"set", dir / "xdg", dir / "xdg/vornarium/"},
        {"trailing slash", dir / "xdg2/", dir / "xdg2/vornarium/"},
        {"unset", std::nullopt, "~"},
        {"empty", "", "~"},
        {"relative is ignored", "relative/xdg", "~"},
        {"cannot be created", dir / "file/xdg", ""},
    };
    ScopedEnvironment homeVariable("HOME", home);
    for (const Directory& d : directories)
        for (const Case& c : cases) {
            ScopedEnvironment value(d.variable, c.value);
            const std::string expected = c.expected == "~" ? d.inHome : c.expected;
            EXPECT_EQ(d.find(), expected) << d.variable << " " << c.name;
            if (expected.empty())
                continue;
            struct stat info {};
            ASSERT_EQ(stat(expected.c_str(), &info), 0) << d.variable << " " << c.name;
            EXPECT_EQ(info.st_mode & 0777, 0700u) << d.variable << " " << c.name;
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

// The screen saver writes nothing, so it makes no folders either: in a fresh
// home every directory is named, none is created. Its scratch folder goes
// into the runtime directory itself, or the temporary one.
TEST(StoragePaths, ReadOnlyRunNamesFoldersWithoutMakingThem) {
    ScratchDirectory dir;
    const std::string home = dir / "home", run = dir / "run";
    std::filesystem::create_directory(home);
    std::filesystem::create_directory(run);
    ScopedEnvironment homeVariable("HOME", home);
    ScopedEnvironment config("XDG_CONFIG_HOME", std::nullopt);
    ScopedEnvironment cache("XDG_CACHE_HOME", std::nullopt);
    ScopedEnvironment runtime("XDG_RUNTIME_DIR", run);
    readOnlyRun = true;
    EXPECT_EQ(FindStorageDirectory(), home + "/.config/vornarium/");
    EXPECT_EQ(FindCacheDirectory(), home + "/.cache/vornarium/");
    EXPECT_EQ(FindLockDirectory(), home + "/.config/vornarium/");
    readOnlyRun = false;
    EXPECT_TRUE(std::filesystem::is_empty(home));
    EXPECT_TRUE(std::filesystem::is_empty(run));

    ScopedEnvironment tmp("TMPDIR", dir / "tmp");
    std::filesystem::create_directory(dir / "tmp");
    EXPECT_EQ(FindSaverScratchBase(), run + "/");
    ScopedEnvironment noRuntime("XDG_RUNTIME_DIR", dir / "missing");
    EXPECT_EQ(FindSaverScratchBase(), dir / "tmp/");
    ScopedEnvironment noTmp("TMPDIR", std::nullopt);
    EXPECT_EQ(FindSaverScratchBase(), "/tmp/");
}

std::string lastMessage;
void RecordMessage(const std::string& text, const std::string& caption) {
    lastMessage += caption + ": " + text + "\n";
}

// The box comes once per run however often the directory is looked up (the
// settings poll does it five times a second); one line on standard error
// then says that the failure persists, and later ones stay quiet.
TEST(StoragePaths, MissingStorageShowsTheErrorOnceAndUsesTheCurrentDirectory) {
    ScratchDirectory dir;
    WriteWholeFile(dir / "file", "");
    ScopedEnvironment configHome("XDG_CONFIG_HOME", dir / "file/cfg");
    lastMessage.clear();
    storageErrorShown = false;
    SetMessageBoxHandler(RecordMessage);
    testing::internal::CaptureStderr();
    EXPECT_EQ(GetStorageDirectory(), "");
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(GetSettingsFilePath(), "VornaSet.ini");
    const std::string said = testing::internal::GetCapturedStderr();
    SetMessageBoxHandler(nullptr);
    EXPECT_EQ(lastMessage, "ERROR: Error Find TempPath.\n");
    EXPECT_EQ(said, "vornarium: the storage directory still cannot be made; the current folder is used\n");
}

// Only leftovers of the mkstemp/mkdtemp pattern that are more than a minute
// old go; a save or an extraction running now elsewhere keeps its files.
TEST(Leftovers, RemovesOnlyStaleTemporaryFilesAndFolders) {
    ScratchDirectory dir;
    const std::string base = dir.Path() + "/";
    const struct {
        const char* name;
        bool folder, old, removed;
    } cases[] = {
        {".VornaSet.ini.a1B2c3", false, true, true},    {".VornaSet.ini.d4E5f6", false, false, false},
        {".VornaSet.ini.toolong7", false, true, false}, {"VornaSet.ini", false, true, false},
        {".assets-Q1w2E3", true, true, true},           {".assets-R4t5Y6", true, false, false},
    };
    for (const auto& c : cases) {
        const std::string path = base + c.name;
        if (c.folder) {
            std::filesystem::create_directory(path);
            WriteWholeFile(path + "/fish0.bmp", "x");
        } else {
            WriteWholeFile(path, "x");
        }
        if (c.old) {
            const timespec times[2] = {{std::time(nullptr) - 120, 0}, {std::time(nullptr) - 120, 0}};
            utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW);
        }
    }
    RemoveStaleLeftovers(base, ".VornaSet.ini.");
    RemoveStaleLeftovers(base, ".assets-");
    for (const auto& c : cases)
        EXPECT_EQ(std::filesystem::exists(base + c.name), !c.removed) << c.name;
}

// Saver scratch folders: the one of a saver killed with kill -9 goes, with
// the picture its start-up left inside; the one of a saver that runs stays,
// also when it is old; a folder without a lock file goes only once it is a
// minute old; a symbolic link is never followed.
TEST(Leftovers, SweepsTheScratchFoldersOfSaversThatAreGone) {
    ScratchDirectory dir;
    const std::string base = dir.Path() + "/";
    // A saver in a child process: makes its folder, locks it, puts a
    // picture in it and waits; ready says the lock is held.
    auto startSaver = [&](const std::string& name) {
        int ready[2];
        EXPECT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        if (child == 0) {
            mkdir((base + name).c_str(), 0700);
            const int folder = open((base + name).c_str(), O_RDONLY | O_DIRECTORY);
            if (HoldSaverFolderLock(folder) < 0)
                _exit(1);
            mkdir((base + name + "/.assets-abcdef").c_str(), 0700);
            const int picture =
                open((base + name + "/.assets-abcdef/BackGround0.bmp").c_str(), O_CREAT | O_WRONLY, 0600);
            (void)!ftruncate(picture, 2 << 20);
            (void)!write(ready[1], "x", 1);
            for (;;)
                pause();
        }
        char byte = 0;
        EXPECT_EQ(read(ready[0], &byte, 1), 1);
        close(ready[0]);
        close(ready[1]);
        return child;
    };
    const pid_t killed = startSaver("vornarium-saver-Killed");
    const pid_t running = startSaver("vornarium-saver-Runnin");
    kill(killed, SIGKILL);
    waitpid(killed, nullptr, 0);
    mkdir((base + "vornarium-saver-Fresh1").c_str(), 0700); // no lock file yet, just made
    mkdir((base + "vornarium-saver-OldOne").c_str(), 0700); // no lock file, long ago
    const timespec longAgo[2] = {{1000000000, 0}, {1000000000, 0}};
    utimensat(AT_FDCWD, (base + "vornarium-saver-OldOne").c_str(), longAgo, 0);
    utimensat(AT_FDCWD, (base + "vornarium-saver-Runnin").c_str(), longAgo, 0);
    mkdir((base + "elsewhere").c_str(), 0700);
    WriteWholeFile(base + "elsewhere/keep", "x");
    ASSERT_EQ(symlink((base + "elsewhere").c_str(), (base + "vornarium-saver-Linked").c_str()), 0);

    RemoveStaleSaverFolders(base);
    EXPECT_FALSE(std::filesystem::exists(base + "vornarium-saver-Killed"));
    EXPECT_TRUE(std::filesystem::exists(base + "vornarium-saver-Runnin/.assets-abcdef/BackGround0.bmp"));
    EXPECT_TRUE(std::filesystem::exists(base + "vornarium-saver-Fresh1"));
    EXPECT_FALSE(std::filesystem::exists(base + "vornarium-saver-OldOne"));
    EXPECT_TRUE(std::filesystem::exists(base + "elsewhere/keep"));

    kill(running, SIGKILL);
    waitpid(running, nullptr, 0);
    RemoveStaleSaverFolders(base); // now that saver is gone too
    EXPECT_FALSE(std::filesystem::exists(base + "vornarium-saver-Runnin"));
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
