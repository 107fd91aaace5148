// The background slideshow's logic without a window: the order in which
// pictures follow each other, what removal and clicks make current, the
// interval, and the "Custom Images" section. Textures come from a stand-in
// loader: picture "p<k>" becomes texture 100 + k, "bad" none.
#include "settings/BackgroundSlideshow.h"
#include "assets/UserPicture.h"
#include "platform/IniFile.h"
#include "platform/MessageBox.h"
#include "platform/Random.h"
#include "platform/headless/OffscreenContext.h"
#include "settings/AquariumSettings.h"
#include "tests/unit/TestFiles.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

// A decoder on the worker: "slow" waits until released (a mount that does
// not answer), names starting with "p" decode, the rest fail.
std::mutex gateLock;
std::condition_variable gateOpened;
bool gateOpen = false;
bool GatedDecode(const std::string& path, DecodedPicture& picture) {
    if (path == "slow") {
        std::unique_lock guard(gateLock);
        gateOpened.wait(guard, [] { return gateOpen; });
    } else if (path.rfind("p", 0) != 0) {
        return false;
    }
    picture = {1, 1, 3, {1, 2, 3}};
    return true;
}

std::vector<std::string> messages;
void RecordMessage(const std::string& text, const std::string& caption) {
    messages.push_back(caption + ": " + text);
}

class SlideshowTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::remove(GetSettingsFilePath().c_str());
        messages.clear();
        SetMessageBoxHandler(RecordMessage);
        currentPicture = 0;
        customBackgroundOn = false;
        ResetRand();
    }
    void TearDown() override { SetMessageBoxHandler(nullptr); }

    PictureTextureFunctions Textures() {
        return {[this](const std::string& path) {
                    loaded.push_back(path);
                    return path.rfind("p", 0) == 0 ? 100u + std::stoul(path.substr(1)) : 0u;
                },
                [this](unsigned int texture) { released.push_back(texture); }};
    }
    // A slideshow with pictures p0 .. p<count - 1>, started, interval "1".
    void Fill(BackgroundSlideshow& show, int count) {
        for (int k = 0; k < count; ++k)
            show.AddPicture("p" + std::to_string(k));
        show.intervalText = "1";
        show.StartSlideshow();
    }
    // The row marked "ON", -1 when none; it must name currentPicture.
    static int ShownRow(const BackgroundSlideshow& show) {
        int shown = -1;
        for (int i = 0; i < show.pictureCount; ++i) {
            if (show.rows[i].on) {
                EXPECT_EQ(shown, -1) << "two rows ON";
                EXPECT_EQ(static_cast<int>(show.pictureTextures[i]), currentPicture);
                shown = i;
            }
        }
        return shown;
    }
    static void WriteSettings(const std::string& text) { WriteWholeFile(GetSettingsFilePath(), text); }

    std::vector<std::string> loaded;
    std::vector<unsigned int> released;
};

// Each case starts the slideshow over three pictures and reports the row
// shown after every tick; a click on a row can come after the first tick.
TEST_F(SlideshowTest, PicturesFollowEachOtherInTheChosenOrder) {
    const struct {
        const char* name;
        int order;
        int clickAfterFirstTick; // -1: none
        std::vector<int> rows;   // shown after the first tick, then after every change
    } cases[] = {
        {"repeat all from nothing starts with the second row", RepeatAll, -1, {1, 2, 0, 1}},
        {"repeat one without a click shows the first row", RepeatOne, -1, {0, 0, 0}},
        {"repeat one keeps the clicked row", RepeatOne, 2, {2, 2, 2, 2}},
        {"repeat all continues from the clicked row", RepeatAll, 0, {0, 1, 2}},
        // rand() from state 1: 41, 18467, 6334, 26500 (mod 3: 2, 2, 1, 1)
        {"random draws from the one generator", RandomOrder, -1, {2, 2, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResetRand();
        currentPicture = 0;
        BackgroundSlideshow show(Textures());
        Fill(show, 3);
        show.playOrder = c.order;
        std::vector<int> shown;
        for (std::size_t change = 0; change < c.rows.size(); ++change) {
            for (int tick = 0; tick < (change == 0 ? 1 : 5); ++tick) // one second: five ticks
                show.OnSlideshowTimer();
            shown.push_back(ShownRow(show));
            if (change == 0 && c.clickAfterFirstTick >= 0) {
                currentPicture = show.ChoosePicture(c.clickAfterFirstTick, true);
                shown.back() = ShownRow(show);
            }
        }
        EXPECT_EQ(shown, c.rows);
    }
}

// The interval as typed, or as a hand-edited file holds it: a picture stays
// at least a second (five ticks), never changing on every tick.
TEST_F(SlideshowTest, EachPictureStaysTheIntervalAndAtLeastASecond) {
    const struct {
        const char* interval;
        int ticksPerChange;
    } cases[] = {{"1", 5}, {"2", 10}, {"5", 25}, {"0", 5}, {"", 5}, {"-5", 5}, {"abc", 5}, {"3x", 15}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.interval);
        currentPicture = 0;
        BackgroundSlideshow show(Textures());
        Fill(show, 3);
        show.playOrder = RepeatAll;
        show.intervalText = c.interval;
        std::vector<int> changes; // the ticks at which the picture changed
        int last = currentPicture;
        for (int tick = 0; tick < 3 * c.ticksPerChange + 1; ++tick) {
            show.OnSlideshowTimer();
            if (currentPicture != last)
                changes.push_back(tick);
            last = currentPicture;
        }
        EXPECT_EQ(changes,
                  (std::vector<int>{0, c.ticksPerChange, 2 * c.ticksPerChange, 3 * c.ticksPerChange}));
        EXPECT_EQ(show.intervalText, c.interval); // kept as it is, for the file
    }
}

TEST_F(SlideshowTest, TheTickPublishesTheOwnImageBoxEvenWhileStopped) {
    BackgroundSlideshow show(Textures());
    show.ownImage = true;
    show.OnSlideshowTimer();
    EXPECT_TRUE(customBackgroundOn);
    EXPECT_EQ(currentPicture, 0);
    show.ownImage = false;
    show.OnSlideshowTimer();
    EXPECT_FALSE(customBackgroundOn);
}

TEST_F(SlideshowTest, RemovalMakesTheFirstRowCurrentOrNoneAndReleasesTheTexture) {
    BackgroundSlideshow show(Textures());
    Fill(show, 3);
    show.playOrder = RepeatAll;
    show.OnSlideshowTimer();
    show.OnSlideshowTimer(); // row 2 shown
    show.selectedRow = 2;
    show.RemoveSelectedPicture();
    EXPECT_EQ(released, std::vector<unsigned int>{102});
    EXPECT_EQ(show.pictureCount, 2);
    EXPECT_EQ(show.pictureTextures[2], 0u);
    EXPECT_EQ(ShownRow(show), 0);
    EXPECT_EQ(show.selectedRow, -1);

    // A middle row: the rows and textures after it move up.
    show.AddPicture("p7");
    show.selectedRow = 1;
    show.RemoveSelectedPicture();
    ASSERT_EQ(show.pictureCount, 2);
    EXPECT_EQ(show.rows[1].path, "p7");
    EXPECT_EQ(show.pictureTextures[1], 107u);
    EXPECT_EQ(show.pictureTextures[2], 0u);

    // Nothing selected: nothing removed, row 0 current again while running...
    currentPicture = show.ChoosePicture(1, true);
    show.RemoveSelectedPicture();
    EXPECT_EQ(show.pictureCount, 2);
    EXPECT_EQ(ShownRow(show), 0);
    // ...and no picture while stopped.
    show.StopSlideshow();
    show.RemoveSelectedPicture();
    EXPECT_EQ(currentPicture, -1);
    EXPECT_EQ(ShownRow(show), -1);

    show.RemoveAllPictures();
    EXPECT_EQ(released, (std::vector<unsigned int>{102, 101, 100, 107}));
    EXPECT_EQ(currentPicture, 0);
    EXPECT_TRUE(show.rows.empty());
    EXPECT_EQ(show.pictureCount, 0);
}

// Repeat one after a click while stopped (no picture current) shows the
// first row, not nothing.
TEST_F(SlideshowTest, RepeatOneAfterAClickWhileStoppedShowsTheFirstRow) {
    BackgroundSlideshow show(Textures());
    show.AddPicture("p0");
    show.AddPicture("p1");
    currentPicture = show.ChoosePicture(1, true);
    EXPECT_EQ(currentPicture, -1);
    show.StartSlideshow();
    show.OnSlideshowTimer();
    EXPECT_EQ(ShownRow(show), 0);
}

TEST_F(SlideshowTest, AddingReportsTheEleventhPictureAndUnreadableOnes) {
    BackgroundSlideshow show(Textures());
    Fill(show, 10);
    show.OnSlideshowTimer();
    loaded.clear();
    show.AddPicture("p10");
    EXPECT_TRUE(loaded.empty());
    EXPECT_EQ(show.pictureCount, 10);
    EXPECT_TRUE(show.slideshowRunning);

    show.selectedRow = 9;
    show.RemoveSelectedPicture();
    show.AddPicture("bad");
    show.AddPicture("two\nlines.png"); // could not be kept in the settings file
    EXPECT_EQ(show.pictureCount, 9);
    EXPECT_EQ(show.pictureTextures[9], 0u);
    EXPECT_FALSE(show.slideshowRunning);
    EXPECT_EQ(ShownRow(show), -1);
    EXPECT_EQ(loaded, std::vector<std::string>{"bad"});
    EXPECT_EQ(messages, (std::vector<std::string>{"VornaFishScr: The maximum number of background is: 10",
                                                  "VornaFishScr: (bad)image loading error.",
                                                  "VornaFishScr: (two\nlines.png)image loading error."}));
}

TEST_F(SlideshowTest, LoadResolvesTheOrderButtonsAndTheInterval) {
    const struct {
        const char* flags;
        int order;
    } cases[] = {
        {"RandomImage=1\nCycImage=1\nRepeatImage=1\n", RandomOrder},
        {"CycImage=1\nRepeatImage=1\n", RepeatAll},
        {"RepeatImage=1\n", RepeatOne},
        {"RandomImage=2\nCycImage=yes\n", RepeatOne}, // only "1" checks a button
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags);
        WriteSettings(std::string("[Custom Images]\n") + c.flags);
        BackgroundSlideshow show(Textures());
        show.LoadBackgroundSettings();
        EXPECT_EQ(show.playOrder, c.order);
        EXPECT_EQ(show.intervalText, "5");
        EXPECT_FALSE(show.ownImage);
    }
    WriteSettings("[Custom Images]\nImageTime=12\n");
    BackgroundSlideshow show(Textures());
    show.LoadBackgroundSettings();
    EXPECT_EQ(show.intervalText, "12");
}

// Entries beyond the saved keys read as empty paths: each brings the
// loading error and keeps a failed row, the others show and the slideshow
// still starts; the file stays as it was.
TEST_F(SlideshowTest, LoadOfACountBeyondTheKeysKeepsWhatLoaded) {
    const std::string text =
        "[Custom Images]\nOwnImage=1\nCycImage=1\nImageTime=1\nImageSum=4\nImageList0=p3\nImageList1=p5\n";
    WriteSettings(text);
    BackgroundSlideshow show(Textures());
    show.LoadBackgroundSettings();
    ASSERT_EQ(show.pictureCount, 4);
    EXPECT_EQ(show.rows[1].path, "p5");
    EXPECT_TRUE(show.rows[2].failed && show.rows[3].failed);
    EXPECT_EQ(messages,
              std::vector<std::string>{"VornaFishScr: ()image loading error.\n()image loading error."});
    EXPECT_TRUE(show.slideshowRunning);
    std::vector<int> shown;
    for (int tick = 0; tick < 16; ++tick) { // the failed rows are passed over
        show.OnSlideshowTimer();
        if (tick % 5 == 0)
            shown.push_back(currentPicture);
    }
    EXPECT_TRUE(customBackgroundOn);
    EXPECT_EQ(shown, (std::vector<int>{105, 103, 105, 103}));
    show.SaveIfChanged();
    EXPECT_EQ(ReadWholeFile(GetSettingsFilePath()), text);
}

// Pictures of the saved list that fail keep their rows, marked, and are
// never shown; a click on one keeps the picture shown.
TEST_F(SlideshowTest, FailedRowsArePassedOverInEveryOrder) {
    for (int order : {RepeatOne, RepeatAll, RandomOrder}) {
        SCOPED_TRACE(order);
        WriteSettings("[Custom Images]\nOwnImage=1\nImageSum=4\nImageList0=gone\nImageList1=p1\n"
                      "ImageList2=gone2\nImageList3=p3\n");
        currentPicture = 0;
        BackgroundSlideshow show(Textures());
        show.LoadBackgroundSettings();
        show.playOrder = order;
        ASSERT_EQ(show.pictureCount, 4);
        EXPECT_STREQ(PictureRowState(show.rows[0]), "FAILED");
        EXPECT_STREQ(PictureRowState(show.rows[1]), "OFF");
        for (int tick = 0; tick < 40; ++tick) {
            show.OnSlideshowTimer();
            EXPECT_TRUE(currentPicture == 101 || currentPicture == 103) << currentPicture;
        }
        const int shown = currentPicture;
        EXPECT_EQ(show.ChoosePicture(2, true), shown);
        show.selectedRow = 1;
        show.RemoveSelectedPicture();
        show.selectedRow = 2; // p3, now in row 2
        show.RemoveSelectedPicture();
        EXPECT_EQ(currentPicture, -1); // only failed rows are left
        EXPECT_EQ(ShownRow(show), -1);
    }
}

TEST_F(SlideshowTest, LoadWithTheBoxCheckedAndNoPicturesLeavesTheSlideshowOff) {
    WriteSettings("[Custom Images]\nOwnImage=1\nImageSum=0\n");
    BackgroundSlideshow show(Textures());
    show.LoadBackgroundSettings();
    EXPECT_TRUE(show.ownImage);
    EXPECT_FALSE(show.slideshowRunning);
    show.OnSlideshowTimer();
    EXPECT_TRUE(customBackgroundOn);
    EXPECT_EQ(currentPicture, 0);
}

// Pictures that fail at start-up are reported in one message, however many;
// a full list adds its line, and the entries it cannot hold stay in the
// file: a save with 100 000 missing pictures keeps every one of them.
TEST_F(SlideshowTest, ALoadReportsEveryFailureInOneMessageAndKeepsTheList) {
    std::string text = "[Custom Images]\nImageSum=100002\nImageList0=p0\n";
    for (int i = 1; i <= 100000; ++i)
        text += "ImageList" + std::to_string(i) + "=/gone/" + std::to_string(i) + ".png\n";
    text += "ImageList100001=p1\n";
    WriteSettings(text);
    BackgroundSlideshow show(Textures());
    show.LoadBackgroundSettings();
    EXPECT_EQ(show.pictureCount, 10);
    std::string expected = "VornaFishScr: ";
    for (int i = 1; i <= 9; ++i)
        expected += "(/gone/" + std::to_string(i) + ".png)image loading error.\n";
    expected += "The maximum number of background is: 10";
    EXPECT_EQ(messages, std::vector<std::string>{expected});
    show.SaveIfChanged();
    EXPECT_EQ(ReadWholeFile(GetSettingsFilePath()), text);

    show.intervalText = "9";
    show.SaveBackgroundSettings();
    const IniFile saved(GetSettingsFilePath());
    EXPECT_EQ(saved.Get(kCustomImagesSection, "ImageSum"), "100002");
    EXPECT_EQ(saved.Get(kCustomImagesSection, "ImageList100001"), "p1");
    EXPECT_EQ(saved.Get(kCustomImagesSection, "ImageList5"), "/gone/5.png");
    show.RemoveAllPictures(); // the whole list, as the button says
    show.SaveBackgroundSettings();
    EXPECT_EQ(IniFile(GetSettingsFilePath()).Get(kCustomImagesSection, "ImageSum"), "0");
}

// Decoded on the worker: a picture that takes long holds no tick; the rows
// come in list order once decoded, and the load's failures come in one
// message once its last picture has arrived.
TEST_F(SlideshowTest, DecodedPicturesArriveOnLaterTicksWithoutHoldingThem) {
    gateOpen = false;
    unsigned int next = 500;
    BackgroundSlideshow show({nullptr, [this](unsigned int texture) { released.push_back(texture); },
                              GatedDecode, [&next](const DecodedPicture&) { return next++; }});
    WriteSettings(
        "[Custom Images]\nOwnImage=1\nImageSum=3\nImageList0=slow\nImageList1=gone\nImageList2=p1\n");
    show.LoadBackgroundSettings();
    EXPECT_TRUE(show.slideshowRunning);
    for (int tick = 0; tick < 10; ++tick) { // the ticks go on while the first picture is tried
        show.OnSlideshowTimer();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(show.pictureCount, 0);
    EXPECT_TRUE(messages.empty());
    show.SaveBackgroundSettings(); // a save meanwhile keeps the pictures under way
    EXPECT_EQ(ReadProfileString(GetSettingsFilePath(), "Custom Images", "ImageSum"), "3");
    {
        std::lock_guard guard(gateLock);
        gateOpen = true;
    }
    gateOpened.notify_all();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (show.PendingPictures() > 0 && std::chrono::steady_clock::now() < deadline) {
        show.OnSlideshowTimer();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_EQ(show.pictureCount, 3);
    EXPECT_EQ(show.rows[0].path, "slow");
    EXPECT_TRUE(show.rows[1].failed);
    EXPECT_EQ(show.rows[2].path, "p1");
    EXPECT_EQ(messages, std::vector<std::string>{"VornaFishScr: (gone)image loading error."});
    EXPECT_TRUE(show.slideshowRunning);
    show.OnSlideshowTimer();
    EXPECT_TRUE(currentPicture == 500 || currentPicture == 501) << currentPicture;

    // "Add Image" of a picture that fails: its message when it has arrived.
    messages.clear();
    show.AddChosenPicture("broken");
    while (show.PendingPictures() > 0 && std::chrono::steady_clock::now() < deadline) {
        show.OnSlideshowTimer();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(messages, std::vector<std::string>{"VornaFishScr: (broken)image loading error."});
    EXPECT_FALSE(show.slideshowRunning);
}

// A damaged count asks for one maximum message once the list is full, not
// for one per entry.
TEST_F(SlideshowTest, LoadOfAHugeCountStopsAtAFullList) {
    std::string text = "[Custom Images]\nImageSum=2000000000\n";
    for (int i = 0; i < 12; ++i)
        text += "ImageList" + std::to_string(i) + "=p" + std::to_string(i) + "\n";
    WriteSettings(text);
    BackgroundSlideshow show(Textures());
    show.LoadBackgroundSettings();
    EXPECT_EQ(show.pictureCount, 10);
    EXPECT_EQ(messages, std::vector<std::string>{"VornaFishScr: The maximum number of background is: 10"});
}

TEST_F(SlideshowTest, SaveWritesTheSectionInOrderAndLeavesOlderPictureKeys) {
    WriteSettings("[Custom Images]\nImageSum=3\nImageList0=p0\nImageList1=p1\nImageList2=p2\n[Other]\nx=1\n");
    BackgroundSlideshow show(Textures());
    show.LoadBackgroundSettings();
    show.selectedRow = 0;
    show.RemoveSelectedPicture();
    show.playOrder = RepeatAll;
    show.ownImage = true;
    show.intervalText = "007";
    show.SaveBackgroundSettings();
    EXPECT_EQ(ReadWholeFile(GetSettingsFilePath()),
              "[Custom Images]\nImageSum=2\nImageList0=p1\nImageList1=p2\nImageList2=p2\nRandomImage=0\n"
              "CycImage=1\nRepeatImage=0\nOwnImage=1\nImageTime=007\n[Other]\nx=1\n");

    std::remove(GetSettingsFilePath().c_str());
    show.SaveBackgroundSettings();
    EXPECT_EQ(ReadWholeFile(GetSettingsFilePath()),
              "[Custom Images]\nRandomImage=0\nCycImage=1\nRepeatImage=0\nOwnImage=1\nImageTime=007\n"
              "ImageSum=2\nImageList0=p1\nImageList1=p2\n");
}

// Paths come back whole: long, in any script, with blanks or quotes at their ends.
TEST_F(SlideshowTest, PathsSurviveSaveAndLoadWhole) {
    const std::vector<std::string> paths = {
        "/home/ana/" + std::string(400, 'x') + ".png",
        "/home/jörg/Bilder/Fische im Meer 海の魚.jpg",
        "/home/j\xF6rg/caf\xE9.png", // Latin-1 bytes, not UTF-8
        " /tmp/leading and trailing blanks ",
        "\"/tmp/quoted.png\"",
        "'/tmp/single quoted'",
        "/tmp/a=b;c[d].png",
    };
    auto byPath = [this](const std::string& path) {
        loaded.push_back(path);
        return static_cast<unsigned int>(loaded.size());
    };
    BackgroundSlideshow show({byPath, nullptr});
    for (const std::string& path : paths)
        show.AddPicture(path);
    show.SaveBackgroundSettings();
    loaded.clear();
    BackgroundSlideshow again({byPath, nullptr});
    again.LoadBackgroundSettings();
    EXPECT_EQ(loaded, paths);
    EXPECT_TRUE(messages.empty());
}

// At program end the section is saved only when it changed since the last
// load or save.
TEST_F(SlideshowTest, SaveIfChangedWritesOnlyChanges) {
    BackgroundSlideshow show(Textures());
    show.LoadBackgroundSettings();
    show.SaveIfChanged();
    EXPECT_FALSE(std::filesystem::exists(GetSettingsFilePath()));
    show.AddPicture("p4");
    show.SaveIfChanged();
    EXPECT_EQ(IniFile(GetSettingsFilePath()).Get(kCustomImagesSection, "ImageList0"), "p4");
    std::remove(GetSettingsFilePath().c_str());
    show.SaveIfChanged();
    EXPECT_FALSE(std::filesystem::exists(GetSettingsFilePath()));
}

bool PlainDecoder(const std::string&, DecodedPicture& picture) {
    picture.width = picture.height = 4;
    picture.channels = 3;
    picture.pixels.assign(4 * 4 * 3, 90);
    return true;
}

int LiveTextureNames() {
    int live = 0;
    for (GLuint name = 1; name < 2000; ++name)
        live += glIsTexture(name) ? 1 : 0;
    return live;
}

// A long run of adds and removes leaves no texture behind.
TEST_F(SlideshowTest, RemovedPicturesGiveTheirTexturesBack) {
    OffscreenContext context(16, 16);
    ASSERT_TRUE(context.ok());
    SetUserPictureDecoder(PlainDecoder);
    const int before = LiveTextureNames();
    BackgroundSlideshow show({LoadUserPictureTexture, ReleaseUserPictureTexture});
    for (int round = 0; round < 20; ++round) {
        for (int k = 0; k < 10; ++k)
            show.AddPicture("picture.png");
        EXPECT_EQ(LiveTextureNames(), before + 10);
        show.selectedRow = round % 10;
        show.RemoveSelectedPicture();
        show.selectedRow = 0;
        show.RemoveSelectedPicture();
        EXPECT_EQ(LiveTextureNames(), before + 8);
        show.RemoveAllPictures();
        EXPECT_EQ(LiveTextureNames(), before);
    }
    SetUserPictureDecoder(nullptr);
}

} // namespace
