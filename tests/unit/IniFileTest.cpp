#include "platform/IniFile.h"

#include "TestFiles.h"

#include <climits>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct ReadCase {
    const char* name;
    std::string file;
    const char* section;
    const char* key;
    std::string expected;
};

TEST(IniFile, ReadsTheWayWindowsReads) {
    const std::string longValue(300, 'x');
    const ReadCase cases[] = {
        {"names ignore case", "[aquarium SETTINGS]\nfognongdu=7\n", "Aquarium Settings", "FOGNONGDU", "7"},
        {"blanks trimmed", "  [ Fish Number ]  \n\t Fish3 =  12 \t\n", "Fish Number", "Fish3", "12"},
        {"CRLF", "[A]\r\nk=v\r\n", "A", "k", "v"},
        {"no final newline", "[A]\nk=v", "A", "k", "v"},
        {"first of duplicate keys", "[A]\nk=1\nk=2\n", "A", "k", "1"},
        {"first of duplicate sections", "[A]\nx=1\n[A]\nk=2\n", "A", "k", ""},
        {"text before first section", "k=stray\n[A]\nk=v\n", "A", "k", "v"},
        {"only before first section", "k=stray\n[A]\n", "A", "k", ""},
        {"other section", "[B]\nk=v\n[A]\n", "A", "k", ""},
        {"comment", "[A]\n;k=v\n", "A", "k", ""},
        {"empty value", "[A]\nk=\n", "A", "k", ""},
        {"key without =", "[A]\nk\n", "A", "k", ""},
        {"value holding =", "[A]\nk=a=b\n", "A", "k", "a=b"},
        {"quotes dropped", "[A]\nk=\" x \"\n", "A", "k", " x "},
        {"text after header", "[A] ; note\nk=v\n", "A", "k", "v"},
        {"long value whole", "[A]\nk=" + longValue + "\n", "A", "k", longValue},
        {"NUL inside other lines", std::string("[A]\n\0\0=\0\nk=v\n", 13), "A", "k", "v"},
    };
    ScratchDirectory dir;
    for (const ReadCase& c : cases) {
        WriteWholeFile(dir / "t.ini", c.file);
        EXPECT_EQ(ReadProfileString(dir / "t.ini", c.section, c.key), c.expected) << c.name;
    }
    EXPECT_EQ(ReadProfileString(dir / "missing.ini", "A", "k"), "");
}

struct WriteCase {
    const char* name;
    std::optional<std::string> before; // nullopt: no file
    const char* section;
    const char* key;
    std::string after;
};

TEST(IniFile, WritesTheWayWindowsWrites) {
    const WriteCase cases[] = {
        {"replace keeps spelling and spacing", "[A]\nKey = old\nz=1\n", "a", "KEY", "[A]\nKey = v\nz=1\n"},
        {"append at end of section", "[A]\nx=1\n\n[B]\ny=2\n", "A", "k", "[A]\nx=1\nk=v\n\n[B]\ny=2\n"},
        {"append section", "[A]\nx=1\n", "B", "k", "[A]\nx=1\n[B]\nk=v\n"},
        {"create file", std::nullopt, "A", "k", "[A]\nk=v\n"},
        {"CRLF kept", "[A]\r\nx=1\r\n", "A", "k", "[A]\r\nx=1\r\nk=v\r\n"},
        {"CRLF replace", "[A]\r\nk=1\r\n", "A", "k", "[A]\r\nk=v\r\n"},
        {"no final newline", "[A]\nx=1", "A", "k", "[A]\nx=1\nk=v\n"},
        {"no final newline, new section", "[A]\nx=1", "B", "k", "[A]\nx=1\n[B]\nk=v\n"},
        {"header without newline", "[A]", "A", "k", "[A]\nk=v\n"},
        {"first duplicate replaced", "[A]\nk=1\nk=2\n", "A", "k", "[A]\nk=v\nk=2\n"},
        {"first duplicate section", "[A]\nx=1\n[A]\ny=2\n", "A", "k", "[A]\nx=1\nk=v\n[A]\ny=2\n"},
        {"text before first section kept", "; head\nk=stray\n[A]\n", "A", "k", "; head\nk=stray\n[A]\nk=v\n"},
        {"comment after last key stays after", "[A]\nx=1\n; note\n[B]\n", "A", "k",
         "[A]\nx=1\nk=v\n; note\n[B]\n"},
        {"key without =", "[A]\nk  \nz=1\n", "A", "k", "[A]\nk=v\nz=1\n"},
        {"same value changes nothing", "[A]\nk = v \n", "A", "k", "[A]\nk = v\n"},
    };
    ScratchDirectory dir;
    for (const WriteCase& c : cases) {
        const std::string path = dir / "t.ini";
        std::remove(path.c_str());
        if (c.before)
            WriteWholeFile(path, *c.before);
        EXPECT_TRUE(WriteProfileString(path, c.section, c.key, "v")) << c.name;
        EXPECT_EQ(ReadWholeFile(path).value_or("<none>"), c.after) << c.name;
        EXPECT_EQ(ReadProfileString(path, c.section, c.key), "v") << c.name;
    }
}

TEST(IniFile, RefusesWhatWouldBreakTheLineStructure) {
    struct Refused {
        const char* section;
        const char* key;
        const char* value;
    };
    const Refused cases[] = {
        {"A", "k", "line\nbreak"}, {"A", "k", "cr\r"}, {"A", "k=x", "v"}, {"A", "[k", "v"},
        {"A", ";k", "v"},          {"A", " ", "v"},    {"A]", "k", "v"},  {"A\n", "k", "v"},
    };
    ScratchDirectory dir;
    const std::string path = dir / "t.ini";
    WriteWholeFile(path, "[A]\nk=1\n");
    for (const Refused& c : cases) {
        EXPECT_FALSE(WriteProfileString(path, c.section, c.key, c.value)) << c.key << " " << c.value;
        EXPECT_EQ(ReadWholeFile(path), "[A]\nk=1\n");
    }
}

TEST(IniFile, SaveWithoutChangeLeavesTheFileAlone) {
    ScratchDirectory dir;
    const std::string path = dir / "t.ini";
    WriteWholeFile(path, "[A]\nk=v\n");
    struct stat before {};
    ASSERT_EQ(stat(path.c_str(), &before), 0);
    EXPECT_TRUE(WriteProfileString(path, "A", "k", "v"));
    struct stat after {};
    ASSERT_EQ(stat(path.c_str(), &after), 0);
    EXPECT_EQ(before.st_ino, after.st_ino);
}

// The screen-saver mode's switch: changes stay in memory, nothing reaches
// the disk, neither a new file nor a changed one.
TEST(IniFile, WritesNothingWhileWritesAreDisabled) {
    ScratchDirectory dir;
    const std::string existing = dir / "old.ini";
    const std::string absent = dir / "new.ini";
    WriteWholeFile(existing, "[A]\nk=v\n");
    profileWritesDisabled = true;
    IniFile file(existing);
    EXPECT_TRUE(file.Set("A", "k", "changed"));
    EXPECT_TRUE(file.Save());
    EXPECT_EQ(file.Get("A", "k"), "changed");
    EXPECT_TRUE(WriteProfileString(absent, "A", "k", "v"));
    profileWritesDisabled = false;
    EXPECT_EQ(ReadWholeFile(existing), "[A]\nk=v\n");
    EXPECT_FALSE(std::filesystem::exists(absent));
}

TEST(IniFile, NeverOverwritesAFileItCouldNotRead) {
    ScratchDirectory dir;
    const std::string path = dir / "t.ini";
    std::filesystem::create_directory(path); // reads fail with EISDIR, even for root
    IniFile file(path);
    EXPECT_TRUE(file.Set("A", "k", "v"));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(file.Save());
    EXPECT_NE(testing::internal::GetCapturedStderr().find(path), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_directory(path));
}

TEST(IniFile, KeepsTheFileModeAndFollowsSymlinks) {
    ScratchDirectory dir;
    const std::string target = dir / "real.ini";
    const std::string link = dir / "link.ini";
    WriteWholeFile(target, "[A]\nk=1\n");
    chmod(target.c_str(), 0640);
    std::filesystem::create_symlink(target, link);
    EXPECT_TRUE(WriteProfileString(link, "A", "k", "2"));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReadWholeFile(target), "[A]\nk=2\n");
    struct stat info {};
    ASSERT_EQ(stat(target.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

// A writer killed at any moment leaves the old file or the new one, never
// a truncated or mixed file.
TEST(IniFile, KillDuringSaveLeavesOldOrNewFile) {
    ScratchDirectory dir;
    const std::string path = dir / "VornaSet.ini";
    const std::string a(1 << 20, 'a'), b(1 << 20, 'b');
    const std::string fileA = "[S]\nk=" + a + "\n", fileB = "[S]\nk=" + b + "\n";
    WriteWholeFile(path, fileA);
    for (int round = 0; round < 24; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            for (int i = 0;; ++i) {
                IniFile file(path);
                file.Set("S", "k", i % 2 ? a : b);
                file.Save();
            }
        }
        usleep(static_cast<useconds_t>(1000 + round * 1700));
        kill(writer, SIGKILL);
        int status = 0;
        waitpid(writer, &status, 0);
        const std::string now = ReadWholeFile(path).value_or("");
        EXPECT_TRUE(now == fileA || now == fileB) << "round " << round << ": " << now.size() << " bytes";
    }
}

TEST(IniFile, TextToIntFollowsAtoi) {
    const std::pair<const char*, int> cases[] = {
        {"", 0},
        {"12", 12},
        {"  -7", -7},
        {"+3", 3},
        {"12abc", 12},
        {"32767.5", 32767},
        {"345.6", 345},
        {"abc", 0},
        {"- 5", 0},
        {"\t\n 9", 9},
        {"2147483647", INT_MAX},
        {"2147483648", INT_MAX},
        {"99999999999999999999", INT_MAX},
        {"-2147483648", INT_MIN},
        {"-99999999999", INT_MIN},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(ProfileTextToInt(text), value) << '"' << text << '"';
}

} // namespace
