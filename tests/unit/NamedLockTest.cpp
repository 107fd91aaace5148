#include "platform/NamedLock.h"

#include "TestFiles.h"

#include <csignal>
#include <gtest/gtest.h>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Runs a child process that takes the named lock and holds it until killed.
pid_t HoldInChild(const std::string& name) {
    int ready[2];
    if (pipe(ready) != 0)
        return -1;
    const pid_t child = fork();
    if (child == 0) {
        const char result = AcquireNamedLock(name) == NamedLockResult::Acquired ? 'y' : 'n';
        (void)!write(ready[1], &result, 1);
        pause();
        _exit(0);
    }
    char result = 'n';
    (void)!read(ready[0], &result, 1);
    close(ready[0]);
    close(ready[1]);
    return result == 'y' ? child : -1;
}

// A lock another process holds is refused; once that process is gone,
// however it ended, the name is free again.
TEST(NamedLock, HeldUntilTheHolderEnds) {
    ScratchDirectory dir;
    ScopedEnvironment runtime("XDG_RUNTIME_DIR", dir.Path());
    ScopedEnvironment configHome("XDG_CONFIG_HOME", dir / "cfg");
    const pid_t holder = HoldInChild("TarnelScr");
    ASSERT_GT(holder, 0);
    EXPECT_EQ(AcquireNamedLock("TarnelScr"), NamedLockResult::HeldElsewhere);
    EXPECT_EQ(AcquireNamedLock("VornaFishScr"), NamedLockResult::Acquired);
    EXPECT_TRUE(std::filesystem::exists(dir / "vornarium/TarnelScr.lock"));

    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    EXPECT_EQ(AcquireNamedLock("TarnelScr"), NamedLockResult::Acquired);
}

// Copies that share one settings file see each other whatever their runtime
// directory: a holder started with XDG_RUNTIME_DIR keeps out a copy started
// without it or with another one.
TEST(NamedLock, SeenBesideTheSettingsFileWhateverTheRuntimeDirectory) {
    ScratchDirectory dir;
    ScopedEnvironment configHome("XDG_CONFIG_HOME", dir / "cfg");
    pid_t holder;
    {
        ScopedEnvironment runtime("XDG_RUNTIME_DIR", dir.Path());
        holder = HoldInChild("TarnelScr");
    }
    ASSERT_GT(holder, 0);
    for (const std::optional<std::string>& other :
         {std::optional<std::string>(), std::optional(dir / "cfg")}) {
        ScopedEnvironment runtime("XDG_RUNTIME_DIR", other);
        EXPECT_EQ(AcquireNamedLock("TarnelScr"), NamedLockResult::HeldElsewhere) << other.value_or("<unset>");
    }
    EXPECT_TRUE(std::filesystem::exists(dir / "cfg/vornarium/TarnelScr.lock"));
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
}

// A lock file that cannot be opened says why instead of letting a second
// copy run silently.
TEST(NamedLock, UnavailableSaysWhy) {
    ScratchDirectory dir;
    WriteWholeFile(dir / "file", "");
    ScopedEnvironment runtime("XDG_RUNTIME_DIR", dir / "file");
    ScopedEnvironment configHome("XDG_CONFIG_HOME", dir / "file");
    EXPECT_EQ(AcquireNamedLock("TarnelScr"), NamedLockResult::Unavailable);

    ScopedEnvironment usableConfig("XDG_CONFIG_HOME", dir / "cfg");
    std::filesystem::create_directories(dir /
                                        "cfg/vornarium/VornaFishScr.lock"); // cannot be opened for writing
    testing::internal::CaptureStderr();
    EXPECT_EQ(AcquireNamedLock("VornaFishScr"), NamedLockResult::Unavailable);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "vornarium: cannot take the lock " + dir / "cfg/vornarium/VornaFishScr.lock: Is a directory\n");
}

} // namespace
