// Where the settings cannot be written the run goes on and says so once; a
// file the reader could not take back is never written; start-up's
// messages come in one box.
#include "platform/StorageNotice.h"
#include "platform/IniFile.h"
#include "platform/MessageBox.h"
#include "tests/unit/TestFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> boxes;
void RecordBox(const std::string& text, const std::string& caption) {
    boxes.push_back(caption + ": " + text);
}

class StorageNoticeTest : public ::testing::Test {
protected:
    void SetUp() override {
        boxes.clear();
        SetMessageBoxHandler(RecordBox);
    }
    void TearDown() override {
        EnableStorageNotice(false);
        SetMessageBoxHandler(nullptr);
    }
};

// A settings file that would outgrow what its reader takes is not written:
// the old file stays whole, and the one notice of the run says why. The
// notice comes once, however many saves fail.
TEST_F(StorageNoticeTest, ASaveTooLargeForTheReaderKeepsTheOldFileAndSaysSoOnce) {
    ScratchDirectory dir;
    const std::string path = dir / "VornaSet.ini";
    WriteWholeFile(path, "[Custom Settings]\nMusicSum=1\nMusicList0=/a.mp3\n");
    EnableStorageNotice(true);
    testing::internal::CaptureStderr();
    for (int attempt = 0; attempt < 3; ++attempt) {
        IniFile file(path);
        ASSERT_TRUE(file.Set("Custom Settings", "MusicList1", std::string(17u << 20, 'x')));
        EXPECT_FALSE(file.Save());
    }
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(ReadWholeFile(path), "[Custom Settings]\nMusicSum=1\nMusicList0=/a.mp3\n");
    EXPECT_EQ(boxes, std::vector<std::string>{"VornaFishScr: " +
                                              StorageNoticeText(path, "it would be larger than 16 MiB")});
    EXPECT_EQ(IniFile(path).Get("Custom Settings", "MusicList0"), "/a.mp3");
}

// Messages shown while start-up gathers them come in one box at its end,
// each text once; nothing gathered, no box.
TEST_F(StorageNoticeTest, StartUpMessagesComeInOneBox) {
    BeginMessageBatch();
    EndMessageBatch();
    EXPECT_TRUE(boxes.empty());
    BeginMessageBatch();
    ShowMessageBox("Error Find TempPath.", "ERROR");
    ShowMessageBox("(/gone.png)image loading error.");
    ShowMessageBox("Error Find TempPath.", "ERROR");
    EXPECT_TRUE(boxes.empty());
    EndMessageBatch();
    EXPECT_EQ(boxes,
              std::vector<std::string>{"ERROR: Error Find TempPath.\n\n(/gone.png)image loading error."});
    ShowMessageBox("later");
    EXPECT_EQ(boxes.back(), "VornaFishScr: later");
}

} // namespace
