// The screen saver's settings window, driven offscreen: each control saves
// at once, the autostart entry comes and goes with its check button, and
// the preview hides the window until it is done.
#include "platform/AutostartEntry.h"
#include "platform/IniFile.h"
#include "settings/AquariumSettings.h"
#include "settings/SaverSettings.h"
#include "tests/unit/TestFiles.h"
#include "ui/CColorSlider.h"
#include "ui/CHoverCheck.h"
#include "ui/CPictureButton.h"
#include "ui/CSaverSettingsDlg.h"

#include <QProcess>
#include <QSpinBox>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

// The settings file and the autostart entry are real files which outlive a dialog, so both are
// removed before and after each test. Otherwise a saved time or an entry from one test would be
// the starting state of the next.
class SaverSettingsDlgTest : public testing::Test {
protected:
    void SetUp() override {
        std::filesystem::remove(GetSettingsFilePath());
        std::string ignored;
        RemoveAutostartEntry(ignored);
    }
    void TearDown() override { SetUp(); }

    // Reads the file anew on each call, so it tells what has reached the disk and not what the
    // dialog holds. That makes it fit for polling.
    std::string Saved() const {
        return IniFile(GetSettingsFilePath()).Get(kSaverSection, kSaverStartAfterKey);
    }

    // Aims at the indicator's own rectangle, so that the click does not depend on how wide the
    // widget was laid out.
    static void ClickCheck(CHoverCheck* check) {
        QTest::mouseClick(check, Qt::LeftButton, {}, check->IndicatorRect().center());
    }
};

// Box and slider show one value, and a change of either reaches the other at once but the file
// only later, from a timer. The test changes each in turn, then goes past the upper limit, then
// closes the window before the timer has run.
TEST_F(SaverSettingsDlgTest, EachMinutesControlSavesBesideTheAquariumSections) {
    const std::string aquarium = "[Aquarium Settings]\r\nFOGNONGDU=7\r\n[Fish Number]\r\nFish0=3\r\n";
    WriteWholeFile(GetSettingsFilePath(), aquarium);
    CSaverSettingsDlg dialog(QStringLiteral("Idle time from the X server (MIT-SCREEN-SAVER)."), nullptr);
    dialog.show();
    EXPECT_EQ(dialog.MinutesBox()->value(), kSaverDefaultMinutes);
    EXPECT_EQ(dialog.IdleSourceLine(), "Idle time from the X server (MIT-SCREEN-SAVER).");

    dialog.MinutesBox()->setValue(25);
    EXPECT_EQ(dialog.MinutesSlider()->value(), 25) << "the slider follows the box";
    // Waiting runs the event loop, without which the timer could not fire.
    ASSERT_TRUE(QTest::qWaitFor([this] { return Saved() == "25"; }, 3000));

    dialog.MinutesSlider()->setFocus();
    // End jumps to the slider's maximum, so this also checks that its range ends at 120 like the
    // box's.
    QTest::keyClick(dialog.MinutesSlider(), Qt::Key_End);
    EXPECT_EQ(dialog.MinutesBox()->value(), kSaverMaxMinutes) << "the box follows the slider";
    ASSERT_TRUE(QTest::qWaitFor([this] { return Saved() == "120"; }, 3000));

    dialog.MinutesBox()->setValue(1000);
    EXPECT_EQ(dialog.MinutesBox()->value(), kSaverMaxMinutes);
    dialog.MinutesBox()->setValue(3);
    // No event loop runs between setting 3 and closing, so the timer has had no chance and the 3
    // in the file must come from closing.
    dialog.reject(); // closing saves at once what the timer had not written yet
    EXPECT_EQ(Saved(), "3");
    // The aquarium's sections byte for byte; the new section after them.
    EXPECT_EQ(*ReadWholeFile(GetSettingsFilePath()), aquarium + "[Screen Saver]\r\nStartAfterMinutes=3\r\n");

    CSaverSettingsDlg again(QString(), nullptr);
    EXPECT_EQ(again.MinutesBox()->value(), 3) << "the saved time is shown next time";
}

// The check button stands for a file: the first click has to create the entry and the second to
// delete it. A dialog opened in between has to find it.
TEST_F(SaverSettingsDlgTest, SessionStartWritesAndRemovesTheAutostartEntry) {
    CSaverSettingsDlg dialog(QString(), nullptr);
    dialog.show();
    EXPECT_FALSE(dialog.SessionStartCheck()->GetCheck());

    ClickCheck(dialog.SessionStartCheck());
    EXPECT_TRUE(dialog.SessionStartCheck()->GetCheck());
    const std::string path = AutostartEntryPath();
    EXPECT_EQ(path, std::string(std::getenv("XDG_CONFIG_HOME")) + "/autostart/vornarium-saver.desktop");
    const auto text = ReadWholeFile(path);
    ASSERT_TRUE(text.has_value());
    // The line breaks on both sides make this match the whole line, so an additional argument
    // after --saver would fail.
    EXPECT_NE(text->find("\nExec=vornarium --saver\n"), std::string::npos);
    QProcess validate;
    validate.start("desktop-file-validate", {QString::fromStdString(path)});
    ASSERT_TRUE(validate.waitForFinished(10000)) << "desktop-file-validate (desktop-file-utils) is needed";
    EXPECT_EQ(validate.exitCode(), 0) << validate.readAll().toStdString();

    CSaverSettingsDlg reopened(QString(), nullptr);
    EXPECT_TRUE(reopened.SessionStartCheck()->GetCheck()) << "the switch shows the entry that is there";

    ClickCheck(dialog.SessionStartCheck());
    EXPECT_FALSE(dialog.SessionStartCheck()->GetCheck());
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(dialog.StatusLine(), "");
}

// A file where the autostart folder belongs: the switch stays off and says why.
TEST_F(SaverSettingsDlgTest, AnEntryThatCannotBeWrittenIsReported) {
    const std::string folder = std::string(std::getenv("XDG_CONFIG_HOME")) + "/autostart";
    // An earlier test may have left the folder behind, and a file cannot be written over a folder.
    std::filesystem::remove_all(folder);
    // A plain file in the way stops the entry even for root, whom a folder without write
    // permission would not stop.
    WriteWholeFile(folder, "not a folder");
    CSaverSettingsDlg dialog(QString(), nullptr);
    dialog.show();
    ClickCheck(dialog.SessionStartCheck());
    EXPECT_FALSE(dialog.SessionStartCheck()->GetCheck());
    EXPECT_TRUE(dialog.StatusLine().startsWith("Cannot write the autostart entry: "))
        << dialog.StatusLine().toStdString();
    // Left in place, the file would keep later tests from writing their entries.
    std::filesystem::remove(folder);
}

// The dialog hands its callback a function to call when the preview is over, and the callback
// returns whether the preview began. Keeping that function in finish lets the test look at the
// window while the preview is still running.
TEST_F(SaverSettingsDlgTest, PreviewHidesTheWindowUntilItEnds) {
    std::function<void()> finish;
    int previews = 0;
    CSaverSettingsDlg dialog(QString(), [&](std::function<void()> finished) {
        ++previews;
        finish = std::move(finished);
        return true;
    });
    dialog.show();
    dialog.MinutesBox()->setValue(42);
    QTest::mouseClick(dialog.PreviewButton(), Qt::LeftButton);
    EXPECT_EQ(previews, 1);
    EXPECT_FALSE(dialog.isVisible()) << "the tanks are not covered by the window";
    // Read right after the click, without polling: the preview button has to write a pending time
    // itself and not leave it to the timer.
    EXPECT_EQ(Saved(), "42") << "the preview shows the time as set";
    finish();
    EXPECT_TRUE(dialog.isVisible());

    // A preview that returns false never calls its finished function, so the window must be
    // visible without it, or the user would be left with no window at all.
    CSaverSettingsDlg unavailable(QString(), [](std::function<void()>) { return false; });
    unavailable.show();
    QTest::mouseClick(unavailable.PreviewButton(), Qt::LeftButton);
    EXPECT_TRUE(unavailable.isVisible());
    EXPECT_EQ(unavailable.StatusLine(), "The preview could not be shown.");
}

} // namespace
