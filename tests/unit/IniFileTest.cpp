/*
 * Checks how ini text is looked up, edited and saved, and what a save may do to the file on disk.
 * The first tests run tables of small files through ReadProfileString and WriteProfileString and
 * compare whole contents, so a stray change to a neighbouring line fails too. The later ones use
 * IniFile directly, where Set changes the copy in memory and Save alone reaches the disk, and look
 * at inode, mode, owner and error output. Each test works in a scratch directory of its own, but
 * readOnlyRun, the alarm and the captured stderr belong to the whole process and have to be put
 * back before a test ends.
 */
#include "platform/IniFile.h"
#include "platform/ReadOnlyRun.h"

#include "TestFiles.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct ReadCase {
    const char* name;
    // A std::string because one case holds NUL bytes: built from a plain literal it would end
    // after the first 4 of its 13 bytes.
    std::string file;
    const char* section;
    const char* key;
    std::string expected;
};

TEST(IniFile, ReadsTheWayWindowsReads) {
    const std::string longValue(300, 'x');
    // An empty result stands for a missing key, a key without = and an empty value alike. The
    // search ends with the first section of the name, so a k that stands only in a second [A] is
    // not found. Blanks around a value are trimmed, but those inside quotes stay.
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
    // A file that does not exist reads like one without the key.
    EXPECT_EQ(ReadProfileString(dir / "missing.ini", "A", "k"), "");
}

// The value written is "v" in each case; after is the complete file expected, line endings
// included.
struct WriteCase {
    const char* name;
    std::optional<std::string> before; // nullopt: no file
    const char* section;
    const char* key;
    std::string after;
};

TEST(IniFile, WritesTheWayWindowsWrites) {
    // A new key goes right after the last key of its section, ahead of blank lines and comments
    // that follow, and takes the line ending the file uses. Replacing keeps the text up to the
    // value, so "Key = old" becomes "Key = v", while a bare "k  " becomes "k=v". The last case
    // shows that a blank after the value is dropped even when the value stays the same.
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
        // The cases share one path, so the file of the case before has to go, or the case without
        // a file would find it.
        std::remove(path.c_str());
        if (c.before)
            WriteWholeFile(path, *c.before);
        EXPECT_TRUE(WriteProfileString(path, c.section, c.key, "v")) << c.name;
        // The substitute text turns a file that was not created into a readable mismatch.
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
    // Each of these would read back as something else. Key "k=x" with value "v" would give the
    // line "k=x=v", which is key k with value "x=v"; "[k" would look like a header, ";k" like a
    // comment, and "A]" would close its header early.
    const Refused cases[] = {
        {"A", "k", "line\nbreak"}, {"A", "k", "cr\r"}, {"A", "k=x", "v"}, {"A", "[k", "v"},
        {"A", ";k", "v"},          {"A", " ", "v"},    {"A]", "k", "v"},  {"A\n", "k", "v"},
    };
    ScratchDirectory dir;
    const std::string path = dir / "t.ini";
    WriteWholeFile(path, "[A]\nk=1\n");
    for (const Refused& c : cases) {
        EXPECT_FALSE(WriteProfileString(path, c.section, c.key, c.value)) << c.key << " " << c.value;
        // Checked after every case, since the file is written only once, before the loop.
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
    // A save that put a new file in place of the old one would show as another inode number.
    EXPECT_EQ(before.st_ino, after.st_ino);
}

// The screen-saver mode's switch: changes stay in memory, nothing reaches
// the disk, neither a new file nor a changed one.
TEST(IniFile, WritesNothingWhileWritesAreDisabled) {
    ScratchDirectory dir;
    const std::string existing = dir / "old.ini";
    const std::string absent = dir / "new.ini";
    WriteWholeFile(existing, "[A]\nk=v\n");
    // Has to be off again before the test ends, or later tests in this process would save nothing.
    // The checks in between are EXPECTs, which carry on after a failure and so reach the line that
    // clears it.
    readOnlyRun = true;
    IniFile file(existing);
    // Set and Save still report success, so a caller need not know about the switch, and Get
    // returns the value held in memory.
    EXPECT_TRUE(file.Set("A", "k", "changed"));
    EXPECT_TRUE(file.Save());
    EXPECT_EQ(file.Get("A", "k"), "changed");
    EXPECT_TRUE(WriteProfileString(absent, "A", "k", "v"));
    readOnlyRun = false;
    EXPECT_EQ(ReadWholeFile(existing), "[A]\nk=v\n");
    EXPECT_FALSE(std::filesystem::exists(absent));
}

TEST(IniFile, NeverOverwritesAFileItCouldNotRead) {
    ScratchDirectory dir;
    const std::string path = dir / "t.ini";
    std::filesystem::create_directory(path); // reads fail with EISDIR, even for root
    // Capturing starts before the constructor so that output from reading and from saving is
    // compared together: the whole run may print this one line only.
    testing::internal::CaptureStderr();
    IniFile file(path);
    EXPECT_TRUE(file.Set("A", "k", "v"));
    EXPECT_FALSE(file.Save());
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "vornarium: cannot read " + path + ": not a regular file; it is left as it is\n");
    EXPECT_TRUE(std::filesystem::is_directory(path));
}

// Whatever stands at the path that is not a regular file of sane size is
// neither waited on, nor read without end, nor replaced by a save.
TEST(IniFile, ReadsOnlyARegularFileAndReplacesNothingElse) {
    alarm(60); // a read that blocks on the FIFO ends the test instead of hanging it
    ScratchDirectory dir;
    std::string path; // a name per case: each failure is reported once per run and path
    // The lambdas hold path by reference and use it when called, so the loop has to set it before
    // make. A false result means that this system or user cannot create such a file.
    const struct {
        const char* name;
        std::function<bool()> make;
    } cases[] = {
        {"FIFO", [&] { return mkfifo(path.c_str(), 0600) == 0; }},
        {"link to /dev/zero", [&] { return symlink("/dev/zero", path.c_str()) == 0; }},
        {"link to a device node",
         [&] {
             // A node of the test's own (a second /dev/null), so that a faulty
             // save cannot harm the system's.
             return mknod((dir / "node").c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0 &&
                    symlink((dir / "node").c_str(), path.c_str()) == 0;
         }},
        {"link that leads nowhere", [&] { return symlink((dir / "nowhere").c_str(), path.c_str()) == 0; }},
        {"17 MiB file",
         [&] {
             WriteWholeFile(path, "[A]\n");
             // Extends the 4 bytes to 17 * 1048576 = 17825792 without writing the data out.
             return truncate(path.c_str(), 17 << 20) == 0;
         }},
    };
    for (const auto& c : cases) {
        path = dir / ("VornaSet" + std::to_string(&c - cases) + ".ini");
        if (!c.make()) {
            std::printf("skipped \"%s\": cannot make it here (%s); mknod needs root\n", c.name,
                        std::strerror(errno));
            // Goes on with the next case; GTEST_SKIP would leave the whole test and drop the
            // remaining ones.
            continue;
        }
        struct stat before {
        }, targetBefore{};
        // lstat describes the link itself and stat what it leads to, so a replaced link and a
        // changed target both show. Where the link leads nowhere stat fails, and the target
        // records stay zeroed before and after; a target created by the save would make them
        // differ.
        lstat(path.c_str(), &before);
        stat(path.c_str(), &targetBefore);
        testing::internal::CaptureStderr();
        IniFile file(path);
        EXPECT_EQ(file.Get("A", "k"), "") << c.name;
        EXPECT_TRUE(file.Set("A", "k", "v")) << c.name;
        EXPECT_FALSE(file.Save()) << c.name;
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(said.starts_with("vornarium: cannot ") && said.find(path + ": ") != std::string::npos)
            << c.name << ": " << said;
        // Reading and the refused save together give one line, not one each.
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << c.name << ": " << said;
        struct stat after {
        }, targetAfter{};
        lstat(path.c_str(), &after);
        stat(path.c_str(), &targetAfter);
        EXPECT_EQ(after.st_ino, before.st_ino) << c.name;
        EXPECT_EQ(targetAfter.st_ino, targetBefore.st_ino) << c.name;
        EXPECT_EQ(targetAfter.st_mode, targetBefore.st_mode) << c.name;
        EXPECT_EQ(targetAfter.st_size, targetBefore.st_size) << c.name;
        // Removes a link itself and not its target, so /dev/zero stays.
        std::filesystem::remove_all(path);
        std::filesystem::remove(dir / "node");
    }
    alarm(0);
}

// Editors on other systems start a file with a UTF-8 byte-order mark: it
// must not hide the first section, and it stays where it was.
TEST(IniFile, SkipsAByteOrderMarkAndKeepsIt) {
    ScratchDirectory dir;
    const std::string path = dir / "t.ini";
    WriteWholeFile(path, "\xEF\xBB\xBF[Aquarium Settings]\r\nFOGNONGDU=7\r\n");
    IniFile file(path);
    EXPECT_EQ(file.Get("Aquarium Settings", "FOGNONGDU"), "7");
    EXPECT_TRUE(file.Set("Aquarium Settings", "QIPAONUM", "5"));
    EXPECT_TRUE(file.Save());
    // The mark is still in front, and the added key ends in CR LF like the lines before it.
    EXPECT_EQ(ReadWholeFile(path), "\xEF\xBB\xBF[Aquarium Settings]\r\nFOGNONGDU=7\r\nQIPAONUM=5\r\n");
}

// A run as root over a user's file leaves it the user's.
TEST(IniFile, ASaveKeepsTheOwnerAndTheGroup) {
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can give a file to another user";
    ScratchDirectory dir;
    const std::string path = dir / "t.ini";
    WriteWholeFile(path, "[A]\nk=1\n");
    // Owner and group get different numbers so that a mix-up of the two would be noticed.
    ASSERT_EQ(chown(path.c_str(), 65534, 65533), 0);
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
    EXPECT_TRUE(WriteProfileString(path, "A", "k", "2"));
    struct stat info {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(ReadWholeFile(path), "[A]\nk=2\n");
    EXPECT_EQ(info.st_uid, 65534u);
    EXPECT_EQ(info.st_gid, 65533u);
    // The wide mask also covers the set-user-ID, set-group-ID and sticky bits, which must stay
    // clear.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST(IniFile, KeepsTheFileModeAndFollowsSymlinks) {
    ScratchDirectory dir;
    const std::string target = dir / "real.ini";
    const std::string link = dir / "link.ini";
    WriteWholeFile(target, "[A]\nk=1\n");
    chmod(target.c_str(), 0640);
    std::filesystem::create_symlink(target, link);
    EXPECT_TRUE(WriteProfileString(link, "A", "k", "2"));
    // A save that replaced the path it was given would leave a regular file here and the target
    // unchanged.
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
    // A megabyte per value makes each save long enough for a kill to land in the middle of it.
    const std::string a(1 << 20, 'a'), b(1 << 20, 'b');
    const std::string fileA = "[S]\nk=" + a + "\n", fileB = "[S]\nk=" + b + "\n";
    WriteWholeFile(path, fileA);
    for (int round = 0; round < 24; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            // The child never leaves this loop by itself, so it cannot run on into the rest of the
            // test program.
            for (int i = 0;; ++i) {
                IniFile file(path);
                // The values alternate because saving an unchanged value leaves the file alone,
                // and then there would be no write to interrupt.
                file.Set("S", "k", i % 2 ? a : b);
                file.Save();
            }
        }
        // The delay grows from 1 ms in round 0 to 1000 + 23 * 1700 = 40100 microseconds in the
        // last, so the kills fall at different points of a save.
        usleep(static_cast<useconds_t>(1000 + round * 1700));
        kill(writer, SIGKILL);
        int status = 0;
        // Waits until the writer is really gone, so nothing changes the file while it is read.
        waitpid(writer, &status, 0);
        // A missing file becomes an empty text, which matches neither version and fails the round.
        const std::string now = ReadWholeFile(path).value_or("");
        EXPECT_TRUE(now == fileA || now == fileB) << "round " << round << ": " << now.size() << " bytes";
    }
}

TEST(IniFile, TextToIntFollowsAtoi) {
    // Leading white space and one sign are accepted, and reading stops at the first character that
    // is not a digit, so "345.6" gives 345 without rounding and "- 5" gives 0. Numbers outside the
    // range of int stop at its ends, a case for which the C standard promises nothing with atoi.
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
