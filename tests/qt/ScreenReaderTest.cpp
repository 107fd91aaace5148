// What a screen reader learns from the dialogs: values as the user means
// them, only the controls that are shown, one event per toggle, and no
// events from controls it cannot reach.
#include "settings/AquariumSettings.h"
#include "tests/unit/TestFiles.h"
#include "ui/CAquariumSettingsDlg.h"
#include "ui/CColorSlider.h"
#include "ui/CCustomMusicDlg.h"
#include "ui/ControlAccessibility.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QSlider>
#include <QTest>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

class ScreenReader : public testing::Test {
protected:
    void SetUp() override { std::remove(GetSettingsFilePath().c_str()); }
    void TearDown() override { std::remove(GetSettingsFilePath().c_str()); }
    ScopedEnvironment noSound{"SDL_AUDIODRIVER", "dummy"};
};

QString Spoken(QWidget* control) {
    return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Value);
}

TEST_F(ScreenReader, SlidersSayWhatTheUserMeans) {
    CAquariumSettingsDlg dialog;
    const struct {
        int id;
        int position;
        const char* spoken;
    } cases[] = {
        {CAquariumSettingsDlg::kLightSlider, 0, "100 %"},
        {CAquariumSettingsDlg::kLightSlider, 100, "0 %"},
        {CAquariumSettingsDlg::kLightSlider, 25, "75 %"},
        {CAquariumSettingsDlg::kFogSlider, 25, "0 %"},
        {CAquariumSettingsDlg::kFogSlider, 0, "100 %"},
        {CAquariumSettingsDlg::kSoundSlider, 0, "100 %"},
        {CAquariumSettingsDlg::kSoundSlider, 65535, "0 %"},
        {CAquariumSettingsDlg::kBubbleSlider, 100, "900 bubbles"},
        {CAquariumSettingsDlg::kBubbleSlider, 999, "1 bubble"},
        {CAquariumSettingsDlg::kBubbleSlider, 1000, "0 bubbles"},
    };
    for (const auto& c : cases) {
        auto* slider = static_cast<QSlider*>(dialog.GetDlgItem(c.id));
        slider->setValue(c.position);
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(slider);
        EXPECT_EQ(reader->role(), QAccessible::Slider);
        EXPECT_EQ(reader->text(QAccessible::Value), c.spoken) << c.id << " at " << c.position;
        ASSERT_NE(reader->valueInterface(), nullptr);
        EXPECT_EQ(reader->valueInterface()->currentValue().toInt(), c.position);
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(dialog.GetDlgItem(CAquariumSettingsDlg::kLightSlider))
                  ->text(QAccessible::Name),
              "Light");

    CCustomMusicDlg music;
    auto* volume = static_cast<QSlider*>(music.Control(CCustomMusicDlg::IDC_VOLUME));
    volume->setValue(640);
    EXPECT_EQ(Spoken(volume), "64 %");
}

// The controls kept only for their state are not in the tree; every shown
// one is, once.
TEST_F(ScreenReader, HiddenControlsLeaveTheTree) {
    CAquariumSettingsDlg dialog;
    CCustomMusicDlg music;
    for (QWidget* window : {static_cast<QWidget*>(&dialog), static_cast<QWidget*>(&music)}) {
        window->show();
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(window);
        int shown = 0;
        for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            shown += !child->isWindow() && !child->isHidden();
        ASSERT_EQ(reader->childCount(), shown);
        for (int i = 0; i < reader->childCount(); ++i) {
            QAccessibleInterface* child = reader->child(i);
            ASSERT_NE(child, nullptr);
            EXPECT_FALSE(child->state().invisible) << child->text(QAccessible::Name).toStdString();
            EXPECT_EQ(reader->indexOfChild(child), i);
            EXPECT_NE(child->text(QAccessible::Name), "Gradually Colorqj");
        }
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&dialog)->role(), QAccessible::Dialog);
}

// The filter in front of the platform: a value change of a hidden control
// or of one the program moves by itself (disabled) is dropped.
TEST_F(ScreenReader, NoEventsFromControlsAReaderCannotReach) {
    CAquariumSettingsDlg dialog;
    dialog.show();
    QSlider shown(Qt::Horizontal, &dialog);
    shown.show();
    QSlider hidden(Qt::Horizontal, &dialog);
    hidden.hide();
    QAccessibleValueChangeEvent shownValue(&shown, 3), hiddenValue(&hidden, 3);
    EXPECT_TRUE(AccessibilityEventWanted(shownValue));
    EXPECT_FALSE(AccessibilityEventWanted(hiddenValue));
    shown.setEnabled(false);
    EXPECT_FALSE(AccessibilityEventWanted(shownValue));
    QAccessibleEvent disabledState(&shown, QAccessible::StateChanged);
    EXPECT_TRUE(AccessibilityEventWanted(disabledState)); // that it became unavailable is news
}

// While the views change by themselves, their sliders take no input.
TEST_F(ScreenReader, AutomaticViewsDisableTheViewSliders) {
    CAquariumSettingsDlg dialog;
    auto* automatic = static_cast<QCheckBox*>(dialog.GetDlgItem(CAquariumSettingsDlg::kAutoViews));
    for (bool on : {true, false, true}) {
        automatic->setChecked(on);
        for (int id : {CAquariumSettingsDlg::kViewsLeftRight, CAquariumSettingsDlg::kViewsNearFar})
            EXPECT_EQ(dialog.GetDlgItem(id)->isEnabled(), !on) << id;
    }
}

} // namespace
