// The four dialogs up close, at the device-pixel ratio of the run: 1 in the
// plain run, 2 in the run with QT_SCALE_FACTOR=2 (tests/CMakeLists.txt).
// Every caption lies whole inside its control, labels stand on their
// indicators' middle line, lists' headers span the lists, Tab walks every
// shown control in reading order, Space works the custom checks, and screen
// readers learn each custom control's name, role and state.
#include "audio/AudioDevice.h"
#include "platform/IniFile.h"
#include "settings/AquariumSettings.h"
#include "settings/SettingsTable.h"
#include "tests/unit/TestFiles.h"
#include "ui/CAquariumSettingsDlg.h"
#include "ui/CColorSlider.h"
#include "ui/CColorSwatch.h"
#include "ui/CCustomBackgroundDlg.h"
#include "ui/CCustomMusicDlg.h"
#include "ui/CFishSettingsDlg.h"
#include "ui/CHoverCheck.h"
#include "ui/CHyperlinkText.h"
#include "ui/CPictureButton.h"
#include "ui/CSaverSettingsDlg.h"
#include "ui/DialogUnits.h"
#include "ui/FishSheetList.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using Aq = CAquariumSettingsDlg;
using Bg = CCustomBackgroundDlg;
using Mu = CCustomMusicDlg;
using Fi = CFishSettingsDlg;

// A double keeps the half pixel: top 2 and height 15 give 9.5, where QRect::center() would round
// to a whole pixel.
double Middle(const QRect& r) {
    return r.top() + r.height() / 2.0;
}

// Formats a rectangle for failure messages, for example "2,3 16x16".
std::string Show(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

// The text's rectangle lies inside the control's (both in one coordinate system).
void ExpectInside(const QRect& text, const QRect& control, const QString& what) {
    // contains() accepts shared edges, so text may fill its control exactly. A null rectangle
    // counts as outside.
    EXPECT_TRUE(control.contains(text))
        << what.toStdString() << ": text " << Show(text) << " outside " << Show(control);
}

// The measured rectangle of a one-line text aligned in area: its advance
// width and the font's height.
QRect TextBox(const QWidget* widget, const QRect& area, Qt::Alignment alignment, const QString& text) {
    // Measured in the widget's own font, so a larger desktop font or a longer translation enlarges
    // the box.
    const QFontMetrics metrics = widget->fontMetrics();
    const QSize size(metrics.horizontalAdvance(text), metrics.height());
    // alignedRect() does not clip: text wider than its area yields a rectangle that sticks out of
    // it, which is what lets ExpectInside notice the overflow.
    return QStyle::alignedRect(Qt::LeftToRight, alignment, size, area);
}

// The result is in the label's own coordinates; callers that compare it with other controls move
// it by the label's position first. It measures a single line, so word-wrapped labels need another
// check.
QRect LabelText(const QLabel* label) {
    return TextBox(label, label->contentsRect(), label->alignment(), label->text());
}

// No label's text runs into another shown control beside it (group boxes
// frame their controls and are left out, and so is the check a label stands
// on): a label sized to its text, as the templates' labels are, grows with
// a longer translation.
void ExpectLabelsClearOfNeighbours(QWidget& dialog) {
    // Direct children share the dialog's coordinate system, so their geometry can be compared
    // without mapping.
    const QList<QWidget*> children = dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (const QWidget* widget : children) {
        const auto* label = qobject_cast<const QLabel*>(widget);
        if (!label || !label->isVisibleTo(&dialog) || label->text().isEmpty() || label->wordWrap())
            continue;
        const QRect text = LabelText(label).translated(label->pos());
        for (const QWidget* other : children) {
            if (other == label || !other->isVisibleTo(&dialog) || qobject_cast<const QGroupBox*>(other))
                continue;
            const QRect g = other->geometry();
            // A control that spans the text's left edge is taken for the label's own check: one
            // covering x 10 to 120 is passed over for text starting at 30. What can still fail is
            // a control that begins right of the text's start.
            if (g.left() <= text.left() && g.right() >= text.left())
                continue; // the check the label belongs to, whose text it shows beside its indicator
            EXPECT_FALSE(text.intersects(other->geometry()))
                << label->text().toStdString() << " " << Show(text) << " runs into "
                << other->metaObject()->className() << " " << other->objectName().toStdString() << " "
                << Show(other->geometry());
        }
    }
}

// Every shown control's caption inside the control, with the margins the
// custom controls promise; every control inside the dialog.
void ExpectCaptionsFit(QWidget& dialog) {
    ExpectLabelsClearOfNeighbours(dialog);
    // Unlike the neighbour check, this search goes down through all levels, so headers inside
    // lists are found as well.
    for (QWidget* widget : dialog.findChildren<QWidget*>()) {
        // The window() test leaves out children that are windows of their own; their position is
        // not relative to the dialog.
        if (!widget->isVisibleTo(&dialog) || widget->window() != &dialog)
            continue;
        const QString name =
            QString::fromLatin1(widget->metaObject()->className()) + " " + widget->objectName();
        // Deeper children have geometry relative to their own parent, so comparing it with the
        // dialog's rectangle would mean nothing.
        if (widget->parentWidget() == &dialog)
            ExpectInside(widget->geometry(), dialog.rect(), name + " in the dialog");
        // The custom classes are tried before the stock Qt ones. A custom control that derives
        // from a stock class would otherwise be caught by the general branch and miss the checks
        // on its own rectangles.
        if (auto* button = qobject_cast<CPictureButton*>(widget)) {
            const int margin = CPictureButton::kCaptionMargin, edge = CPictureButton::kEdge;
            ExpectInside(button->CaptionRect(), button->rect().adjusted(margin, edge, -margin, -edge),
                         button->text());
        } else if (auto* check = qobject_cast<CHoverCheck*>(widget)) {
            ExpectInside(check->IndicatorRect(), check->rect(), name + " indicator");
            // A check whose caption is a separate label has no text of its own; such labels are
            // measured by the label branch and in the background part of the captions test.
            if (!check->text().isEmpty()) {
                // clear of the one-pixel outline drawn while hovering
                const QRect inner = check->rect().adjusted(CHoverCheck::kMargin, 0, -1, 0);
                ExpectInside(check->TextRect(), inner, check->text());
                // One pixel is allowed because text and indicator may differ in height by an odd
                // number, and then they cannot be centred exactly on each other.
                EXPECT_LE(std::abs(Middle(check->TextRect()) - Middle(check->IndicatorRect())), 1.0)
                    << check->text().toStdString();
            }
        } else if (auto* link = qobject_cast<CHyperlinkText*>(widget)) {
            const QSize text = link->fontMetrics().size(Qt::TextSingleLine, link->text());
            EXPECT_GE(link->width(), text.width()) << "link";
            EXPECT_GE(link->height(), text.height()) << "link";
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (label->text().isEmpty())
                continue;
            // LabelText would measure wrapped text as one long line, so the height needed at the
            // current width is compared instead.
            if (label->wordWrap()) // its lines, broken at its width, all within its height
                EXPECT_LE(label->heightForWidth(label->width()), label->height())
                    << label->text().toStdString();
            else
                ExpectInside(LabelText(label), label->rect(), label->text());
        } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
            // The title starts a little in from the frame's left end.
            const int title = box->fontMetrics().horizontalAdvance(box->title());
            // Sixteen pixels are kept for the title's offset and the frame: a title 80 wide needs
            // a box of at least 96.
            EXPECT_LE(title + 16, box->width()) << box->title().toStdString();
        } else if (auto* checkBox = qobject_cast<QCheckBox*>(widget)) {
            // The style computes its rectangles from this option, so it gets the widget's state,
            // size and font from initFrom() and the caption by hand.
            QStyleOptionButton option;
            option.initFrom(checkBox);
            option.text = checkBox->text();
            const QRect contents =
                checkBox->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, checkBox);
            const QRect indicator =
                checkBox->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, checkBox);
            const QRect text =
                TextBox(checkBox, contents, Qt::AlignLeft | Qt::AlignVCenter, checkBox->text());
            ExpectInside(text, checkBox->rect(), checkBox->text());
            EXPECT_LE(std::abs(Middle(text) - Middle(indicator)), 1.0) << checkBox->text().toStdString();
        } else if (auto* push = qobject_cast<QPushButton*>(widget)) {
            QStyleOptionButton option;
            option.initFrom(push);
            option.text = push->text();
            const QRect contents =
                push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push);
            const QRect text = TextBox(push, contents, Qt::AlignCenter, push->text());
            // One pixel on each side is left to the button's frame.
            ExpectInside(text, push->rect().adjusted(1, 1, -1, -1), push->text());
        } else if (auto* header = qobject_cast<QHeaderView*>(widget)) {
            if (header->orientation() != Qt::Horizontal)
                continue;
            auto* view = qobject_cast<QAbstractItemView*>(header->parentWidget());
            // A failed ASSERT returns from this function, so the widgets after this one would go
            // unchecked.
            ASSERT_NE(view, nullptr);
            // length() adds up all the sections. Less than the viewport's width would leave a gap
            // at the right, more would push the last column out of view.
            EXPECT_EQ(header->length(), view->viewport()->width()) << "header as wide as its list";
            for (int section = 0; section < header->count(); ++section) {
                const QString text = view->model()->headerData(section, Qt::Horizontal).toString();
                // Four pixels to spare, so a title does not touch the edges of its section.
                EXPECT_LE(header->fontMetrics().horizontalAdvance(text) + 4, header->sectionSize(section))
                    << text.toStdString();
            }
        }
    }
}

// The scale of the run, as asked for in the environment.
qreal AskedRatio() {
    // Without the variable the ratio is 1. Text that is no number becomes 0, which no real ratio
    // equals, so SetUp then fails.
    const char* factor = std::getenv("QT_SCALE_FACTOR");
    return factor ? std::atof(factor) : 1.0;
}

// Shared ground for the tests: each starts and ends without a settings file, so nothing one test
// saves reaches the next. The helpers show a dialog, walk its Tab order and press Space. Those
// that use ASSERT leave just the helper on failure; the calling test goes on.
class DialogsUpClose : public testing::Test {
protected:
    void SetUp() override {
        std::remove(GetSettingsFilePath().c_str());
        // A fatal failure here keeps the test body from running; at the wrong ratio the
        // measurements would pass or fail without saying anything about the scale asked for.
        ASSERT_EQ(qApp->devicePixelRatio(), AskedRatio()) << "the run's scale did not take";
    }
    void TearDown() override {
        std::remove(GetSettingsFilePath().c_str());
        CloseAudioDevice();
    }

    static std::unique_ptr<Bg> Background() {
        // Any path loads as texture 1 and releasing does nothing, so the dialog needs no picture
        // files and no graphics context.
        return std::make_unique<Bg>(
            PictureTextureFunctions{[](const std::string&) { return 1u; }, [](unsigned int) {}});
    }
    static void ShowActive(QWidget& dialog) {
        dialog.show();
        // QApplication::focusWidget() and the Tab key work on the active window, so the dialog
        // must be active before focus is set or keys are sent.
        QApplication::setActiveWindow(&dialog);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }
    // Tab from the first control reaches each of order in turn and comes
    // round to the first; Shift+Tab walks back.
    static void ExpectTabOrder(QWidget& dialog, const std::vector<QWidget*>& order) {
        ShowActive(dialog);
        order.front()->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), order.front());
        for (std::size_t presses = 1; presses <= order.size(); ++presses) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            // The remainder brings the last press round to the start: with six controls, press 5
            // expects order[5] and press 6 expects order[0].
            QWidget* expected = order[presses % order.size()];
            EXPECT_EQ(QApplication::focusWidget(), expected)
                << presses << " Tab presses: expected " << expected->metaObject()->className() << " "
                << expected->accessibleName().toStdString() << ", got "
                << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className()
                                                : "nothing");
        }
        // The forward walk ended on the first control, so this one starts there. With six
        // controls, press 1 expects order[5] and press 6 expects order[0].
        for (std::size_t presses = 1; presses <= order.size(); ++presses) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            EXPECT_EQ(QApplication::focusWidget(), order[(order.size() - presses) % order.size()])
                << presses << " Shift+Tab presses";
        }
    }
    // The screen saver's settings window, shown with the line of the X
    // server's idle source: every caption fits.
    static void ExpectSaverSettingsCaptionsFit() {
        SCOPED_TRACE("screen saver settings");
        CSaverSettingsDlg saver(
            QCoreApplication::translate("IdleSource", "Idle time from the X server (MIT-SCREEN-SAVER)."),
            nullptr);
        ShowActive(saver);
        ExpectCaptionsFit(saver);
    }
    // Space on a focused check toggles it as a click does.
    static void PressSpace(QWidget* control) {
        // The focus is set first, as it would be for a user at the keyboard; the dialog must
        // already be active.
        control->setFocus(Qt::TabFocusReason);
        QTest::keyClick(control, Qt::Key_Space);
    }

    // As a member it is set before SetUp and the test body run, and it lasts until TearDown has
    // closed the audio device. SDL's dummy driver lets the music dialog work on a machine without
    // sound.
    ScopedEnvironment noSound{"SDL_AUDIODRIVER", "dummy"};
};

TEST_F(DialogsUpClose, CaptionsFitAndLabelsStandInLine) {
    {
        SCOPED_TRACE("fish");
        Fi fish;
        ShowActive(fish);
        ExpectCaptionsFit(fish);
    }
    {
        SCOPED_TRACE("aquarium");
        Aq aquarium;
        ShowActive(aquarium);
        ExpectCaptionsFit(aquarium);
    }
    {
        SCOPED_TRACE("music");
        Mu music;
        ShowActive(music);
        ExpectCaptionsFit(music);
        music.hide();
    }
    ExpectSaverSettingsCaptionsFit();
    SCOPED_TRACE("background");
    auto background = Background();
    ShowActive(*background);
    ExpectCaptionsFit(*background);
    // The separate labels: on the indicator's middle line, one gap to its right.
    for (const int id : {Bg::kOwnImageId, Bg::kRepeatOneId, Bg::kRepeatAllId, Bg::kRandomId}) {
        CHoverCheck* check = background->Check(id);
        // IndicatorRect() is relative to the check; moved by the check's position it can be
        // compared with the label, which stands in the dialog.
        const QRect indicator = check->IndicatorRect().translated(check->pos());
        const QLabel* label = nullptr;
        // Trimmed because a label's text may end in a space, as "Random " does, while the
        // accessible name does not.
        for (const QLabel* candidate : background->findChildren<QLabel*>())
            if (candidate->text().trimmed() == check->accessibleName())
                label = candidate;
        ASSERT_NE(label, nullptr) << check->accessibleName().toStdString();
        const QRect text = LabelText(label).translated(label->pos());
        EXPECT_LE(std::abs(Middle(text) - Middle(indicator)), 1.0) << label->text().toStdString();
        // right() is the last column of the indicator, hence the - 1: with the indicator ending at
        // 21 and the label at 26, four free columns lie between them.
        EXPECT_EQ(label->x() - indicator.right() - 1, CHoverCheck::kTextGap) << label->text().toStdString();
        // and it stops short of the next control on its line
        for (const int next : {Bg::kRepeatOneId, Bg::kRepeatAllId, Bg::kRandomId})
            if (background->Check(next)->x() > check->x()) {
                // The candidates are listed from left to right, so the first one that starts
                // further right is the nearest neighbour, and the search stops there. The
                // rightmost check has none and passes without a comparison.
                EXPECT_LT(label->geometry().right(), background->Check(next)->x())
                    << label->text().toStdString();
                break;
            }
    }
}

// The fish dialog's picture sheet and its help text grow with the dialog
// units (no empty band beside or below them at a larger desktop font), and at
// the default font keep the template's pixels.
TEST_F(DialogsUpClose, FishSheetGrowsWithTheDialog) {
    Fi fish;
    const int buttonsTop = fish.Button(Fi::kAddId)->geometry().top();
    // Five columns span the dialog as the template's 500 pixels span its 334 units.
    const int columns = fish.CellRect(4).right() + 1 - fish.CellRect(0).left();
    // At the default font the dialog is 501 pixels wide and the five cells take 500 of them. The
    // same share is expected at any size, within one percent of the width.
    EXPECT_NEAR(columns, fish.width() * 500.0 / 501, fish.width() * 0.01);
    // Three rows and the help text below them reach down towards the
    // buttons, as at the default font: the lowest row of the help text's
    // ink stands more than seven tenths of the way down to the buttons.
    EXPECT_NEAR(fish.CellRect(14).bottom(), buttonsTop * 272.0 / 527, buttonsTop * 0.02);
    const QImage image = fish.grab().toImage();
    // The image is in device pixels and the rectangles are in logical ones. At ratio 2 a button
    // top of 527 means 1054 image rows to scan.
    const qreal ratio = image.devicePixelRatio();
    // Stays -1 when no ink is found, which makes the comparison below fail.
    int lowestInk = -1;
    for (int y = 0; y < qRound(buttonsTop * ratio); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Matches the help text's blue-grey within 30 per channel, to allow for smoothed
            // letters, and ignores anything at or above the bottom of the last cell.
            if (std::abs(c.red() - 70) < 30 && std::abs(c.green() - 90) < 30 &&
                std::abs(c.blue() - 120) < 30 && y > qRound(fish.CellRect(14).bottom() * ratio)) {
                // Rows are scanned downwards, so a later match overwrites an earlier one and the
                // lowest row remains. One match settles a row.
                lowestInk = y;
                break;
            }
        }
    EXPECT_GT(lowestInk / ratio, buttonsTop * 0.7) << "the help text ends at " << lowestInk / ratio;
    // With a larger desktop font the cells are scaled, so exact pixels can be asked for at growth
    // 1 alone. Kind 7, for instance, is column 2 of row 1 and stands at (202, 92).
    if (DesktopFontGrowth() == 1.0) {
        for (int kind = 0; kind < 15; ++kind)
            EXPECT_EQ(fish.CellRect(kind), QRect(100 * (kind % 5) + 2, 90 * (kind / 5) + 2, 100, 90)) << kind;
    }
}

TEST_F(DialogsUpClose, TabWalksEveryShownControlInReadingOrder) {
    {
        SCOPED_TRACE("fish");
        Fi fish;
        ExpectTabOrder(fish, {fish.Sheet(), fish.Button(Fi::kAddId), fish.Button(Fi::kDeleteId),
                              fish.Button(Fi::kRandomId), fish.Button(Fi::kClearId),
                              fish.findChild<CHyperlinkText*>()});
    }
    {
        SCOPED_TRACE("aquarium");
        Aq aquarium;
        std::vector<QWidget*> order;
        // The ids are listed in the order a reader meets the controls, not by value; a control
        // added to the dialog needs its place here too, or the walk no longer matches.
        for (const int id : {Aq::kSoundSlider, Aq::kFogSlider, Aq::kFrontFix, Aq::kFrontColour,
                             Aq::kFrontAuto, Aq::kLockFore, Aq::kAutoViews, Aq::kViewsLeftRight,
                             Aq::kViewsNearFar, Aq::kLightSlider, Aq::kBubbleSlider, Aq::kHyperlink})
            order.push_back(aquarium.GetDlgItem(id));
        ExpectTabOrder(aquarium, order);
    }
    {
        SCOPED_TRACE("music");
        Mu music;
        std::vector<QWidget*> order;
        for (const int id : {Mu::IDC_ONOFF, Mu::IDC_REPEATONE, Mu::IDC_REPEATALL, Mu::IDC_RANDOM,
                             Mu::IDC_MUSICLIST, Mu::IDC_ADDMUSIC, Mu::IDC_REMOVE, Mu::IDC_REMOVEALL,
                             Mu::IDC_PLAY, Mu::IDC_STOP, Mu::IDC_VOLUME})
            order.push_back(music.Control(id));
        ExpectTabOrder(music, order);
        music.hide();
    }
    ExpectSaverSettingsCaptionsFit();
    SCOPED_TRACE("background");
    auto background = Background();
    ExpectTabOrder(*background,
                   {background->Check(Bg::kOwnImageId), background->Check(Bg::kRepeatOneId),
                    background->Check(Bg::kRepeatAllId), background->Check(Bg::kRandomId), background->List(),
                    background->Button(Bg::kAddImageId), background->Button(Bg::kRemoveImageId),
                    background->Button(Bg::kRemoveAllId), background->IntervalBox()});
    // Escape still hides it.
    QTest::keyClick(background->IntervalBox(), Qt::Key_Escape);
    // The key went to the interval box, so the dialog hides only if Escape gets through from a
    // child that has a text cursor.
    EXPECT_FALSE(background->isVisible());
}

// Space on each custom check changes what the dialog saves.
TEST_F(DialogsUpClose, SpaceTogglesTheCustomChecksAndTheSettingFollows) {
    {
        SCOPED_TRACE("aquarium");
        Aq aquarium;
        ShowActive(aquarium);
        // kFrontAuto is a radio button that starts out checked, so Space on it can change its
        // setting only after kFrontFix has taken the choice away. That makes the order of these
        // cases matter.
        const struct {
            int id;
            const char* key;
        } cases[] = {{Aq::kFrontFix, "FRONT GUDING"},
                     {Aq::kFrontAuto, "FRONT AUTOJIANBIAN"},
                     {Aq::kLockFore, "CHECK LOCKFORE"}};
        for (const auto& c : cases) {
            // Saving first gives a baseline. The settings file does not exist at the start, so
            // without this the key's first appearance would already count as a change.
            aquarium.SaveToFile();
            const std::string before = ReadProfileString(GetSettingsFilePath(), kAquariumSection, c.key);
            PressSpace(aquarium.GetDlgItem(c.id));
            aquarium.SaveToFile();
            EXPECT_NE(ReadProfileString(GetSettingsFilePath(), kAquariumSection, c.key), before) << c.key;
        }
    }
    {
        SCOPED_TRACE("music");
        Mu music;
        ShowActive(music);
        const struct {
            int id;
            const char* key;
        } cases[] = {{Mu::IDC_ONOFF, "OwnMusic"},
                     {Mu::IDC_REPEATALL, "CycMusic"},
                     {Mu::IDC_RANDOM, "RandomMusic"},
                     {Mu::IDC_REPEATONE, "RepeatMusic"}};
        for (const auto& c : cases) {
            // The baseline is taken anew for each case, because choosing one play order also
            // clears the one before it and so changes another case's key.
            music.SavePlaylist();
            const std::string before = ReadProfileString(GetSettingsFilePath(), "Custom Settings", c.key);
            PressSpace(music.Control(c.id));
            music.SavePlaylist();
            EXPECT_NE(ReadProfileString(GetSettingsFilePath(), "Custom Settings", c.key), before) << c.key;
        }
        music.hide();
    }
    ExpectSaverSettingsCaptionsFit();
    SCOPED_TRACE("background");
    auto background = Background();
    ShowActive(*background);
    // Repeat One is the choice at the start, and a click on the chosen order leaves it checked. It
    // therefore comes last, when Random has taken its place and Space can change it again.
    const struct {
        int id;
        const char* key;
    } cases[] = {{Bg::kOwnImageId, "OwnImage"},
                 {Bg::kRepeatAllId, "CycImage"},
                 {Bg::kRandomId, "RandomImage"},
                 {Bg::kRepeatOneId, "RepeatImage"}};
    for (const auto& c : cases) {
        // Saves through the slideshow instead of closing the dialog, so the window stays active
        // for the next key press.
        background->Slideshow().SaveBackgroundSettings();
        const std::string before = ReadProfileString(GetSettingsFilePath(), "Custom Images", c.key);
        PressSpace(background->Check(c.id));
        background->Slideshow().SaveBackgroundSettings();
        EXPECT_NE(ReadProfileString(GetSettingsFilePath(), "Custom Images", c.key), before) << c.key;
    }
}

// Space presses a focused picture button; arrow keys move a custom slider.
TEST_F(DialogsUpClose, SpacePressesPictureButtonsAndArrowsMoveSliders) {
    // Written before the dialog is made, since the fish count is expected right after
    // construction.
    WriteWholeFile(GetSettingsFilePath(), "[Fish Number]\nFish0=3\n");
    Fi fish;
    ShowActive(fish);
    // Makes sure there is something to clear; with no fish the zero below would prove nothing.
    ASSERT_EQ(fish.Total(), 3);
    fish.Button(Fi::kClearId)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(fish.Button(Fi::kClearId), Qt::Key_Space);
    EXPECT_EQ(fish.Total(), 0);

    Aq aquarium;
    ShowActive(aquarium);
    auto* fog = static_cast<CColorSlider*>(aquarium.GetDlgItem(Aq::kFogSlider));
    fog->setFocus(Qt::TabFocusReason);
    const int start = fog->value();
    // Down raises the value and Up lowers it here. Up is used unless the slider is at its minimum,
    // so the value has room to move at either end of the range.
    QTest::keyClick(fog, start > fog->minimum() ? Qt::Key_Up : Qt::Key_Down);
    EXPECT_NE(fog->value(), start);
}

// What a screen reader should be told about one control. For roles without a check mark, such as
// sliders and links, checked is expected to be false.
struct Expected {
    QString name;
    QAccessible::Role role;
    bool checked;
};

void ExpectAccessible(QWidget* widget, const Expected& expected) {
    // Qt keeps and owns the interface it returns, so it must not be deleted here.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->text(QAccessible::Name), expected.name);
    EXPECT_EQ(face->role(), expected.role) << expected.name.toStdString();
    EXPECT_EQ(face->state().checked, expected.checked) << expected.name.toStdString();
}

TEST_F(DialogsUpClose, CustomControlsTellScreenReadersNameRoleAndState) {
    auto background = Background();
    CHoverCheck* own = background->Check(Bg::kOwnImageId);
    own->SetCheck(false);
    ExpectAccessible(own, {"Use your own image", QAccessible::CheckBox, false});
    // checkable tells a screen reader that the control has a state at all; without it an unchecked
    // box would sound like a plain button.
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(own)->state().checkable);
    own->SetCheck(true);
    ExpectAccessible(own, {"Use your own image", QAccessible::CheckBox, true});
    // The play orders are the same widget class as the box above, but exactly one of them is on,
    // so they are announced as radio buttons.
    ExpectAccessible(background->Check(Bg::kRepeatOneId), {"Repeat One", QAccessible::RadioButton, true});
    ExpectAccessible(background->Check(Bg::kRandomId), {"Random", QAccessible::RadioButton, false});
    ExpectAccessible(background->Button(Bg::kRemoveImageId), {"Remove Image", QAccessible::Button, false});
    // The name is the button's caption and the description its tooltip text, so both reach a user
    // who cannot hover.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(background->Button(Bg::kRemoveImageId))
                  ->text(QAccessible::Description),
              "Remove Aquarium Background");

    Aq aquarium;
    ExpectAccessible(aquarium.GetDlgItem(Aq::kLockFore),
                     {"Lock the foreground colors", QAccessible::CheckBox, false});
    ExpectAccessible(aquarium.GetDlgItem(Aq::kFrontAuto),
                     {"Auto Gradually Color", QAccessible::RadioButton, true});
    auto* swatch = static_cast<CColorSwatch*>(aquarium.GetDlgItem(Aq::kFrontColour));
    swatch->SetColor(MakeColorRef(255, 128, 0));
    ExpectAccessible(swatch, {"Color of light", QAccessible::Button, false});
    // Written as red, green, blue in hexadecimal: 255 is ff, 128 is 80 and 0 is 00, although the
    // colour value itself holds red in its lowest byte.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(swatch)->text(QAccessible::Value), "#ff8000");
    auto* fog = static_cast<CColorSlider*>(aquarium.GetDlgItem(Aq::kFogSlider));
    ExpectAccessible(fog, {"Fog", QAccessible::Slider, false});
    QAccessibleValueInterface* value = QAccessible::queryAccessibleInterface(fog)->valueInterface();
    ASSERT_NE(value, nullptr);
    // Set on the widget and read back through the interface, which must follow the slider and not
    // keep a value of its own.
    fog->setValue(7);
    EXPECT_EQ(value->currentValue().toInt(), 7);
    // Taken from the settings table, so the range announced stays tied to the range that can be
    // stored.
    EXPECT_EQ(value->maximumValue().toInt(), FindSetting("FOGNONGDU").maximum);
    auto* link = static_cast<CHyperlinkText*>(aquarium.GetDlgItem(Aq::kHyperlink));
    ExpectAccessible(link, {link->Address(), QAccessible::Link, false});
    // A link not yet opened must not be announced as visited.
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(link)->state().traversed);
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(link)->state().focusable);

    Mu music;
    ExpectAccessible(music.Control(Mu::IDC_ONOFF), {"On/Off", QAccessible::CheckBox, false});
    ExpectAccessible(music.Control(Mu::IDC_VOLUME), {"Volume", QAccessible::Slider, false});
}

} // namespace
