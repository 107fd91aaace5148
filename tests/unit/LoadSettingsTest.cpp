/*
 * Checks the start-up load of the settings in both directions: what lands in the global block
 * AquariumSettings, and what the load writes back into the file. A typical test writes a settings
 * text into a scratch configuration folder, calls LoadAquariumSettings, then compares the block
 * and the file separately, because some corrections reach only one of them. The block, the camera
 * pair and the random generator are globals, so the fixture resets them before a test and the
 * loops reset them again before each further load. The last test covers the two functions that
 * apply new values to the block without a file.
 */
#include "platform/IniFile.h"
#include "platform/Random.h"
#include "settings/AquariumSettings.h"
#include "settings/SettingsTable.h"

#include "TestFiles.h"

#include <csignal>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <map>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// While alive, the calling thread does without the capabilities that let
// root write into a folder whose mode forbids it, so a test run as root (as
// CI runs) meets the same refusal as any other user. Capabilities belong to
// one thread: the rest of the process keeps them.
class WithoutFileOverrides {
public:
    // Only the effective sets are lowered. The permitted sets stay as they were, which is what
    // allows the destructor to raise the same capabilities again. For a user who has none of them
    // the masks clear bits that are already zero.
    WithoutFileOverrides() {
        ok_ = syscall(SYS_capget, &header_, saved_) == 0;
        if (!ok_)
            return;
        __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
        // Each capability is one bit in an array of 32-bit words: the quotient picks the word and
        // the remainder the bit. These three are numbers 1, 2 and 3, so all of them fall in word
        // 0, at bits 1 to 3.
        for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
            lowered[cap / 32].effective &= ~(1u << (cap % 32));
        ok_ = syscall(SYS_capset, &header_, lowered) == 0;
    }
    ~WithoutFileOverrides() {
        // If either call in the constructor failed, nothing was lowered and there is nothing to
        // put back.
        if (ok_)
            syscall(SYS_capset, &header_, saved_);
    }
    WithoutFileOverrides(const WithoutFileOverrides&) = delete;
    WithoutFileOverrides& operator=(const WithoutFileOverrides&) = delete;
    bool ok() const { return ok_; }

private:
    // Process id 0 means the calling thread. Version 3 of this interface passes 64 capability bits
    // as two structures, so the arrays handed to both system calls must have two elements.
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2] = {};
    bool ok_ = false;
};

// Every start-up runs with its own storage directory, a fresh block and the
// generator at its start state.
class LoadSettings : public testing::Test {
protected:
    void SetUp() override { ResetBlock(); }
    // Static and separate from SetUp so that a test running several loads can start each of them
    // from the same state.
    static void ResetBlock() {
        AquariumSettings = {};
        // The load is expected to store 0 here when no view is saved, so the start value must
        // differ from 0 to show that the pair was really set.
        CurrentViewLeftRight = CurrentViewNearFar = -1;
        // Missing fish counts are drawn at random; the expected numbers hold only if the generator
        // starts from the same state each time.
        ResetRand();
    }
    std::string SettingsPath() const { return config / "vornarium/VornaSet.ini"; }
    void WriteSettings(const std::string& text) {
        std::filesystem::create_directories(config / "vornarium");
        WriteWholeFile(SettingsPath(), text);
    }
    // A missing file reads as a text that no expected content equals, so a comparison fails with a
    // clear message.
    std::string ReadSettings() const { return ReadWholeFile(SettingsPath()).value_or("<none>"); }

    // The order of these two members matters: configHome takes its value from config, so config
    // must be constructed first. Destruction runs the other way round, and the directory outlives
    // the variable that points to it.
    ScratchDirectory config;
    ScopedEnvironment configHome{"XDG_CONFIG_HOME", config.Path()};
};

// The block's value for a key of either section, phases as their integer value.
std::int32_t BlockValue(const std::string& key) {
    // The kind number follows the four letters: "Fish12" gives index 12.
    if (key.rfind("Fish", 0) == 0)
        return AquariumSettings.Fish[std::stoi(key.substr(4))];
    for (const SettingEntry& entry : kAquariumSettingTable) {
        // An entry with a phaseField is read through that pointer, and the cast drops the fraction
        // towards zero, so -12.7 compares as -12. Otherwise intField is used.
        if (key == entry.key)
            return entry.phaseField ? static_cast<std::int32_t>(AquariumSettings.*entry.phaseField)
                                    : AquariumSettings.*entry.intField;
    }
    // A mistyped key in a test table fails here instead of passing wherever 0 happens to be
    // expected.
    ADD_FAILURE() << "no key " << key;
    return 0;
}

TEST_F(LoadSettings, FirstRunWritesEveryKeyInTableOrder) {
    LoadAquariumSettings();
    // With no file present, the text fixes the order of the keys as well as their defaults. The
    // fish numbers are the first fifteen draws after the reset, in kind order.
    EXPECT_EQ(ReadSettings(), "[Aquarium Settings]\n"
                              "Show Water=0\nShow Light=0\nShow Terra=1\n"
                              "FRONT GUDING=1\nFRONTCOLOR=16777215\nFRONT MANJIANBIAN=0\n"
                              "FRONT COLOR1=16777215\nFRONT COLOR2=16777215\nFRONT AUTOJIANBIAN=0\n"
                              "CHECK LOCKFORE=0\nLOCKFORE ROT=0\n"
                              "BACK GUDING=1\nBACKCOLOR=0\nBACK MANJIANBIAN=0\n"
                              "BACK COLOR1=65280\nBACK COLOR2=0\nBACK AUTOJIANBIAN=0\n"
                              "CHECK LOCKBACK=0\nLOCKBACK ROT=0\n"
                              "YINLIANG=32767.5\nQIPAONUM=100\nBACKGROUND=0\nFOGNONGDU=25\nLIGHTQIANGDU=0\n"
                              "CHECK VIEWS=1\nVIEWSLEFTRIGHT=0\nVIEWSNEARFAR=0\n"
                              "[Fish Number]\n"
                              "Fish0=1\nFish1=3\nFish2=2\nFish3=0\nFish4=1\nFish5=0\nFish6=2\nFish7=2\n"
                              "Fish8=2\nFish9=0\nFish10=1\nFish11=1\nFish12=1\nFish13=3\nFish14=1\n");
    const std::int32_t drawn[kKindCount] = {1, 3, 2, 0, 1, 0, 2, 2, 2, 0, 1, 1, 1, 3, 1};
    for (int kind = 0; kind < kKindCount; ++kind)
        EXPECT_EQ(AquariumSettings.Fish[kind], drawn[kind]);
    // The file keeps the default as 32767.5, while the block holds only its integer part.
    EXPECT_EQ(AquariumSettings.YINLIANG, 32767);
    EXPECT_EQ(AquariumSettings.FRONTCOLOR, 16777215);
    EXPECT_EQ(AquariumSettings.CHECK_VIEWS, 1);
    EXPECT_EQ(CurrentViewLeftRight, 0);
    EXPECT_EQ(CurrentViewNearFar, 0);
}

struct LoadCase {
    const char* name;
    std::string aquarium; // lines of section "Aquarium Settings"
    std::string fish;     // lines of section "Fish Number"
    // Both maps are partial: only the keys listed are compared, the block by number and the file
    // by its exact text.
    std::map<std::string, std::int32_t> block;
    std::map<std::string, std::string> fileAfter;
};

TEST_F(LoadSettings, AppliesTheStartupRules) {
    // Corrections differ in where they go. Fog 30 becomes 25 in block and file, but Fish3=75
    // becomes 50 in the block while the file keeps 75. In the last case Fish0 and Fish2 are stored
    // and use up no draw, so Fish1 gets the first draw, 1, and Fish3 the second, 3.
    const LoadCase cases[] = {
        {"forced keys",
         "Show Water=1\nShow Light=1\nShow Terra=0\nBACK GUDING=0\nBACKCOLOR=255\nBACK AUTOJIANBIAN=1\n",
         "",
         {{"Show Water", 0},
          {"Show Light", 0},
          {"Show Terra", 1},
          {"BACK GUDING", 1},
          {"BACKCOLOR", 0},
          {"BACK AUTOJIANBIAN", 0}},
         {{"Show Water", "0"},
          {"Show Light", "0"},
          {"Show Terra", "1"},
          {"BACK GUDING", "1"},
          {"BACKCOLOR", "0"},
          {"BACK AUTOJIANBIAN", "0"}}},
        {"fog and light above range",
         "FOGNONGDU=30\nLIGHTQIANGDU=101\n",
         "",
         {{"FOGNONGDU", 25}, {"LIGHTQIANGDU", 0}},
         {{"FOGNONGDU", "25"}, {"LIGHTQIANGDU", "0"}}},
        {"fog and light below range",
         "FOGNONGDU=-1\nLIGHTQIANGDU=-1\n",
         "",
         {{"FOGNONGDU", 25}, {"LIGHTQIANGDU", 0}},
         {{"FOGNONGDU", "25"}, {"LIGHTQIANGDU", "0"}}},
        {"fog and light at their bounds",
         "FOGNONGDU=0\nLIGHTQIANGDU=100\n",
         "",
         {{"FOGNONGDU", 0}, {"LIGHTQIANGDU", 100}},
         {{"FOGNONGDU", "0"}, {"LIGHTQIANGDU", "100"}}},
        {"fog beyond int", "FOGNONGDU=99999999999\n", "", {{"FOGNONGDU", 25}}, {{"FOGNONGDU", "25"}}},
        {"other keys unchecked",
         "QIPAONUM=-5\nVIEWSNEARFAR=9999\nBACKGROUND=7\n",
         "",
         {{"QIPAONUM", -5}, {"VIEWSNEARFAR", 9999}, {"BACKGROUND", 7}},
         {{"QIPAONUM", "-5"}, {"VIEWSNEARFAR", "9999"}, {"BACKGROUND", "7"}}},
        {"leading number",
         "QIPAONUM=12abc\nFRONTCOLOR=x\n",
         "",
         {{"QIPAONUM", 12}, {"FRONTCOLOR", 0}},
         {{"QIPAONUM", "12abc"}, {"FRONTCOLOR", "x"}}},
        {"empty value is missing",
         "YINLIANG=\nQIPAONUM=   \n",
         "",
         {{"YINLIANG", 32767}, {"QIPAONUM", 100}},
         {{"YINLIANG", "32767.5"}, {"QIPAONUM", "100"}}},
        {"integer part of phases",
         "LOCKFORE ROT=345.600006\nLOCKBACK ROT=-12.7\n",
         "",
         {{"LOCKFORE ROT", 345}, {"LOCKBACK ROT", -12}},
         {{"LOCKFORE ROT", "345.600006"}}},
        {"fish above 50 cut in the block only",
         "",
         "Fish3=75\nFish4=-2\nFish5=50\n",
         {{"Fish3", 50}, {"Fish4", -2}, {"Fish5", 50}},
         {{"Fish3", "75"}, {"Fish4", "-2"}}},
        {"fish draws only for missing keys, in kind order",
         "",
         "Fish0=5\nFish2=9\n",
         {{"Fish0", 5}, {"Fish1", 1}, {"Fish2", 9}, {"Fish3", 3}},
         {{"Fish1", "1"}, {"Fish3", "3"}}},
    };
    for (const LoadCase& c : cases) {
        // Without this the generator would carry on from the previous case and the drawn counts
        // would depend on the order of the table.
        ResetBlock();
        WriteSettings("[Aquarium Settings]\n" + c.aquarium + "[Fish Number]\n" + c.fish);
        LoadAquariumSettings();
        for (const auto& [key, value] : c.block)
            EXPECT_EQ(BlockValue(key), value) << c.name << ": " << key;
        for (const auto& [key, text] : c.fileAfter) {
            const char* section = key.rfind("Fish", 0) == 0 ? kFishSection : kAquariumSection;
            EXPECT_EQ(ReadProfileString(SettingsPath(), section, key), text) << c.name << ": " << key;
        }
    }
}

TEST_F(LoadSettings, SetsTheCameraPairFromTheStoredViews) {
    // Only one view is stored, so the other one of the pair must come from its default, 0.
    WriteSettings("[Aquarium Settings]\nVIEWSNEARFAR=1500\n");
    LoadAquariumSettings();
    EXPECT_EQ(CurrentViewLeftRight, 0);
    EXPECT_EQ(CurrentViewNearFar, 1500);
}

TEST_F(LoadSettings, ReadsCrlfFilesAndKeepsTheirLineBreaks) {
    // The last line has no line break on purpose: the keys added after Fish0 must still start on a
    // line of their own.
    WriteSettings("; kept\r\n[aquarium settings]\r\nfognongdu = 3\r\n[Fish Number]\r\nFish0=4");
    LoadAquariumSettings();
    EXPECT_EQ(AquariumSettings.FOGNONGDU, 3);
    EXPECT_EQ(AquariumSettings.Fish[0], 4);
    const std::string text = ReadSettings();
    // Missing keys join the existing section, found despite its different case, after the keys it
    // already has and with the file's own line breaks.
    EXPECT_EQ(text.rfind("; kept\r\n[aquarium settings]\r\nfognongdu = 3\r\nShow Water=0\r\n", 0), 0u);
    EXPECT_NE(text.find("Fish0=4\r\nFish1=1\r\n"), std::string::npos);
    EXPECT_EQ(text.find("\n\n"), std::string::npos);
}

// Garbage, huge lines and huge files are read by the same rules: the load
// finishes, the values come out right, and nothing before them is lost.
TEST_F(LoadSettings, SurvivesBadFiles) {
    std::string garbage(64 * 1024, '\0');
    // A fixed start value makes the same bytes on every run, so a failure can be repeated. The
    // state wraps at 32 bits and its top byte is used; the first one is 204.
    std::uint32_t state = 7;
    for (char& c : garbage) {
        state = state * 1103515245u + 12345u;
        c = static_cast<char>(state >> 24);
    }
    std::string hugeFile = "[Junk]\n";
    while (hugeFile.size() < 10 * 1024 * 1024)
        hugeFile += "junk key number " + std::to_string(hugeFile.size()) + " = some value text\n";
    const std::string longLine(1 << 20, 'q');
    const std::pair<const char*, std::string> files[] = {
        {"binary garbage", garbage + "\n[Aquarium Settings]\nFOGNONGDU=7\n"},
        {"very long lines", longLine + "\n[Aquarium Settings]\nQIPAONUM=" + std::string(100000, '7') + "\n" +
                                longLine + "=x\nFOGNONGDU=7\n"},
        {"10 MB", hugeFile + "[Aquarium Settings]\nFOGNONGDU=7\n"},
    };
    for (const auto& [name, text] : files) {
        ResetBlock();
        WriteSettings(text);
        LoadAquariumSettings();
        EXPECT_EQ(AquariumSettings.FOGNONGDU, 7) << name;
        EXPECT_EQ(AquariumSettings.Show_Terra, 1) << name;
        const std::string after = ReadSettings();
        // The offset of the section header marks the end of the junk; that many leading bytes must
        // come back unchanged.
        const std::size_t section = text.find("[Aquarium Settings]");
        EXPECT_EQ(after.compare(0, section, text, 0, section), 0) << name;
        // None of the inputs has a fish section, so finding its last key shows that the completed
        // file was written to the end.
        EXPECT_NE(after.find("Fish14="), std::string::npos) << name;
    }
    EXPECT_EQ(AquariumSettings.QIPAONUM, 100); // the 10 MB file had none
}

// Runs the load with saves failing and returns what it wrote on standard error.
std::string LoadWithStandardErrorCaptured() {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return "<no pipe>";
    // Keeps a second descriptor for the real standard error, so that it can be put back after the
    // load.
    const int savedError = dup(STDERR_FILENO);
    dup2(pipeEnds[1], STDERR_FILENO);
    close(pipeEnds[1]);
    LoadAquariumSettings();
    // This also closes the last write end of the pipe, the other having been closed before the
    // load. Until then the read loop below would wait for ever instead of reaching the end.
    // Nothing reads during the load, so its message has to fit in the pipe's buffer.
    dup2(savedError, STDERR_FILENO);
    close(savedError);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    close(pipeEnds[0]);
    return text;
}

// When the settings cannot be saved the values are used all the same, one
// line on standard error says so, and the old file stays as it was.
TEST_F(LoadSettings, UsesTheValuesWhenTheFileCannotBeSaved) {
    const std::string old = "[Aquarium Settings]\nFOGNONGDU=30\nQIPAONUM=40\n";
    WriteSettings(old);
    const std::string directory = config / "vornarium";

    // No write permission on the directory (for root too: it loads without
    // the capabilities that would override the mode).
    chmod(directory.c_str(), 0500);
    std::string error;
    {
        // The inner block ends the object's life right after the load, so the thread has its
        // capabilities back for the rest of the test.
        WithoutFileOverrides asAnyUser;
        ASSERT_TRUE(asAnyUser.ok());
        error = LoadWithStandardErrorCaptured();
    }
    chmod(directory.c_str(), 0700);
    EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1) << error;
    EXPECT_NE(error.find("VornaSet.ini"), std::string::npos) << error;
    // The stored fog of 30 is corrected in the block even though the file goes on saying 30.
    EXPECT_EQ(AquariumSettings.FOGNONGDU, 25);
    EXPECT_EQ(AquariumSettings.QIPAONUM, 40);
    EXPECT_EQ(ReadSettings(), old);

    // Every write fails (a full disk; works for root too).
    ResetBlock();
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit none = saved;
    // Only the soft limit drops to zero. The hard limit stays, so the old value can be restored
    // without privileges. The limit concerns regular files, so the message still passes through
    // the pipe.
    none.rlim_cur = 0;
    // Exceeding the limit raises this signal, which ends the process by default. Once it is
    // ignored, the write simply returns an error, so this must come before the limit is set.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &none);
    error = LoadWithStandardErrorCaptured();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1) << error;
    EXPECT_NE(error.find("VornaSet.ini"), std::string::npos) << error;
    EXPECT_EQ(AquariumSettings.FOGNONGDU, 25);
    EXPECT_EQ(AquariumSettings.QIPAONUM, 40);
    EXPECT_EQ(ReadSettings(), old);
    // The settings file must be the only entry in its folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory), {}), 1); // no temporary left
}

TEST(ApplySettings, CopiesAllButFishAndCutsCounts) {
    AquariumSettings = {};
    AquariumSettings.Fish[2] = 9;
    // Differs from the 700 applied below, to show that applying settings stores the view but does
    // not move the current camera.
    CurrentViewLeftRight = 123;
    AquariumSettingsBlock values{};
    values.FOGNONGDU = 11;
    values.LOCKFORE_ROT = 2.5f;
    values.VIEWSLEFTRIGHT = 700;
    values.Fish[2] = 1;
    ApplyAquariumSettings(values);
    EXPECT_EQ(AquariumSettings.FOGNONGDU, 11);
    EXPECT_EQ(AquariumSettings.LOCKFORE_ROT, 2.5f);
    EXPECT_EQ(AquariumSettings.VIEWSLEFTRIGHT, 700);
    EXPECT_EQ(AquariumSettings.Fish[2], 9);
    EXPECT_EQ(CurrentViewLeftRight, 123);

    // The cut works at the top only: 50 stays, 51 and 1000 become 50, and -2 passes through
    // unchanged. Kinds not listed are zero.
    const std::int32_t counts[kKindCount] = {0, 50, 51, -2, 1000};
    ApplyFishCounts(counts);
    EXPECT_EQ(AquariumSettings.Fish[1], 50);
    EXPECT_EQ(AquariumSettings.Fish[2], 50);
    EXPECT_EQ(AquariumSettings.Fish[3], -2);
    EXPECT_EQ(AquariumSettings.Fish[4], 50);
    EXPECT_EQ(AquariumSettings.FOGNONGDU, 11);
}

} // namespace
