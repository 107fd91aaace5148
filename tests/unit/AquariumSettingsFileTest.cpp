/*
 * Reads and writes the aquarium section of an INI file through a settings block and checks how
 * texts become numbers. Reading is lenient: a missing or unreadable value becomes zero instead of
 * an error. Writing puts the block into an IniFile in memory, and nothing reaches the disk until
 * Save is called.
 */
#include "settings/AquariumSettingsFile.h"
#include "platform/IniFile.h"

#include "TestFiles.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

TEST(AquariumSettingsFile, ReadsMissingKeysAsZeroAndPhasesAsFractions) {
    ScratchDirectory directory;
    const std::string path = directory / "VornaSet.ini";
    // Numbers are read up to the first character that does not fit: "12abc" gives 12 and "  -2.5x"
    // gives -2.5. An empty value reads the same as an absent key.
    WriteWholeFile(path, "[Aquarium Settings]\nFOGNONGDU=7\nLIGHTQIANGDU=\nLOCKFORE ROT=345.600006\n"
                         "LOCKBACK ROT=  -2.5x\nYINLIANG=12abc\n");
    const AquariumSettingsBlock values = ReadAquariumSection(IniFile(path));
    EXPECT_EQ(values.FOGNONGDU, 7);
    EXPECT_EQ(values.LIGHTQIANGDU, 0);
    EXPECT_EQ(values.FRONT_AUTOJIANBIAN, 0);
    EXPECT_EQ(values.CHECK_VIEWS, 0);
    EXPECT_EQ(values.YINLIANG, 12);
    EXPECT_FLOAT_EQ(values.LOCKFORE_ROT, 345.600006f);
    EXPECT_FLOAT_EQ(values.LOCKBACK_ROT, -2.5f);
}

// Phases are written with six decimals. The float nearest to 9999.8 is 9999.7998046875, hence
// "9999.799805", and reading that text gives the same float back.
TEST(AquariumSettingsFile, PhaseTexts) {
    const struct {
        float phase;
        const char* text;
    } cases[] = {{0.0f, "0.000000"},
                 {12.5f, "12.500000"},
                 {0.2f, "0.200000"},
                 {-3.25f, "-3.250000"},
                 {9999.8f, "9999.799805"}};
    for (const auto& c : cases) {
        EXPECT_EQ(PhaseText(c.phase), c.text);
        EXPECT_FLOAT_EQ(PhaseFromText(c.text), c.phase);
    }
    EXPECT_EQ(PhaseFromText(""), 0.0f);
    EXPECT_EQ(PhaseFromText("abc"), 0.0f);
    EXPECT_EQ(PhaseFromText(" +4"), 4.0f);
    // "inf" is refused, so a phase read from this text stays finite.
    EXPECT_EQ(PhaseFromText("inf"), 0.0f);
}

// One save of the whole section replaces the file once; saving the same
// values again leaves the file alone (same inode, no rename).
TEST(AquariumSettingsFile, SavingUnchangedValuesDoesNotTouchTheFile) {
    ScratchDirectory directory;
    const std::string path = directory / "VornaSet.ini";
    WriteWholeFile(path, "[Fish Number]\nFish0=3\n");
    auto inode = [&] {
        struct stat st {};
        stat(path.c_str(), &st);
        return st.st_ino;
    };
    // The braces zero every field, so those not set below are compared and saved as zeros.
    AquariumSettingsBlock values{};
    values.FOGNONGDU = 12;
    values.LOCKFORE_ROT = 1.5f;

    const ino_t original = inode();
    IniFile first(path);
    WriteAquariumSection(first, values);
    ASSERT_TRUE(first.Save());
    const ino_t saved = inode();
    EXPECT_NE(saved, original);

    // Loads what the first save wrote. Save still reports success when there is nothing to write.
    IniFile second(path);
    WriteAquariumSection(second, values);
    ASSERT_TRUE(second.Save());
    EXPECT_EQ(inode(), saved);
    EXPECT_EQ(ReadAquariumSection(IniFile(path)).FOGNONGDU, 12);
    // Writing one section leaves the others in the file as they were.
    EXPECT_EQ(IniFile(path).Get("Fish Number", "Fish0"), "3");
}

} // namespace
