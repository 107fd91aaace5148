#include "ui/CFishSettingsDlg.h"

#include "fish/Population.h"
#include "platform/IniFile.h"
#include "platform/Random.h"
#include "settings/AquariumSettings.h"
#include "ui/CPictureButton.h"
#include "ui/FishSheet.h"
#include "ui/FishSheetList.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <array>
#include <cstdio>
#include <gtest/gtest.h>
#include <memory>
#include <numeric>

namespace {

using Counts = std::array<int, kKindCount>;

std::string KeyName(int kind) {
    return "Fish" + std::to_string(kind);
}

class FishSettingsDlgTest : public testing::Test {
protected:
    // A settings file with the given counts, then the dialog on screen.
    void Open(const Counts& counts) {
        std::remove(GetSettingsFilePath().c_str());
        for (int kind = 0; kind < kKindCount; ++kind)
            WriteProfileString(GetSettingsFilePath(), "Fish Number", KeyName(kind),
                               std::to_string(counts[kind]));
        // This variable lives outside the dialog and outlasts it, so without the reset a selection
        // made earlier would carry over into the new dialog.
        lastSelectedCell = -1;
        // When a test calls Open again, the new dialog is constructed before the assignment
        // destroys the old one.
        dialog = std::make_unique<CFishSettingsDlg>();
        dialog->show();
        QApplication::setActiveWindow(dialog.get());
    }
    void ClickAt(int x, int y) { QTest::mouseClick(dialog.get(), Qt::LeftButton, {}, QPoint(x, y)); }
    // Kind k's picture lies in column k mod 5, row k div 5.
    void Select(int kind) { ClickAt(100 * (kind % 5) + 50, 90 * (kind / 5) + 45); }
    void Key(char key) {
        // Keys go to the focused control, as they would for a user, and to the dialog itself when
        // nothing has the focus.
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : dialog.get(), key);
    }
    Counts Shown() const {
        Counts shown;
        for (int kind = 0; kind < kKindCount; ++kind)
            shown[kind] = dialog->Count(kind);
        return shown;
    }
    // Reads the file afresh on each call, so it shows what was really written and not what the
    // dialog holds.
    static Counts Saved() {
        Counts saved;
        for (int kind = 0; kind < kKindCount; ++kind)
            saved[kind] =
                ProfileTextToInt(ReadProfileString(GetSettingsFilePath(), "Fish Number", KeyName(kind)));
        return saved;
    }
    static Counts Block() {
        Counts block;
        std::copy(std::begin(AquariumSettings.Fish), std::end(AquariumSettings.Fish), block.begin());
        return block;
    }

    // Held by pointer so that a test can destroy the dialog early and look at what remains.
    std::unique_ptr<CFishSettingsDlg> dialog;
};

Counts Filled(int value) {
    Counts counts;
    counts.fill(value);
    return counts;
}

TEST_F(FishSettingsDlgTest, LoadsCountsAndShowsTheTotalInBlue) {
    Counts counts = Filled(0);
    counts[3] = 4;
    counts[14] = 2;
    Open(counts);
    EXPECT_EQ(dialog->windowTitle(), "Fish Settings - Vornarium 1.0");
    EXPECT_EQ(Shown(), counts);
    EXPECT_EQ(dialog->TotalLine(), "Total: 6   (Max:50)");
    EXPECT_EQ(dialog->SelectedKind(), -1);
    // Kind 7 is in column 7 mod 5 = 2 and row 7 div 5 = 1, so its cell starts at 2 * 100 + 2 = 202
    // and 1 * 90 + 2 = 92.
    EXPECT_EQ(dialog->CellRect(7), QRect(202, 92, 100, 90));
    EXPECT_EQ(dialog->Button(CFishSettingsDlg::kRandomId)->TooltipText(), "Random  All Fishes");
}

// Keys, buttons and double clicks reach the same operations.
TEST_F(FishSettingsDlgTest, KindSevenGetsThreeMoreByEveryTrigger) {
    for (const char* trigger : {"key", "button", "double click"}) {
        SCOPED_TRACE(trigger);
        Open(Filled(2));
        Select(7);
        ASSERT_EQ(dialog->SelectedKind(), 7);
        for (int i = 0; i < 3; ++i) {
            // Converted to std::string because comparing two char pointers would compare
            // addresses, not text.
            if (trigger == std::string("key"))
                Key('a');
            else if (trigger == std::string("button"))
                QTest::mouseClick(dialog->Button(CFishSettingsDlg::kAddId), Qt::LeftButton);
            else
                QTest::mouseDClick(dialog.get(), Qt::LeftButton, {}, QPoint(250, 130));
        }
        EXPECT_EQ(dialog->Count(7), 5);
        EXPECT_EQ(dialog->Count(6), 2);
        // 15 kinds with 2 fish each make 30, and three more make 33.
        EXPECT_EQ(dialog->TotalLine(), "Total: 33   (Max:50)");
    }
}

TEST_F(FishSettingsDlgTest, AtFiftyAddDoesNothingAndDeleteStillWorks) {
    Counts counts = Filled(3);
    counts[0] = 8; // 8 + 14 * 3 = 50
    Open(counts);
    Select(4);
    Key('a');
    QTest::mouseClick(dialog->Button(CFishSettingsDlg::kAddId), Qt::LeftButton);
    EXPECT_EQ(dialog->Count(4), 3);
    EXPECT_EQ(dialog->TotalLine(), "Total: 50   (Max:50)");
    Key('d');
    // The point (450, 45) is in column 4, row 0, so it hits kind 4. The key took it from 3 to 2,
    // and this takes it to 1.
    QTest::mouseDClick(dialog.get(), Qt::RightButton, {}, QPoint(450, 45));
    EXPECT_EQ(dialog->Count(4), 1);
    EXPECT_EQ(dialog->TotalLine(), "Total: 48   (Max:50)");
    for (int i = 0; i < 3; ++i)
        Key('d');
    EXPECT_EQ(dialog->Count(4), 0); // never below zero
}

// The sheet takes the keyboard: the arrows move the chosen kind inside the
// 5 x 3 grid, Home and End go to its ends, Space or Enter choose again once
// Random cleared the choice (Enter does not close the dialog). To a screen
// reader it is a list of the 15 kinds, named, the chosen one selected.
TEST_F(FishSettingsDlgTest, SheetTakesTheKeyboardAndIsAListOfKinds) {
    Counts ones;
    ones.fill(1);
    Open(ones);
    FishSheetList* sheet = dialog->Sheet();
    ASSERT_NE(sheet, nullptr);
    sheet->setFocus(Qt::TabFocusReason);
    const struct {
        Qt::Key key;
        int chosen;
    } steps[] = {{Qt::Key_Right, 0}, {Qt::Key_Right, 1}, {Qt::Key_Down, 6},   {Qt::Key_Down, 11},
                 {Qt::Key_Down, 11}, {Qt::Key_End, 14},  {Qt::Key_Right, 14}, {Qt::Key_Up, 9},
                 {Qt::Key_Home, 0},  {Qt::Key_Left, 0},  {Qt::Key_Up, 0},     {Qt::Key_Right, 1}};
    for (const auto& step : steps) {
        QTest::keyClick(sheet, step.key);
        EXPECT_EQ(dialog->SelectedKind(), step.chosen) << "after key " << step.key;
    }
    Key('a'); // the dialog's own keys still work from the sheet
    EXPECT_EQ(dialog->Count(1), 2);
    Key('r');
    EXPECT_EQ(dialog->SelectedKind(), -1);
    QTest::keyClick(sheet, Qt::Key_Space);
    EXPECT_EQ(dialog->SelectedKind(), 1);
    QTest::keyClick(sheet, Qt::Key_Down);
    QTest::keyClick(sheet, Qt::Key_Return);
    EXPECT_EQ(dialog->SelectedKind(), 6);
    EXPECT_TRUE(dialog->isVisible());

    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(sheet);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::List);
    EXPECT_EQ(list->text(QAccessible::Name), "Fish kinds");
    ASSERT_EQ(list->childCount(), 15);
    QStringList names;
    for (int kind = 0; kind < 15; ++kind) {
        QAccessibleInterface* item = list->child(kind);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->role(), QAccessible::ListItem);
        EXPECT_EQ(item->parent(), list);
        EXPECT_EQ(list->indexOfChild(item), kind);
        EXPECT_EQ(item->state().selected, kind == 6) << kind;
        EXPECT_EQ(item->text(QAccessible::Description), QString("%1 fish").arg(dialog->Count(kind)));
        names << item->text(QAccessible::Name);
    }
    EXPECT_EQ(names.removeDuplicates(), 0);
    EXPECT_FALSE(names.contains(QString()));
    EXPECT_EQ(names[12], "Koi");
    EXPECT_EQ(list->focusChild(), list->child(6));
}

TEST_F(FishSettingsDlgTest, ClickBelowThePicturesClearsTheSelection) {
    Open(Filled(2));
    Select(2);
    // The five rows of 90 pixels end at y = 450, so 451 is the first tested point below them.
    ClickAt(120, 451);
    EXPECT_EQ(dialog->SelectedKind(), -1);
    Key('a');
    Key('d');
    EXPECT_EQ(Shown(), Filled(2));
    // A click between the pictures and y = 450 selects a cell no operation acts on.
    ClickAt(120, 300);
    // Column 1 of row 3 is cell 3 * 5 + 1 = 16, beyond the last kind, 14.
    EXPECT_EQ(dialog->SelectedKind(), 16);
    Key('a');
    EXPECT_EQ(Shown(), Filled(2));
}

TEST_F(FishSettingsDlgTest, ClearThenCloseEmptiesTheTankAtOnce) {
    Open(Filled(2));
    Key('c');
    dialog->close();
    EXPECT_EQ(Shown(), Filled(0));
    // Closing saves at once, even before the next tick of the save timer.
    EXPECT_EQ(Block(), Filled(0));
    // Destroyed before the file is read, so the check covers whatever the destructor leaves
    // behind.
    dialog.reset();
    EXPECT_EQ(Saved(), Filled(0));
    KindRange ranges[kKindCount];
    EXPECT_EQ(LayOutKinds(AquariumSettings.Fish, ranges), 0);
}

// While the dialog stays open, its timer saves every 500 ms.
TEST_F(FishSettingsDlgTest, OpenDialogSavesOnItsTimer) {
    Open(Filled(1));
    Select(0);
    Key('a');
    ASSERT_TRUE(QTest::qWaitFor([] { return Block()[0] == 2; }, 5000)); // generous for busy machines
    Counts expected = Filled(1);
    expected[0] = 2;
    EXPECT_EQ(Saved(), expected);
}

// Finds a generator state whose Random draws sum to more than 50.
std::uint32_t StateWithAnOverfullDraw(Counts* drawn) {
    // Repeats the draws of the dialog's Random: five values thrown away, then one from 0 to 4 for
    // each kind. Both have to change together. 15 kinds reach 60 at most and about 30 on average,
    // so sums over 50 are rare and many states may be tried.
    for (std::uint32_t state = 1;; ++state) {
        RandState = state;
        for (int i = 0; i < 5; ++i)
            Rand();
        for (int& count : *drawn)
            count = Rand() % 5;
        if (std::accumulate(drawn->begin(), drawn->end(), 0) > 50)
            return state;
    }
}

TEST_F(FishSettingsDlgTest, RandomKeepsTheSavedTotalAtMostFifty) {
    Counts drawn;
    const std::uint32_t state = StateWithAnOverfullDraw(&drawn);
    Open(Filled(0));
    Select(3);
    // Set again because the search has moved the generator on, and set right before the key so
    // that nothing else draws in between.
    RandState = state;
    Key('r');
    EXPECT_EQ(dialog->SelectedKind(), -1);
    const Counts shown = Shown();
    EXPECT_EQ(std::accumulate(shown.begin(), shown.end(), 0), 50);
    // The first kinds keep their draws; the last ones are lowered.
    Counts expected;
    int room = 50;
    for (int kind = 0; kind < kKindCount; ++kind) {
        // With 2 places left and a draw of 4, the kind gets 2 and all later kinds get 0.
        expected[kind] = std::min(drawn[kind], room);
        room -= expected[kind];
    }
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(dialog->TotalLine(), "Total: 50   (Max:50)");
    dialog->Save();
    EXPECT_EQ(Saved(), shown);
    EXPECT_EQ(Block(), shown);
}

} // namespace

// Every kind's picture lies whole inside its cell of the sheet: the cell's
// outermost rows and columns show only the sheet's background (a fin or a
// tail cut off at the cell's edge would show there).
TEST(FishSheet, EveryKindLiesInsideItsCell) {
    const QImage sheet = LoadFishSheet().toImage();
    const QColor background = FishSheetBackground();
    auto plain = [&](int x, int y) {
        const QColor c = sheet.pixelColor(x, y);
        return std::abs(c.red() - background.red()) <= 8 && std::abs(c.green() - background.green()) <= 8 &&
               std::abs(c.blue() - background.blue()) <= 8;
    };
    for (int kind = 0; kind < 15; ++kind) {
        const QRect cell(100 * (kind % 5), 90 * (kind / 5), 100, 90);
        int touched = 0;
        for (int x = cell.left(); x <= cell.right(); ++x)
            touched += !plain(x, cell.top()) + !plain(x, cell.bottom());
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            touched += !plain(cell.left(), y) + !plain(cell.right(), y);
        EXPECT_EQ(touched, 0) << "kind " << kind << " reaches the edge of its cell";
    }
}
