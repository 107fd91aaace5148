#include "ui/CAquariumSettingsDlg.h"

#include "audio/AudioDevice.h"
#include "platform/IniFile.h"
#include "settings/AquariumSettingsFile.h"
#include "settings/SettingsTable.h"
#include "tests/unit/TestFiles.h"
#include "ui/CColorSwatch.h"
#include "ui/CHoverCheck.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <sys/stat.h>

namespace {

using Dlg = CAquariumSettingsDlg;

// Polls the event loop until done() holds or the budget runs out; the
// budget is generous because CI machines are busy, and a pass comes as soon
// as the condition holds.
bool WaitFor(const std::function<bool()>& done, int budgetMs = 5000) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > budgetMs)
            return false;
        QTest::qWait(5);
    }
    return true;
}

std::string Saved(const char* key) {
    return ReadProfileString(GetSettingsFilePath(), kAquariumSection, key);
}

class AquariumSettingsDlgTest : public testing::Test {
protected:
    // A settings file with the given section text, then the dialog on screen.
    void Open(const std::string& section) {
        WriteWholeFile(GetSettingsFilePath(), "[Aquarium Settings]\n" + section + "[Fish Number]\nFish0=3\n");
        dialog = std::make_unique<Dlg>();
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    }
    void TearDown() override {
        dialog.reset();
        std::remove(GetSettingsFilePath().c_str());
    }
    template <typename T = QWidget> T* Item(int id) const {
        auto* item = qobject_cast<T*>(dialog->GetDlgItem(id));
        EXPECT_NE(item, nullptr) << id;
        return item;
    }
    bool Checked(int id) const { return Item<CHoverCheck>(id)->GetCheck(); }
    void Click(int id) { QTest::mouseClick(Item(id), Qt::LeftButton); }
    // Answers the colour chooser that the next click opens.
    void AnswerColourChooser(std::optional<QColor> colour) {
        QTimer::singleShot(0, [this, colour] {
            auto* chooser = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(chooser, nullptr);
            chooserStart = chooser->currentColor();
            if (colour) {
                chooser->setCurrentColor(*colour);
                chooser->accept();
            } else {
                chooser->reject();
            }
        });
    }

    std::unique_ptr<Dlg> dialog;
    QColor chooserStart; // the colour the last chooser opened at
};

// The mode keys: each at 1 selects its mode and a later one wins; none at 1
// keeps "Auto Gradually Color" from the dialog's start. The first save then
// writes exactly the mode shown.
TEST_F(AquariumSettingsDlgTest, ModeKeysSelectOneModeAndTheFirstSaveWritesIt) {
    const struct {
        const char* file;
        int checked;
        const char *guding, *auto_;
    } cases[] = {
        {"FRONT GUDING=0\nFRONT MANJIANBIAN=0\nFRONT AUTOJIANBIAN=0\n", Dlg::kFrontAuto, "0", "1"},
        {"FRONT GUDING=1\nFRONT MANJIANBIAN=0\nFRONT AUTOJIANBIAN=1\n", Dlg::kFrontAuto, "0", "1"},
        {"FRONT GUDING=1\n", Dlg::kFrontFix, "1", "0"},
        {"", Dlg::kFrontAuto, "0", "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        Open(c.file);
        for (const int id : {Dlg::kFrontFix, Dlg::kFrontGradual, Dlg::kFrontAuto})
            EXPECT_EQ(Checked(id), id == c.checked) << id;
        dialog->SaveToFile();
        EXPECT_EQ(Saved("FRONT GUDING"), c.guding);
        EXPECT_EQ(Saved("FRONT MANJIANBIAN"), "0");
        EXPECT_EQ(Saved("FRONT AUTOJIANBIAN"), c.auto_);
        EXPECT_EQ(AquariumSettings.FRONT_AUTOJIANBIAN, c.auto_[0] - '0');
    }
}

TEST_F(AquariumSettingsDlgTest, ClickedModeButtonsLeaveExactlyOneChecked) {
    Open("FRONT GUDING=1\n");
    Click(Dlg::kFrontFix); // the button toggles itself off, its command checks it again
    EXPECT_TRUE(Checked(Dlg::kFrontFix));
    EXPECT_FALSE(Checked(Dlg::kFrontAuto));
    Click(Dlg::kFrontAuto);
    EXPECT_FALSE(Checked(Dlg::kFrontFix));
    EXPECT_TRUE(Checked(Dlg::kFrontAuto));
    EXPECT_FALSE(Checked(Dlg::kFrontGradual));
}

TEST_F(AquariumSettingsDlgTest, AColourChosenOnTheSwatchSelectsFixColor) {
    Open("FRONT AUTOJIANBIAN=1\nFRONTCOLOR=255\n");
    auto* swatch = Item<CColorSwatch>(Dlg::kFrontColour);
    EXPECT_EQ(swatch->Color(), 255u);

    AnswerColourChooser(std::nullopt); // cancel changes nothing
    Click(Dlg::kFrontColour);
    EXPECT_EQ(swatch->Color(), 255u);
    EXPECT_TRUE(Checked(Dlg::kFrontAuto));

    AnswerColourChooser(QColor(10, 20, 30));
    Click(Dlg::kFrontColour);
    EXPECT_EQ(chooserStart, QColor(255, 0, 0)); // opened at the swatch's colour
    EXPECT_EQ(swatch->Color(), 0x1E140Au);
    EXPECT_TRUE(Checked(Dlg::kFrontFix));
    EXPECT_FALSE(Checked(Dlg::kFrontAuto));
    dialog->SaveToFile();
    EXPECT_EQ(Saved("FRONTCOLOR"), "1971210");
    EXPECT_EQ(Saved("FRONT GUDING"), "1");
    EXPECT_EQ(AquariumSettings.FRONTCOLOR, 1971210);
}

// With the automatic sweep on, the view sliders follow the camera and the
// stored views stay; once it is off, moving a slider moves the camera.
TEST_F(AquariumSettingsDlgTest, ViewSlidersFollowTheSweepOrMoveTheCamera) {
    Open("CHECK VIEWS=1\nVIEWSLEFTRIGHT=100\nVIEWSNEARFAR=200\n");
    auto* leftRight = Item<QSlider>(Dlg::kViewsLeftRight);
    auto* nearFar = Item<QSlider>(Dlg::kViewsNearFar);
    CurrentViewLeftRight = 4321;
    CurrentViewNearFar = 1234;
    ASSERT_TRUE(WaitFor([&] { return leftRight->value() == 4321 && nearFar->value() == 1234; }));
    ASSERT_TRUE(WaitFor([] { return Saved("CHECK VIEWS") == "1"; }));
    EXPECT_EQ(Saved("VIEWSLEFTRIGHT"), "100");
    EXPECT_EQ(Saved("VIEWSNEARFAR"), "200");

    auto* autoViews = Item<QCheckBox>(Dlg::kAutoViews);
    autoViews->click();
    ASSERT_TRUE(WaitFor([] { return AquariumSettings.CHECK_VIEWS == 0; }));
    EXPECT_EQ(CurrentViewLeftRight, 4321); // the camera stays where the sweep put it
    leftRight->setFocus();
    QTest::keyClick(leftRight, Qt::Key_PageUp);
    EXPECT_EQ(leftRight->value(), 4321 + 1400);
    EXPECT_EQ(CurrentViewLeftRight, 5721);
    EXPECT_EQ(CurrentViewNearFar, 1234);
    ASSERT_TRUE(WaitFor([] { return Saved("VIEWSLEFTRIGHT") == "5721"; }));
    EXPECT_EQ(Saved("VIEWSNEARFAR"), "1234");
}

// One save writes the whole section in table order with the exact texts,
// hidden controls included, and leaves the other sections alone.
TEST_F(AquariumSettingsDlgTest, SaveWritesTheWholeSectionInTableOrder) {
    const std::pair<const char*, const char*> expected[] = {
        {"Show Water", "1"},
        {"Show Light", "0"},
        {"Show Terra", "1"},
        {"FRONT GUDING", "0"},
        {"FRONTCOLOR", "16711935"},
        {"FRONT MANJIANBIAN", "1"},
        {"FRONT COLOR1", "255"},
        {"FRONT COLOR2", "65280"},
        {"FRONT AUTOJIANBIAN", "0"},
        {"CHECK LOCKFORE", "1"},
        {"LOCKFORE ROT", "12.500000"},
        {"BACK GUDING", "0"},
        {"BACKCOLOR", "7"},
        {"BACK MANJIANBIAN", "0"},
        {"BACK COLOR1", "8"},
        {"BACK COLOR2", "9"},
        {"BACK AUTOJIANBIAN", "1"},
        {"CHECK LOCKBACK", "1"},
        {"LOCKBACK ROT", "3.250000"},
        {"YINLIANG", "40000"},
        {"QIPAONUM", "321"},
        {"BACKGROUND", "2"},
        {"FOGNONGDU", "7"},
        {"LIGHTQIANGDU", "66"},
        {"CHECK VIEWS", "0"},
        {"VIEWSLEFTRIGHT", "6000"},
        {"VIEWSNEARFAR", "1500"},
    };
    static_assert(std::size(expected) == kAquariumSettingCount);
    std::string section;
    for (const auto& [key, value] : expected)
        section += std::string(key) + "=" + value + "\n";
    // Written in reverse so that the save must put each key back in place.
    std::string reversed;
    for (auto it = std::rbegin(expected); it != std::rend(expected); ++it)
        reversed += std::string(it->first) + "=" + it->second + "\n";
    Open(reversed);
    for (std::size_t i = 0; i < std::size(expected); ++i)
        EXPECT_STREQ(kAquariumSettingTable[i].key, expected[i].first);

    dialog->SaveToFile();
    std::string inTableOrder;
    for (const SettingEntry& entry : kAquariumSettingTable)
        inTableOrder += std::string(entry.key) + "=" + Saved(entry.key) + "\n";
    EXPECT_EQ(inTableOrder, section);
    EXPECT_EQ(ReadProfileString(GetSettingsFilePath(), "Fish Number", "Fish0"), "3");
    EXPECT_EQ(AquariumSettings.QIPAONUM, 321);
    EXPECT_EQ(AquariumSettings.LOCKFORE_ROT, 0.0f); // the block's phases are not read again
    EXPECT_TRUE(Item(Dlg::kPreview2)->isVisible());
    EXPECT_FALSE(Item(Dlg::kPreview0)->isVisible());
}

// Fog and light reach the settings block with the next tick; the sound
// level reaches the device at once, as 65535 - value on both channels.
TEST_F(AquariumSettingsDlgTest, SlidersReachTheTankAndTheSound) {
    Open("FOGNONGDU=12\nLIGHTQIANGDU=50\nYINLIANG=32767\n");
    auto* fog = Item<QSlider>(Dlg::kFogSlider);
    fog->setFocus();
    QTest::keyClick(fog, Qt::Key_PageDown); // down a vertical slider: a larger value
    EXPECT_EQ(fog->value(), 17);
    auto* light = Item<QSlider>(Dlg::kLightSlider);
    QTest::keyClick(light, Qt::Key_End);
    EXPECT_EQ(light->value(), 100);
    EXPECT_TRUE(
        WaitFor([] { return AquariumSettings.FOGNONGDU == 17 && AquariumSettings.LIGHTQIANGDU == 100; }));

    auto* sound = Item<QSlider>(Dlg::kSoundSlider);
    const struct {
        Qt::Key key;
        std::uint16_t level;
    } cases[] = {{Qt::Key_Home, 65535}, {Qt::Key_End, 0}, {Qt::Key_PageUp, 13107}};
    for (const auto& c : cases) {
        QTest::keyClick(sound, c.key);
        EXPECT_EQ(DeviceVolumeLeft(), c.level);
        EXPECT_EQ(DeviceVolumeRight(), c.level);
    }
}

// The timer saves every 100 ms, but the file is replaced only when a value
// changed; the close box saves once more before the dialog ends.
TEST_F(AquariumSettingsDlgTest, TheFileIsReplacedOnlyAfterAChange) {
    Open("");
    auto inode = [] {
        struct stat st {};
        stat(GetSettingsFilePath().c_str(), &st);
        return st.st_ino;
    };
    ASSERT_TRUE(WaitFor([] { return Saved("FRONT AUTOJIANBIAN") == "1"; })); // the first save fills the file
    const ino_t settled = inode();
    const std::string text = ReadWholeFile(GetSettingsFilePath()).value();
    QTest::qWait(350); // several ticks with nothing changed
    EXPECT_EQ(inode(), settled);

    auto* bubbles = Item<QSlider>(Dlg::kBubbleSlider);
    const int step = bubbles->singleStep();
    QTest::keyClick(bubbles, Qt::Key_Down);
    ASSERT_TRUE(WaitFor([step] { return Saved("QIPAONUM") == std::to_string(step); }));
    EXPECT_NE(inode(), settled);

    QTest::keyClick(bubbles, Qt::Key_Down);
    dialog->close(); // the close box: saved at once, without waiting for a tick
    EXPECT_EQ(Saved("QIPAONUM"), std::to_string(2 * step));
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(AquariumSettingsDlgTest, ShowsTheTemplatesControlsAndHidesTheRest) {
    Open("");
    EXPECT_EQ(dialog->windowTitle(), "Aquarium Settings - Vornarium 1.0");
    for (const int id : {Dlg::kSoundSlider, Dlg::kBubbleSlider, Dlg::kFogSlider, Dlg::kLightSlider,
                         Dlg::kFrontColour, Dlg::kFrontFix, Dlg::kFrontAuto, Dlg::kLockFore, Dlg::kAutoViews,
                         Dlg::kViewsLeftRight, Dlg::kViewsNearFar, Dlg::kHyperlink, Dlg::kPreview0})
        EXPECT_TRUE(Item(id)->isVisible()) << id;
    for (const int id : {Dlg::kShowWater, Dlg::kShowLights, Dlg::kShowTerra, Dlg::kFrontGradual,
                         Dlg::kBackFix, Dlg::kBackColour, Dlg::kPreview1, Dlg::kPreviousBackground,
                         Dlg::kNextBackground, Dlg::kOk, Dlg::kCancel, Dlg::kAbout1})
        EXPECT_FALSE(Item(id)->isVisible()) << id;
    // Only the preview shown has its picture made.
    EXPECT_FALSE(Item<QLabel>(Dlg::kPreview0)->pixmap().isNull());
    for (const int id : {Dlg::kPreview1, Dlg::kPreview2, Dlg::kPreview3})
        EXPECT_TRUE(Item<QLabel>(id)->pixmap().isNull()) << id;
    EXPECT_FALSE(Item(Dlg::kPreviousBackground)->isEnabled()); // "BACKGROUND" 0
    EXPECT_TRUE(Item(Dlg::kNextBackground)->isEnabled());
    // Inside the dialog and not overlapping: the four sliders stand apart.
    const QRect sound = Item(Dlg::kSoundSlider)->geometry(), fog = Item(Dlg::kFogSlider)->geometry();
    EXPECT_LT(sound.right(), fog.left());
    EXPECT_TRUE(dialog->rect().contains(Item(Dlg::kBubbleSlider)->geometry()));
}

} // namespace
