// The custom music dialog under the offscreen platform: its template, the
// load and save of section "Custom Settings", and its own messages. The
// tracks named here do not exist, so nothing is ever heard.
#include "ui/CCustomMusicDlg.h"
#include "audio/AudioDevice.h"
#include "platform/IniFile.h"
#include "platform/MessageBox.h"
#include "platform/Profile.h"
#include "settings/AquariumSettings.h"
#include "tests/unit/TestFiles.h"
#include "ui/CColorSlider.h"
#include "ui/CHoverCheck.h"
#include "ui/CPlaylistList.h"
#include "ui/DialogUnits.h"
#include "ui/MusicSession.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

const char* const kSection = "Custom Settings";

class CustomMusicDlgTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::remove(GetSettingsFilePath());
        std::filesystem::remove(ProfileFilePath());
    }
    void TearDown() override { CloseAudioDevice(); }

    static void Write(const std::string& text) { WriteWholeFile(GetSettingsFilePath(), text); }
    static std::string Saved(const char* key) {
        return ReadProfileString(GetSettingsFilePath(), kSection, key);
    }
    static bool Checked(const CCustomMusicDlg& dlg, int id) {
        return static_cast<CHoverCheck*>(dlg.Control(id))->GetCheck();
    }

    ScopedEnvironment noSound{"SDL_AUDIODRIVER", "dummy"};
};

TEST_F(CustomMusicDlgTest, ControlsStandWhereTheTemplatePutsThem) {
    WriteWholeFile(ProfileFilePath(), "[Settings]\nVolume=640\n");
    CCustomMusicDlg dlg;
    EXPECT_FALSE(dlg.isVisible()); // created hidden
    EXPECT_EQ(dlg.windowTitle(), "Custom Music - Vornarium 1.0");
    const DialogUnits du(dlg.font());
    EXPECT_EQ(dlg.size(), du.Size(317, 151));
    const struct {
        int id;
        QRect place;
        const char* text;
    } controls[] = {
        {CCustomMusicDlg::IDC_ONOFF, du.Rect(17, 19, 54, 12), "On/Off"},
        {CCustomMusicDlg::IDC_REPEATONE, du.Rect(100, 20, 58, 8), "Repeat One"},
        {CCustomMusicDlg::IDC_REPEATALL, du.Rect(186, 20, 53, 8), "Repeat All"},
        {CCustomMusicDlg::IDC_RANDOM, du.Rect(262, 20, 41, 8), "Random "},
        {CCustomMusicDlg::IDC_MUSICLIST, du.Rect(15, 44, 250, 95), nullptr},
        {CCustomMusicDlg::IDC_ADDMUSIC, du.Rect(270, 44, 38, 11), "Add Music"},
        {CCustomMusicDlg::IDC_REMOVE, du.Rect(270, 57, 38, 11), "Remove"},
        {CCustomMusicDlg::IDC_REMOVEALL, du.Rect(270, 70, 38, 11), "Remove All"},
        {CCustomMusicDlg::IDC_PLAY, du.Rect(270, 83, 38, 11), "Play"},
        {CCustomMusicDlg::IDC_STOP, du.Rect(270, 97, 38, 11), "Stop"},
        {CCustomMusicDlg::IDC_VOLUME, du.Rect(271, 122, 33, 13), nullptr},
        {CCustomMusicDlg::IDC_TRACKPOS, du.Rect(227, 7, 36, 8), nullptr},
        {CCustomMusicDlg::IDC_MEDIAHOST, du.Rect(196, 7, 24, 8), "Static"},
    };
    for (const auto& c : controls) {
        SCOPED_TRACE(c.id);
        QWidget* control = dlg.Control(c.id);
        ASSERT_NE(control, nullptr);
        // The button column and the volume slider may grow to the right
        // where the desktop's font needs it; they keep the rest.
        const bool mayGrow = c.place.left() >= du.X(270) && c.place.top() >= du.Y(44);
        if (mayGrow) {
            EXPECT_EQ(control->pos(), c.place.topLeft());
            EXPECT_EQ(control->height(), c.place.height());
            EXPECT_GE(control->width(), c.place.width());
            EXPECT_LE(control->geometry().right(), dlg.rect().right());
        } else {
            EXPECT_EQ(control->geometry(), c.place);
        }
        if (auto* button = qobject_cast<QAbstractButton*>(control); button && c.text) {
            EXPECT_EQ(button->text(), c.text);
        }
    }
    EXPECT_TRUE(dlg.Control(CCustomMusicDlg::IDC_TRACKPOS)->isHidden());
    EXPECT_TRUE(dlg.Control(CCustomMusicDlg::IDC_MEDIAHOST)->isHidden());

    auto* list = static_cast<CPlaylistList*>(dlg.Control(CCustomMusicDlg::IDC_MUSICLIST));
    EXPECT_EQ(list->headerItem()->text(0), "Music List");
    EXPECT_TRUE(list->header()->stretchLastSection()); // the column spans the list
    EXPECT_EQ(list->palette().color(QPalette::Base), QColor(0xCF, 0xB8, 0x82));
    EXPECT_EQ(list->palette().color(QPalette::Text), QColor(0, 0, 255));

    // Only "Repeat One" checked; the volume from the profile.
    EXPECT_FALSE(Checked(dlg, CCustomMusicDlg::IDC_ONOFF));
    EXPECT_TRUE(Checked(dlg, CCustomMusicDlg::IDC_REPEATONE));
    EXPECT_FALSE(Checked(dlg, CCustomMusicDlg::IDC_REPEATALL));
    EXPECT_FALSE(Checked(dlg, CCustomMusicDlg::IDC_RANDOM));
    auto* volume = static_cast<CColorSlider*>(dlg.Control(CCustomMusicDlg::IDC_VOLUME));
    EXPECT_EQ(volume->minimum(), 0);
    EXPECT_EQ(volume->maximum(), 1000);
    EXPECT_EQ(volume->value(), 640);
    EXPECT_EQ(dlg.Playlist().Volume(), 640);
    volume->setValue(300);
    EXPECT_EQ(dlg.Playlist().Volume(), 300);
    // The keys step by a fiftieth and a fifth of the range, to its ends.
    for (int press = 0; press < 10; ++press)
        QTest::keyClick(volume, Qt::Key_Left);
    EXPECT_EQ(dlg.Playlist().Volume(), 100);
    QTest::keyClick(volume, Qt::Key_PageUp);
    EXPECT_EQ(volume->value(), 300);
    QTest::keyClick(volume, Qt::Key_PageDown);
    QTest::keyClick(volume, Qt::Key_PageDown);
    EXPECT_EQ(volume->value(), 0);
    QTest::keyClick(volume, Qt::Key_Right);
    EXPECT_EQ(dlg.Playlist().Volume(), 20);
}

// Random wins over Repeat All over Repeat One; none at all means Repeat One.
// The next save writes the one mode that won.
TEST_F(CustomMusicDlgTest, LoadsModesByPrecedenceAndSavesTheWinner) {
    const struct {
        const char* random;
        const char* cyc;
        const char* repeat;
        int mode;
        const char* saved; // RandomMusic, CycMusic, RepeatMusic
    } cases[] = {
        {"1", "1", "1", RandomOrder, "100"},
        {"0", "1", "1", RepeatAll, "010"},
        {"0", "0", "0", RepeatOne, "001"},
        {"2", "", "yes", RepeatOne, "001"}, // only "1" counts as on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.random << c.cyc << c.repeat);
        Write(std::string("[Custom Settings]\nRandomMusic=") + c.random + "\nCycMusic=" + c.cyc +
              "\nRepeatMusic=" + c.repeat + "\n");
        CCustomMusicDlg dlg;
        EXPECT_EQ(dlg.Playlist().PlayMode(), c.mode);
        EXPECT_EQ(Checked(dlg, CCustomMusicDlg::IDC_RANDOM), c.mode == RandomOrder);
        EXPECT_EQ(Checked(dlg, CCustomMusicDlg::IDC_REPEATALL), c.mode == RepeatAll);
        EXPECT_EQ(Checked(dlg, CCustomMusicDlg::IDC_REPEATONE), c.mode == RepeatOne);
        dlg.SavePlaylist();
        EXPECT_EQ(Saved("RandomMusic") + Saved("CycMusic") + Saved("RepeatMusic"), c.saved);
        EXPECT_EQ(Saved("OwnMusic"), "0");
        EXPECT_EQ(Saved("MusicSum"), "0");
    }
}

// Paths are kept whole, at any length and in UTF-8; surplus keys of a
// longer list stay in the file, the count bounds what is read back.
TEST_F(CustomMusicDlgTest, PlaylistRoundTripsWholePaths) {
    const std::string longPath = "/music/" + std::string(300, 'x') + "/Größe – 海.mp3";
    Write("[Custom Settings]\nMusicSum=2\nMusicList0=" + longPath + "\nMusicList1=\nMusicList2=/old.wav\n");
    {
        CCustomMusicDlg dlg;
        auto* list = static_cast<CPlaylistList*>(dlg.Control(CCustomMusicDlg::IDC_MUSICLIST));
        ASSERT_EQ(list->topLevelItemCount(), 2); // an empty text too
        EXPECT_EQ(list->topLevelItem(0)->text(0).toStdString(), longPath);
        EXPECT_EQ(list->topLevelItem(1)->text(0), "");
        dlg.SavePlaylist();
    }
    EXPECT_EQ(Saved("MusicList0"), longPath);
    EXPECT_EQ(Saved("MusicSum"), "2");
    EXPECT_EQ(Saved("MusicList2"), "/old.wav");
}

TEST_F(CustomMusicDlgTest, RemoveWithoutSelectionShowsTheMessage) {
    static std::string text, caption;
    static int shown;
    text.clear(), caption.clear(), shown = 0;
    SetMessageBoxHandler([](const std::string& t, const std::string& c) { text = t, caption = c, ++shown; });
    Write("[Custom Settings]\nMusicSum=2\nMusicList0=/a.mp3\nMusicList1=/b.mp3\n");
    CCustomMusicDlg dlg;
    auto* list = static_cast<CPlaylistList*>(dlg.Control(CCustomMusicDlg::IDC_MUSICLIST));
    auto* remove = static_cast<QPushButton*>(dlg.Control(CCustomMusicDlg::IDC_REMOVE));
    remove->click();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(text, "Please select an item from the music list!");
    EXPECT_EQ(caption, "VornaFishScr");
    EXPECT_EQ(list->topLevelItemCount(), 2);

    // With a selection the row goes, without a message.
    list->topLevelItem(0)->setSelected(true);
    remove->click();
    EXPECT_EQ(shown, 1);
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(list->topLevelItem(0)->text(0), "/b.mp3");
    SetMessageBoxHandler(nullptr);
}

// Escape and the close box hide and save; Enter does nothing.
TEST_F(CustomMusicDlgTest, EscapeAndCloseHideAndSaveEnterDoesNothing) {
    CCustomMusicDlg dlg;
    dlg.ShowCentred();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    static_cast<QPushButton*>(dlg.Control(CCustomMusicDlg::IDC_PLAY))->setFocus();
    QTest::keyClick(&dlg, Qt::Key_Return);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(Saved("RepeatMusic"), "");

    static_cast<CHoverCheck*>(dlg.Control(CCustomMusicDlg::IDC_RANDOM))->click();
    QTest::keyClick(&dlg, Qt::Key_Escape);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(Saved("RandomMusic"), "1");
    EXPECT_EQ(Saved("RepeatMusic"), "0");

    dlg.ShowCentred();
    static_cast<CHoverCheck*>(dlg.Control(CCustomMusicDlg::IDC_REPEATALL))->click();
    dlg.close();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(Saved("CycMusic"), "1");
}

// "OwnMusic" on with an empty list: nothing plays, the switch shows on and
// the ambient sound is told within one poll that the own music is on.
TEST_F(CustomMusicDlgTest, OwnMusicOnWithAnEmptyListReportsOnAndPlaysNothing) {
    Write("[Custom Settings]\nOwnMusic=1\nMusicSum=0\n");
    customMusicOn = false;
    CCustomMusicDlg dlg;
    EXPECT_TRUE(Checked(dlg, CCustomMusicDlg::IDC_ONOFF));
    EXPECT_EQ(dlg.Playlist().State(), MusicIdle);
    EXPECT_TRUE(QTest::qWaitFor([] { return customMusicOn; }, 2000));

    static_cast<CHoverCheck*>(dlg.Control(CCustomMusicDlg::IDC_ONOFF))->click();
    EXPECT_TRUE(QTest::qWaitFor([] { return !customMusicOn; }, 2000));
}

// The application's session runs without a dialog; a dialog made later
// shows the session's playlist, volume and order, its commands reach the
// session, and the session goes on polling once the dialog is gone.
TEST_F(CustomMusicDlgTest, ADialogMadeLaterMirrorsTheApplicationsSession) {
    WriteWholeFile(ProfileFilePath(), "[Settings]\nVolume=640\n");
    Write("[Custom Settings]\nCycMusic=1\nMusicSum=2\nMusicList0=/a.mp3\nMusicList1=/b.mp3\n");
    customMusicOn = true;
    MusicSession session;
    session.Start();
    EXPECT_TRUE(QTest::qWaitFor([] { return !customMusicOn; }, 2000)) << "no poll without a dialog";
    {
        CCustomMusicDlg dlg(session);
        EXPECT_FALSE(Checked(dlg, CCustomMusicDlg::IDC_ONOFF));
        EXPECT_TRUE(Checked(dlg, CCustomMusicDlg::IDC_REPEATALL));
        EXPECT_EQ(
            static_cast<CPlaylistList*>(dlg.Control(CCustomMusicDlg::IDC_MUSICLIST))->topLevelItemCount(), 2);
        EXPECT_EQ(static_cast<QSlider*>(dlg.Control(CCustomMusicDlg::IDC_VOLUME))->value(), 640);
        static_cast<CHoverCheck*>(dlg.Control(CCustomMusicDlg::IDC_RANDOM))->click();
        EXPECT_EQ(session.Playlist().PlayMode(), RandomOrder);
    }
    EXPECT_EQ(session.Playlist().RowCount(), 2);
    customMusicOn = true;
    EXPECT_TRUE(QTest::qWaitFor([] { return !customMusicOn; }, 2000)) << "the poll stopped with the dialog";
}

} // namespace
