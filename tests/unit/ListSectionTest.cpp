// The numbered list sections of the music playlist and the background
// pictures: one table of entries and one of damaged files, run over both
// sections. Every entry that is accepted comes back byte for byte after a
// save and a fresh read of the file.
#include "settings/ListSection.h"

#include "platform/IniFile.h"
#include "tests/unit/TestFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const ListSectionKeys kBothSections[] = {kMusicListKeys, kPictureListKeys};

std::vector<std::string> SaveAndReadBack(const std::string& path, const ListSectionKeys& keys,
                                         const std::vector<std::string>& entries) {
    IniFile file(path);
    WriteListSection(file, keys, entries);
    EXPECT_TRUE(file.Save());
    return ReadListSection(IniFile(path), keys);
}

TEST(ListSection, EveryAcceptedNameSurvivesSaveAndLoadByteForByte) {
    const std::vector<std::string> names = {
        "/music/plain.mp3",
        " /music/blank at the start.mp3",
        "/music/blank at the end.mp3 ",
        "\t/music/tab at both ends\t",
        "\"/music/in double quotes.mp3\"",
        "'/music/in single quotes.mp3'",
        "\"/music/a quote at the start.mp3",
        "/music/a quote at the end.mp3'",
        "\" /music/quotes and blanks \"",
        "/music/caf\xE9.mp3",              // Latin-1: not UTF-8
        "/music/\xFF\xFE\x80 bytes.mp3",   // no encoding at all
        "/music/caf\xC3\xA9 in UTF-8.mp3", // UTF-8
        "/music/key=value;[section].mp3",  // the file's own characters
        "/music/a\rb.mp3",                 // a carriage return inside a name
        "\r/music/leading and trailing\r", // and at its ends
        "",                                // an empty entry stays an empty entry
        "/a\rb.mp3",
        "\r/lead.mp3",
        "/trail.mp3\r",
        "\r",                            // carriage returns, inside and at either end
        std::string(4000, 'x') + ".mp3", // longer than any fixed buffer
    };
    for (const ListSectionKeys& keys : kBothSections) {
        ScratchDirectory scratch;
        const std::string path = scratch / "VornaSet.ini";
        for (const std::string& name : names)
            ASSERT_TRUE(EntryFitsOnOneLine(name)) << name;
        EXPECT_EQ(SaveAndReadBack(path, keys, names), names) << keys.section;
        // A second save over the first changes nothing and keeps it whole.
        EXPECT_EQ(SaveAndReadBack(path, keys, names), names) << keys.section;
    }
}

TEST(ListSection, ANameWithALineFeedIsRefusedAndNeverCounted) {
    for (const ListSectionKeys& keys : kBothSections) {
        ScratchDirectory scratch;
        const std::string path = scratch / "VornaSet.ini";
        for (const char* name : {"/a\nb.mp3", "/a\r\nb.mp3", "\n"})
            EXPECT_FALSE(EntryFitsOnOneLine(name));
        // An earlier, longer list left MusicList1 / ImageList1 behind; the
        // refused name is not counted, so that stale key is not read back.
        EXPECT_EQ(SaveAndReadBack(path, keys, {"/old0", "/old1"}),
                  (std::vector<std::string>{"/old0", "/old1"}));
        EXPECT_EQ(SaveAndReadBack(path, keys, {"/new0", "/bad\nname"}), std::vector<std::string>{"/new0"})
            << keys.section;
    }
}

TEST(ListSection, DamagedCountsAndKeysReadNoMoreThanTheSectionHolds) {
    struct Case {
        const char* name;
        std::string body; // the section's lines; <P> is the entry prefix, <C> the count key
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"count as saved", "<C>=2\n<P>0=/a\n<P>1=/b\n", {"/a", "/b"}},
        {"huge count", "<C>=2000000000\n<P>0=/a\n<P>1=/b\n", {"/a", "/b", ""}},
        {"count beyond the int range", "<C>=99999999999999\n<P>0=/a\n", {"/a", ""}},
        {"negative count", "<C>=-5\n<P>0=/a\n", {}},
        {"count is text", "<C>=many\n<P>0=/a\n", {}},
        {"no count", "<P>0=/a\n", {}},
        {"a missing key reads empty", "<C>=3\n<P>0=/a\n<P>2=/c\nOther=1\n", {"/a", "", "/c"}},
        {"surplus keys are ignored", "<C>=1\n<P>0=/a\n<P>1=/b\n<P>7=/h\n", {"/a"}},
        {"keys in any order and case", "<P>1=/b\n<c>=2\n<p>0=/a\n", {"/a", "/b"}},
        {"the first of duplicate keys", "<C>=1\n<P>0=/first\n<P>0=/second\n", {"/first"}},
    };
    for (const ListSectionKeys& keys : kBothSections) {
        for (const Case& c : cases) {
            std::string body = c.body;
            auto replaceAll = [&body](const std::string& from, const std::string& to) {
                for (std::size_t at = body.find(from); at != std::string::npos;
                     at = body.find(from, at + to.size()))
                    body.replace(at, from.size(), to);
            };
            std::string lowerPrefix = keys.entryPrefix, lowerCount = keys.countKey;
            for (char& ch : lowerPrefix)
                ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            for (char& ch : lowerCount)
                ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            replaceAll("<P>", keys.entryPrefix);
            replaceAll("<C>", keys.countKey);
            replaceAll("<p>", lowerPrefix);
            replaceAll("<c>", lowerCount);
            ScratchDirectory scratch;
            const std::string path = scratch / "VornaSet.ini";
            WriteWholeFile(path, "[Other]\n" + std::string(keys.entryPrefix) + "5=/elsewhere\n[" +
                                     keys.section + "]\n" + body + "[After]\nx=1\n");
            EXPECT_EQ(ReadListSection(IniFile(path), keys), c.expected) << keys.section << ": " << c.name;
        }
    }
}

// A shorter list rewrites the count and its own keys and leaves the rest of
// the file, the other keys of the section and the older entries, alone.
TEST(ListSection, SaveRewritesOnlyTheCountAndTheEntries) {
    for (const ListSectionKeys& keys : kBothSections) {
        ScratchDirectory scratch;
        const std::string path = scratch / "VornaSet.ini";
        const std::string p = keys.entryPrefix, c = keys.countKey;
        WriteWholeFile(path, "; mine\r\n[" + std::string(keys.section) + "]\r\nFlag=1\r\n" + c + "=3\r\n" +
                                 p + "0=/a\r\n" + p + "1=/b\r\n" + p + "2=/c\r\n[Next]\r\nx=1\r\n");
        IniFile file(path);
        WriteListSection(file, keys, {"/z", " /y "});
        ASSERT_TRUE(file.Save());
        EXPECT_EQ(ReadWholeFile(path), "; mine\r\n[" + std::string(keys.section) + "]\r\nFlag=1\r\n" + c +
                                           "=2\r\n" + p + "0=/z\r\n" + p + "1=\" /y \"\r\n" + p +
                                           "2=/c\r\n[Next]\r\nx=1\r\n");
    }
}

} // namespace
