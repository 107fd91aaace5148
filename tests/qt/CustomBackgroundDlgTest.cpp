// The custom background dialog under the offscreen platform: its template,
// the controls' handlers, hiding and saving, and the slideshow timer that
// runs while the dialog is hidden. Textures come from a stand-in: every
// path but "bad.png" gives a new texture name.
#include "platform/IniFile.h"
#include "platform/MessageBox.h"
#include "settings/AquariumSettings.h"
#include "ui/CCustomBackgroundDlg.h"
#include "ui/CHoverCheck.h"
#include "ui/CPictureButton.h"
#include "ui/DialogUnits.h"
#include "ui/FileChooser.h"
#include "ui/FileChooserDialog.h"
#include "ui/SlideshowSession.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Keeps the texts in order of arrival and drops the captions, so a test can compare the whole
// list.
std::vector<std::string> messages;
void RecordMessage(const std::string& text, const std::string&) {
    messages.push_back(text);
}

class BackgroundDlgTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The settings file and the two globals below outlast a dialog, so they are reset before
        // each test. The file must go before MakeDialog, since the dialog takes its starting state
        // from it.
        std::remove(GetSettingsFilePath().c_str());
        messages.clear();
        SetMessageBoxHandler(RecordMessage);
        currentPicture = 0;
        customBackgroundOn = false;
    }
    void TearDown() override { SetMessageBoxHandler(nullptr); }

    std::unique_ptr<CCustomBackgroundDlg> MakeDialog() {
        return std::make_unique<CCustomBackgroundDlg>(PictureTextureFunctions{
            [this](const std::string& path) { return path.ends_with("bad.png") ? 0u : ++lastTexture; },
            [this](unsigned int texture) { released.push_back(texture); }});
    }
    // Clicks "Add Image" and picks path in the file chooser that opens.
    // The path typed into the chooser's path box, as a user may do.
    static void AddThroughChooser(CCustomBackgroundDlg& dialog, const QString& path) {
        bool chooserSeen = false;
        QTimer watch; // until the chooser is up (a portal may be asked first)
        QObject::connect(&watch, &QTimer::timeout, [&] {
            auto* chooser = qobject_cast<CFileChooserDlg*>(QApplication::activeModalWidget());
            if (!chooser || chooserSeen)
                return;
            chooserSeen = true;
            watch.stop();
            EXPECT_EQ(chooser->windowTitle(), "Choose a picture to add");
            chooser->PathBox()->setText(path);
            QTest::keyClick(chooser->PathBox(), Qt::Key_Return);
        });
        watch.start(10);
        dialog.Button(CCustomBackgroundDlg::kAddImageId)->click();
        EXPECT_TRUE(chooserSeen);
    }
    static void ClickRow(QTableWidget* list, int row) {
        const QRect cell = list->visualRect(list->model()->index(row, 1));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    }
    static QStringList States(QTableWidget* list) {
        QStringList states;
        for (int i = 0; i < list->rowCount(); ++i)
            states << list->item(i, 1)->text();
        return states;
    }
    // An (empty) file under the scratch directory: the chooser takes only
    // files that exist.
    QString Picture(const QString& name) {
        const QString path = pictures.filePath(name);
        QDir().mkpath(QFileInfo(path).path());
        QFile(path).open(QIODevice::WriteOnly);
        return path;
    }
    static std::string Saved(const char* key) {
        return IniFile(GetSettingsFilePath()).Get(kCustomImagesSection, key);
    }

    unsigned int lastTexture = 0;
    std::vector<unsigned int> released;
    QTemporaryDir pictures;
};

TEST_F(BackgroundDlgTest, ControlsStandWhereTheTemplatePutsThem) {
    auto dialog = MakeDialog();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle(), "Custom Background - Vornarium 1.0");
    // The expected rectangles are converted with the dialog's own font, so they hold whatever font
    // the machine supplies.
    const DialogUnits units(dialog->font());
    EXPECT_EQ(dialog->size(), units.Size(248, 135));
    EXPECT_EQ(dialog->Check(CCustomBackgroundDlg::kOwnImageId)->geometry(), units.Rect(8, 10, 9, 10));
    EXPECT_EQ(dialog->Check(CCustomBackgroundDlg::kRandomId)->geometry(), units.Rect(199, 12, 10, 9));
    EXPECT_EQ(dialog->List()->geometry(), units.Rect(10, 26, 231, 87));
    EXPECT_EQ(dialog->IntervalBox()->geometry(), units.Rect(204, 118, 24, 12));
    EXPECT_EQ(dialog->Button(CCustomBackgroundDlg::kRemoveImageId)->geometry(), units.Rect(63, 117, 51, 11));
    QStringList labels;
    for (const QLabel* label : dialog->findChildren<QLabel*>())
        labels << label->text();
    // The list is compared in order and as a whole, so an added, missing or reordered label fails,
    // as does losing the blank after "Random".
    EXPECT_EQ(labels,
              (QStringList{"Use your own image", "Repeat One", "Repeat All", "Random ", "Interval", "S"}));

    QTableWidget* list = dialog->List();
    EXPECT_EQ(list->horizontalHeaderItem(0)->text(), "Backgrounds Directory");
    EXPECT_EQ(list->horizontalHeaderItem(1)->text(), "State");
    EXPECT_EQ(list->horizontalHeader()->sectionResizeMode(0), QHeaderView::Stretch); // fills the list
    EXPECT_EQ(list->columnWidth(1), 50);
    EXPECT_TRUE(list->showGrid());
    EXPECT_EQ(list->selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(list->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_EQ(list->palette().color(QPalette::Base), QColor(0xCF, 0xB8, 0x82));
    EXPECT_EQ(list->palette().color(QPalette::Text), QColor(0, 0, 255));

    EXPECT_EQ(dialog->Button(CCustomBackgroundDlg::kAddImageId)->TooltipText(), "Add Aquarium Background");
    EXPECT_EQ(dialog->Button(CCustomBackgroundDlg::kRemoveImageId)->TooltipText(),
              "Remove Aquarium Background");
    EXPECT_EQ(dialog->Button(CCustomBackgroundDlg::kRemoveAllId)->TooltipText(),
              "Remove All Aquarium Backgrounds");
    // No saved section: box off, Repeat One, interval "5" that takes digits only.
    EXPECT_FALSE(dialog->Check(CCustomBackgroundDlg::kOwnImageId)->GetCheck());
    EXPECT_TRUE(dialog->Check(CCustomBackgroundDlg::kRepeatOneId)->GetCheck());
    EXPECT_FALSE(dialog->Check(CCustomBackgroundDlg::kRepeatAllId)->GetCheck());
    EXPECT_EQ(dialog->IntervalBox()->text(), "5");
    // The box is emptied first, or the typed digits would join the "5". Of "1a2-b" only 1 and 2
    // get through, and the slideshow has the new text at once, without the dialog being hidden or
    // saved.
    dialog->IntervalBox()->clear();
    QTest::keyClicks(dialog->IntervalBox(), "1a2-b");
    EXPECT_EQ(dialog->IntervalBox()->text(), "12");
    EXPECT_EQ(dialog->Slideshow().intervalText, "12");
}

// Add, click, remove and the switches, as the user drives them.
TEST_F(BackgroundDlgTest, HandlersDriveTheSlideshow) {
    auto dialog = MakeDialog();
    dialog->ShowCentred();
    BackgroundSlideshow& show = dialog->Slideshow();
    QTableWidget* list = dialog->List();

    QTest::mouseClick(dialog->Check(CCustomBackgroundDlg::kOwnImageId), Qt::LeftButton);
    EXPECT_TRUE(show.ownImage && show.slideshowRunning);
    show.StopSlideshow();                           // as after a picture that failed to load
    AddThroughChooser(*dialog, Picture("one.png")); // the first picture starts it again
    EXPECT_TRUE(show.slideshowRunning);
    EXPECT_EQ(show.tickCount, -1);
    show.tickCount = 3;
    AddThroughChooser(*dialog, Picture("two.png")); // the second does not restart it
    EXPECT_GE(show.tickCount, 3);
    const QString bad = Picture("bad.png");
    AddThroughChooser(*dialog, bad);
    EXPECT_EQ(messages, std::vector<std::string>{"(" + bad.toStdString() + ")image loading error."});
    EXPECT_FALSE(show.slideshowRunning);
    QTest::mouseClick(dialog->Check(CCustomBackgroundDlg::kOwnImageId), Qt::LeftButton); // off
    QTest::mouseClick(dialog->Check(CCustomBackgroundDlg::kOwnImageId), Qt::LeftButton); // on again
    EXPECT_TRUE(show.slideshowRunning);
    ASSERT_EQ(list->rowCount(), 2);
    EXPECT_EQ(list->item(1, 0)->text(), Picture("two.png"));

    // A click on a row shows its picture at once, and so does a row chosen
    // with the arrow keys; the rows take no edit box.
    ClickRow(list, 1);
    EXPECT_EQ(currentPicture, 2);
    EXPECT_EQ(States(list), (QStringList{"OFF", "ON"}));
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(currentPicture, 1);
    EXPECT_EQ(States(list), (QStringList{"ON", "OFF"}));
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(currentPicture, 2);
    QTest::keyClick(list, Qt::Key_F2);
    EXPECT_EQ(list->findChild<QLineEdit*>(), nullptr);

    // Order buttons: exactly one stays checked, also after a click on it.
    CHoverCheck* random = dialog->Check(CCustomBackgroundDlg::kRandomId);
    CHoverCheck* repeatOne = dialog->Check(CCustomBackgroundDlg::kRepeatOneId);
    QTest::mouseClick(repeatOne, Qt::LeftButton);
    EXPECT_TRUE(repeatOne->GetCheck());
    EXPECT_EQ(show.playOrder, RepeatOne);
    QTest::mouseClick(random, Qt::LeftButton);
    EXPECT_TRUE(random->GetCheck());
    EXPECT_FALSE(repeatOne->GetCheck());
    EXPECT_EQ(show.playOrder, RandomOrder);

    // Remove Image takes the selected row and its texture.
    ClickRow(list, 1);
    dialog->Button(CCustomBackgroundDlg::kRemoveImageId)->click();
    EXPECT_EQ(released, std::vector<unsigned int>{2});
    ASSERT_EQ(list->rowCount(), 1);
    EXPECT_TRUE(list->selectedItems().isEmpty());
    EXPECT_EQ(States(list), QStringList{"ON"});
    dialog->Button(CCustomBackgroundDlg::kRemoveAllId)->click();
    EXPECT_EQ(list->rowCount(), 0);
    EXPECT_EQ(released, (std::vector<unsigned int>{2, 1}));
}

// Every check's text, which stands apart from its indicator, toggles it
// as the indicator does.
TEST_F(BackgroundDlgTest, ClickingACheckTextTogglesTheCheck) {
    auto dialog = MakeDialog();
    dialog->ShowCentred();
    auto labelOf = [&](CHoverCheck* check) {
        for (auto* label : dialog->findChildren<QLabel*>())
            if (label->buddy() == check)
                return label;
        return static_cast<QLabel*>(nullptr);
    };
    CHoverCheck* own = dialog->Check(CCustomBackgroundDlg::kOwnImageId);
    ASSERT_NE(labelOf(own), nullptr);
    QTest::mouseClick(labelOf(own), Qt::LeftButton);
    EXPECT_TRUE(own->GetCheck());
    EXPECT_TRUE(dialog->Slideshow().ownImage);
    QTest::mouseClick(labelOf(own), Qt::LeftButton);
    EXPECT_FALSE(dialog->Slideshow().ownImage);
    const struct {
        int id;
        int order;
    } orders[] = {{CCustomBackgroundDlg::kRepeatAllId, RepeatAll},
                  {CCustomBackgroundDlg::kRandomId, RandomOrder},
                  {CCustomBackgroundDlg::kRepeatOneId, RepeatOne}};
    for (const auto& order : orders) {
        CHoverCheck* check = dialog->Check(order.id);
        ASSERT_NE(labelOf(check), nullptr);
        QTest::mouseClick(labelOf(check), Qt::LeftButton);
        EXPECT_TRUE(check->GetCheck()) << order.id;
        EXPECT_EQ(dialog->Slideshow().playOrder, order.order);
        EXPECT_TRUE(check->hasFocus() || !QApplication::focusWidget()) << order.id;
    }
}

// Enter does nothing; Escape and the close box hide and save; the list
// survives hiding and showing.
TEST_F(BackgroundDlgTest, EscapeAndCloseHideAndSave) {
    auto dialog = MakeDialog();
    dialog->ShowCentred();
    // The blank and the non-ASCII letters check that a path survives the chooser, the settings
    // file and the list unchanged. It is compared as UTF-8, which toStdString produces.
    const QString path = Picture("ü é/one.png");
    AddThroughChooser(*dialog, path);
    QTest::keyClick(dialog.get(), Qt::Key_Return);
    EXPECT_TRUE(dialog->isVisible());
    // SetUp deleted the file, so its absence shows that neither adding a picture nor pressing
    // Enter has saved anything.
    EXPECT_FALSE(std::filesystem::exists(GetSettingsFilePath()));

    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    // ImageSum is the number of pictures, and the ImageList keys count from 0, so a single picture
    // is stored under ImageList0.
    EXPECT_EQ(Saved("ImageSum"), "1");
    EXPECT_EQ(Saved("ImageList0"), path.toStdString());
    EXPECT_EQ(Saved("RepeatImage"), "1");

    dialog->ShowCentred();
    ASSERT_EQ(dialog->List()->rowCount(), 1);
    EXPECT_EQ(dialog->List()->item(0, 0)->text(), path);
    // The path can be edited, but the edit is not kept.
    dialog->List()->editItem(dialog->List()->item(0, 0));
    // The cell's editor is a child of the viewport and exists only while editing, so it is looked
    // up after editItem and checked before any typing.
    auto* editor = dialog->List()->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, "elsewhere.png");
    QTest::keyClick(editor, Qt::Key_Return);
    // Return commits the edit, so the old path here means that the change was undone, not merely
    // left pending.
    EXPECT_EQ(dialog->List()->item(0, 0)->text(), path);
    // Ticking the box gives the close box something new to save, so the check below cannot pass on
    // what Escape wrote earlier.
    QTest::mouseClick(dialog->Check(CCustomBackgroundDlg::kOwnImageId), Qt::LeftButton);
    dialog->close();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(Saved("OwnImage"), "1");
}

// The timer runs the slideshow while the dialog is hidden: the box reaches
// customBackgroundOn, and with interval 0 the pictures follow each other.
TEST_F(BackgroundDlgTest, TheSlideshowRunsWhileTheDialogIsHidden) {
    // These keys are written before the dialog exists because it reads them while being built.
    // CycImage selects Repeat All, ImageTime fills the interval box, and ImageSum says how many
    // ImageList entries to load; a.png becomes texture 1 and b.png texture 2.
    WriteProfileString(GetSettingsFilePath(), kCustomImagesSection, "OwnImage", "1");
    WriteProfileString(GetSettingsFilePath(), kCustomImagesSection, "CycImage", "1");
    WriteProfileString(GetSettingsFilePath(), kCustomImagesSection, "ImageTime", "0");
    WriteProfileString(GetSettingsFilePath(), kCustomImagesSection, "ImageSum", "2");
    WriteProfileString(GetSettingsFilePath(), kCustomImagesSection, "ImageList0", "a.png");
    WriteProfileString(GetSettingsFilePath(), kCustomImagesSection, "ImageList1", "b.png");
    auto dialog = MakeDialog();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(dialog->Check(CCustomBackgroundDlg::kOwnImageId)->GetCheck());
    EXPECT_TRUE(dialog->Check(CCustomBackgroundDlg::kRepeatAllId)->GetCheck());
    EXPECT_EQ(dialog->IntervalBox()->text(), "0");
    // qWaitFor runs the event loop, which lets the dialog's timer fire. Seeing 2 and then 1 proves
    // that the show moves on and wraps round to the first picture. Each wait gives up after 5
    // seconds.
    EXPECT_TRUE(QTest::qWaitFor([] { return customBackgroundOn && currentPicture == 2; }, 5000));
    EXPECT_TRUE(QTest::qWaitFor([] { return currentPicture == 1; }, 5000));
    // No events are processed between the end of the wait and this line, so the timer cannot move
    // on to the next picture before the states are read.
    EXPECT_EQ(States(dialog->List()), (QStringList{"ON", "OFF"}));
}

// The application's slideshow runs without a dialog; a dialog made while it
// runs shows the session's list, switches and interval (not its own start
// text), and the slideshow goes on once the dialog is gone.
TEST_F(BackgroundDlgTest, ADialogMadeLaterMirrorsTheApplicationsSlideshow) {
    WriteProfileString(GetSettingsFilePath(), kCustomImagesSection, "OwnImage", "1");
    WriteProfileString(GetSettingsFilePath(), kCustomImagesSection, "CycImage", "1");
    WriteProfileString(GetSettingsFilePath(), kCustomImagesSection, "ImageTime", "0");
    WriteProfileString(GetSettingsFilePath(), kCustomImagesSection, "ImageSum", "2");
    WriteProfileString(GetSettingsFilePath(), kCustomImagesSection, "ImageList0", "a.png");
    WriteProfileString(GetSettingsFilePath(), kCustomImagesSection, "ImageList1", "b.png");
    unsigned int made = 0;
    PictureTextureFunctions textures;
    textures.load = [&made](const std::string&) { return ++made; };
    textures.release = [](unsigned int) {};
    SlideshowSession session(textures);
    session.Start();
    EXPECT_TRUE(QTest::qWaitFor([] { return customBackgroundOn && currentPicture == 2; }, 5000));
    {
        CCustomBackgroundDlg dialog(session);
        EXPECT_TRUE(dialog.Check(CCustomBackgroundDlg::kOwnImageId)->GetCheck());
        EXPECT_TRUE(dialog.Check(CCustomBackgroundDlg::kRepeatAllId)->GetCheck());
        EXPECT_EQ(dialog.IntervalBox()->text(), "0");
        EXPECT_EQ(dialog.List()->rowCount(), 2);
        EXPECT_TRUE(QTest::qWaitFor([&] { return States(dialog.List()).contains("ON"); }, 5000));
    }
    EXPECT_EQ(session.Slideshow().intervalText, "0");
    EXPECT_TRUE(QTest::qWaitFor([] { return currentPicture == 1; }, 5000));
    EXPECT_TRUE(QTest::qWaitFor([] { return currentPicture == 2; }, 5000))
        << "the slideshow stopped with the dialog";
}

} // namespace
