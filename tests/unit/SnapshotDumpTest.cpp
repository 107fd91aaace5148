// Whole-program runs of vornarium-snapshot against a fixed settings file:
// the state dump has its records in order, a run repeats exactly, and the
// dumps after start-up and after 600 frames match the recorded ones in
// tests/data (recorded by tests/data/record-dumps.sh).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Starts a separate program once per run and compares the text it dumps, line by line. Each test
// makes a Storage, whose directory serves both as the child's configuration home and as the place
// for its dump. RunDump starts the child, waits for it and returns the dump as one string, which
// Lines then splits for the checks. A failed run comes back as a short message in place of the
// dump, so it surfaces as a mismatch in the caller.
extern char** environ;

namespace fs = std::filesystem;

namespace {
const fs::path kData = VORNARIUM_TEST_DATA;

// The tool is built beside the test program.
fs::path SnapshotTool() {
    return fs::read_symlink("/proc/self/exe").parent_path() / "vornarium-snapshot";
}

// A storage directory holding the fixed settings file.
class Storage {
public:
    Storage() {
        // mkdtemp overwrites the six X characters in place, so the pattern has to be a writable
        // string.
        std::string pattern = (fs::temp_directory_path() / "vornarium-dump-XXXXXX").string();
        root_ = mkdtemp(pattern.data());
        fs::create_directories(root_ / "vornarium");
        fs::copy_file(kData / "dump-settings.ini", root_ / "vornarium" / "VornaSet.ini");
    }
    ~Storage() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    const fs::path& root() const { return root_; }

private:
    fs::path root_;
};

// Runs the tool with its storage in storage and returns the dump after frames.
std::string RunDump(const Storage& storage, int frames) {
    const fs::path out = storage.root() / ("dump-" + std::to_string(frames) + ".txt");
    const std::string tool = SnapshotTool().string(), count = std::to_string(frames), dump = out.string();
    std::vector<std::string> env = {"XDG_CONFIG_HOME=" + storage.root().string()};
    // The inherited XDG_CONFIG_HOME is dropped so the child sees just the one set above. The "="
    // in the prefix keeps variables whose names merely begin the same way.
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind("XDG_CONFIG_HOME=", 0) != 0)
            env.push_back(*e);
    // These pointers refer into the strings of env, so they are collected only once env has
    // stopped growing; a reallocation would invalidate them.
    std::vector<char*> envp;
    for (std::string& s : env)
        envp.push_back(s.data());
    envp.push_back(nullptr);
    const char* argv[] = {tool.c_str(), "--frames", count.c_str(), "--width",    "160",
                          "--height",   "120",      "--dump",      dump.c_str(), nullptr};
    pid_t pid;
    if (posix_spawn(&pid, tool.c_str(), nullptr, nullptr, const_cast<char**>(argv), envp.data()) != 0)
        return "cannot start " + tool;
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "the tool failed";
    std::ifstream in(out);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

class SnapshotDump : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(SnapshotTool()))
            GTEST_SKIP() << SnapshotTool() << " is not built";
    }
};
} // namespace

TEST_F(SnapshotDump, WritesOneRecordPerLineInOrder) {
    Storage storage;
    const std::vector<std::string> lines = Lines(RunDump(storage, 0));
    // 63 = generator, counts and emitter (3) + 50 fish + 10 flakes. The assertion stops the test
    // before a shorter dump is indexed out of range.
    ASSERT_EQ(lines.size(), 63u) << (lines.empty() ? "" : lines[0]);
    EXPECT_EQ(lines[0].rfind("generator ", 0), 0u);
    EXPECT_EQ(lines[1], "counts 5 5 5 5 5 3 3 3 3 3 2 2 2 2 2");
    EXPECT_EQ(lines[2].rfind("emitter ", 0), 0u);
    for (int i = 0; i < 50; ++i) {
        std::istringstream fields(lines[3 + i]);
        std::string name, field;
        int slot = -1, count = 0;
        fields >> name >> slot;
        while (fields >> field)
            ++count;
        EXPECT_EQ(name, "fish");
        EXPECT_EQ(slot, i);
        EXPECT_EQ(count, 11) << lines[3 + i];
    }
    EXPECT_EQ(lines[53], "flake 0 0 1.0000 0.0000 0.0000 0.0000");
    EXPECT_EQ(lines[62].rfind("flake 9 ", 0), 0u);
}

// Nothing outside the generator and the settings file decides a run.
TEST_F(SnapshotDump, RepeatsARunExactly) {
    Storage first, second;
    const std::string a = RunDump(first, 120), b = RunDump(second, 120);
    // Two runs that fail alike return equal messages, so the line count is checked as well as
    // equality.
    EXPECT_EQ(Lines(a).size(), 63u) << a;
    EXPECT_EQ(a, b);
}

TEST_F(SnapshotDump, MatchesTheRecordedRuns) {
    for (int frames : {0, 600}) {
        const fs::path golden = kData / ("dump-" + std::to_string(frames) + ".txt");
        ASSERT_TRUE(fs::exists(golden))
            << golden << " is missing: tests/data/record-dumps.sh BUILD_DIR records it";
        Storage storage;
        const std::vector<std::string> actual = Lines(RunDump(storage, frames));
        std::ifstream in(golden);
        std::stringstream expected;
        expected << in.rdbuf();
        const std::vector<std::string> want = Lines(expected.str());
        for (size_t i = 0; i < std::max(actual.size(), want.size()); ++i) {
            const std::string got = i < actual.size() ? actual[i] : "(missing)";
            const std::string wanted = i < want.size() ? want[i] : "(missing)";
            ASSERT_EQ(got, wanted) << "first difference after " << frames << " frames, line " << i + 1;
        }
    }
}
