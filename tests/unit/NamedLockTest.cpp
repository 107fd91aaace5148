#include "platform/NamedLock.h"

#include "TestFiles.h"

#include <csignal>
#include <gtest/gtest.h>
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
    const pid_t holder = HoldInChild("TarnelScr");
    ASSERT_GT(holder, 0);
    EXPECT_EQ(AcquireNamedLock("TarnelScr"), NamedLockResult::HeldElsewhere);
    EXPECT_EQ(AcquireNamedLock("VornaFishScr"), NamedLockResult::Acquired);
    EXPECT_TRUE(std::filesystem::exists(dir / "vornarium/TarnelScr.lock"));

    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    EXPECT_EQ(AcquireNamedLock("TarnelScr"), NamedLockResult::Acquired);
}

TEST(NamedLock, UnavailableWithoutADirectory) {
    ScratchDirectory dir;
    WriteWholeFile(dir / "file", "");
    ScopedEnvironment runtime("XDG_RUNTIME_DIR", dir / "file");
    ScopedEnvironment configHome("XDG_CONFIG_HOME", dir / "file");
    EXPECT_EQ(AcquireNamedLock("TarnelScr"), NamedLockResult::Unavailable);
}

} // namespace
