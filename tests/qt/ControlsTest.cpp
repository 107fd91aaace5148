/*
 * Renders the custom-drawn widgets into images and compares single pixels, and checks how dialog
 * units turn into pixels. A test sets up its widget, takes a picture of it and reads points worked
 * out from the widget's fixed size; hover and press come from synthetic events or setters, so no
 * window has to be shown. The widgets live on their test's stack, so none is left behind for the
 * next test. Where several states share one widget, a state must be undone before the next is
 * sampled.
 */
#include "settings/AquariumSettings.h"
#include "ui/CColorSlider.h"
#include "ui/CColorSwatch.h"
#include "ui/CHoverCheck.h"
#include "ui/CPlaylistList.h"
#include "ui/DialogIcons.h"
#include "ui/DialogUnits.h"

#include <QApplication>
#include <QEnterEvent>
#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// RGB32 has no transparency, so pixel() gives the same opaque value as QColor::rgb() and the two
// can be compared directly. Image and widget coordinates agree at a device-pixel ratio of 1.
QImage Grab(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

void MoveOver(QWidget& widget) {
    // Sent straight to the widget with no button held, so hovering does not depend on where the
    // real cursor is.
    QMouseEvent move(QEvent::MouseMove, QPointF(4, 4), widget.mapToGlobal(QPointF(4, 4)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &move);
}

// The circle's centre shows the state's fill, the corner the background.
TEST(HoverCheck, CircleIndicatorAndBackgroundInEveryState) {
    CHoverCheck check("Repeat One");
    check.resize(120, 20);
    check.SetColors(MakeColorRef(0, 255, 0), MakeColorRef(0, 0, 0));
    const QPoint centre(2 + CHoverCheck::kIndicatorSize / 2, 10);
    const QColor face = check.palette().color(QPalette::Button);
    // The colour group is named, so the expected colour does not change with the state the widget
    // is in.
    const QColor highlight = check.palette().color(QPalette::Active, QPalette::Highlight);
    struct Case {
        const char* state;
        bool checked, enabled, hover;
        QColor fill, background;
    };
    // All cases run on one widget in this order, so each row gives the check, enabled and hover
    // state in full.
    const Case cases[] = {
        {"unchecked", false, true, false, Qt::black, face},
        {"checked", true, true, false, QColor(0, 255, 0), face},
        {"checked, hovering", true, true, true, QColor(0, 255, 0), highlight},
        {"disabled", true, false, false, check.palette().color(QPalette::Active, QPalette::Dark), face},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        check.SetCheck(c.checked);
        check.setEnabled(c.enabled);
        if (c.hover)
            MoveOver(check);
        EXPECT_EQ(check.IsHovering(), c.hover);
        const QImage image = Grab(check);
        EXPECT_EQ(image.pixel(centre), c.fill.rgb());
        // The columns run from 0 to 119, so 117 samples the background near the right end, away
        // from the indicator.
        EXPECT_EQ(image.pixel(117, 10), c.background.rgb());
        // Ends the hovering; otherwise the disabled case would start with the hover state of the
        // case before it.
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&check, &leave);
    }
}

TEST(HoverCheck, IconPairAndLeftTextAndPressedShift) {
    CHoverCheck check("On/Off");
    check.resize(100, 20);
    check.SetIcons(184, 183);
    const QSize icon = DialogIconSize(184);
    const QPoint centre(2 + icon.width() / 2, 10);
    // The icon's top left is at (2, 3); this point lies ten pixels in from it both ways, since the
    // tick would spoil a sample of the box's colour.
    const QPoint clearOfTheTick(2 + 10, 3 + 10);
    check.SetCheck(true);
    const QColor checked = Grab(check).pixelColor(clearOfTheTick);
    check.SetCheck(false);
    const QColor unchecked = Grab(check).pixelColor(centre);
    EXPECT_GT(checked.green(), checked.red() + 60); // green box
    EXPECT_GT(unchecked.red(), 180);                // light box
    // Red and green nearly equal: the box has lost its green tint.
    EXPECT_NEAR(unchecked.red(), unchecked.green(), 10);

    // Left-hand text: the indicator moves to the right edge.
    check.SetLeftText(true);
    // Mirrors the centre point. With an icon 16 wide the left-hand sample is at 2 + 8 = 10 and
    // this one at 100 - 2 - 8 - 1 = 89, which is 99 - 10.
    EXPECT_EQ(Grab(check).pixelColor(100 - 2 - icon.width() / 2 - 1, 10), unchecked);
    // Held down, the indicator moves one pixel right and down.
    check.SetLeftText(false);
    const QImage up = Grab(check);
    check.setDown(true);
    const QImage down = Grab(check);
    EXPECT_EQ(down.pixelColor(centre + QPoint(1, 1)), up.pixelColor(centre));
    EXPECT_EQ(down.pixelColor(3, 4), up.pixelColor(2, 3));
}

TEST(HoverCheck, ClickTogglesAndEmitsClicked) {
    CHoverCheck check("Show Water");
    check.resize(100, 20);
    QList<bool> reported;
    QObject::connect(&check, &CHoverCheck::clicked, [&](bool on) { reported.append(on); });
    // Both clicks land at x 50, well right of the indicator, so the text area has to toggle the
    // check too.
    QTest::mouseClick(&check, Qt::LeftButton, {}, QPoint(50, 10));
    QTest::mouseClick(&check, Qt::LeftButton, {}, QPoint(50, 10));
    EXPECT_EQ(reported, QList<bool>({true, false}));
    check.SetCheck(true, false); // programmatic: no clicked
    EXPECT_TRUE(check.GetCheck());
    EXPECT_EQ(reported.size(), 2);
}

// A button's grey outline, the white frame inside it, then the colour.
TEST(ColorSwatch, WhiteFrameAroundTheColourInsideAButtonOutline) {
    CColorSwatch swatch;
    swatch.resize(30, 16);
    // Colour values keep red in the lowest byte, so 255 is pure red here, not blue as in a QRgb.
    EXPECT_EQ(swatch.Color(), 255u); // red until set
    swatch.SetColor(MakeColorRef(10, 20, 200));
    const QImage image = Grab(swatch);
    for (const QPoint& edge : {QPoint(0, 0), QPoint(29, 15), QPoint(15, 0), QPoint(0, 8), QPoint(29, 8)})
        EXPECT_EQ(image.pixelColor(edge), QColor(112, 112, 112)) << edge.x() << "," << edge.y();
    for (const QPoint& frame : {QPoint(1, 1), QPoint(28, 14), QPoint(15, 1), QPoint(1, 8), QPoint(28, 8)})
        EXPECT_EQ(image.pixelColor(frame), QColor(Qt::white)) << frame.x() << "," << frame.y();
    // At 30 by 16 the last pixel is (29, 15). One pixel of outline and one of frame on each side
    // leave the colour from (2, 2) to (27, 13).
    for (const QPoint& inside : {QPoint(2, 2), QPoint(27, 13), QPoint(15, 8)})
        EXPECT_EQ(image.pixelColor(inside), QColor(10, 20, 200)) << inside.x() << "," << inside.y();
}

TEST(ColorSlider, ChannelAndThumbInTheirColours) {
    CColorSlider slider(Qt::Horizontal);
    slider.resize(150, 24);
    slider.setRange(0, 100);
    slider.setValue(80);
    slider.SetFrameColors(MakeColorRef(255, 255, 255), MakeColorRef(0, 0, 128), 65280, 65280);
    const QImage image = Grab(slider);
    // Drops the channel's outermost pixels, so top() and bottom() below name the rows just inside
    // them.
    const QRect channel = slider.ChannelRect().adjusted(1, 1, -1, -1);
    const QRect thumb = slider.ThumbRect();
    // The channel is sampled three pixels from its left end; a thumb standing that far left would
    // cover the sample.
    ASSERT_GT(thumb.left(), 60); // the thumb stands near 80 %
    EXPECT_EQ(image.pixelColor(channel.left() + 3, channel.top()), QColor(255, 255, 255));
    EXPECT_EQ(image.pixelColor(channel.left() + 3, channel.bottom()), QColor(0, 0, 128));
    EXPECT_EQ(image.pixelColor(thumb.center()), QColor(255, 0, 0)); // control colour 255
    EXPECT_EQ(image.pixelColor(thumb.left(), thumb.center().y()), QColor(255, 0, 0));
    // Going inwards from the left, the thumb shows its control colour for one column, then the
    // green line, and the control colour again at its centre.
    EXPECT_EQ(image.pixelColor(thumb.left() + 1, thumb.center().y()), QColor(0, 255, 0));
}

TEST(PlaylistList, PlayingRowIsGreen) {
    CPlaylistList list;
    list.setHeaderLabels({"File"});
    for (const char* name : {"one.mp3", "two.mp3", "three.mp3"})
        list.addTopLevelItem(new QTreeWidgetItem(QStringList{name}));
    list.resize(200, 120);
    auto greenIn = [&](int row) {
        // The viewport is grabbed, not the list, because visualItemRect() gives viewport
        // coordinates.
        const QImage image = list.viewport()->grab().toImage();
        const QRect area = list.visualItemRect(list.topLevelItem(row));
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // Counts pixels where green clearly leads both other channels, so the smoothed
                // edges of the letters need not match one exact colour.
                count += c.green() > 50 && c.green() > c.red() + 40 && c.green() > c.blue() + 40;
            }
        return count;
    };
    list.SetPlayingRow(1);
    EXPECT_EQ(greenIn(0), 0);
    EXPECT_GT(greenIn(1), 5);
    // -1 means that no row is playing.
    list.SetPlayingRow(-1);
    EXPECT_EQ(greenIn(1), 0);
    // Readable: at least 4.5 : 1 against the sand the music dialog gives the list.
    auto luminance = [](QColor c) {
        // The relative luminance of the WCAG contrast formula: each channel is made linear, then
        // weighted.
        auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double sand = luminance(QColor(0xCF, 0xB8, 0x82));
    // The lighter colour goes on top of the fraction. The sand's luminance is about 0.49, so the
    // playing colour's may be about 0.07 at most.
    EXPECT_GE((sand + 0.05) / (luminance(CPlaylistList::kPlayingColour) + 0.05), 4.5);
}

// Template rectangles convert edge by edge: x * baseX / 4 and y * baseY / 8, rounded.
TEST(DialogUnits, ConvertTemplateRectanglesEdgeByEdge) {
    const DialogUnits units(6, 13);
    // The left edge is 121 * 6 / 4 = 181.5, rounded to 182, and the right edge 148 * 6 / 4 = 222,
    // so the width is 40. Converting the width alone would give 40.5 and round to 41.
    EXPECT_EQ(units.Rect(121, 324, 27, 15), QRect(182, 527, 40, 24));
    EXPECT_EQ(units.Rect(150, 324, 32, 15), QRect(225, 527, 48, 24));
    EXPECT_EQ(units.Size(334, 345), QSize(501, 561));
    // -4.5 rounds away from zero.
    EXPECT_EQ(units.X(-3), -5);
    // Neighbours share their edge.
    EXPECT_EQ(units.Rect(0, 0, 7, 7).right() + 1, units.Rect(7, 7, 7, 7).left());

    // The dialog font's base units follow its metrics.
    const DialogUnits font(DialogFont());
    const QFontMetrics metrics(DialogFont());
    const QFontMetricsF exact(DialogFont());
    // Ascent and descent are rounded up one by one, which can give a pixel more than rounding
    // their sum.
    EXPECT_EQ(font.BaseY(), std::ceil(exact.ascent()) + std::ceil(exact.descent()));
    EXPECT_NEAR(font.BaseX(),
                metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") / 52.0,
                0.5);
    QFont larger = DialogFont();
    larger.setPointSize(16);
    EXPECT_GT(DialogUnits(larger).X(100), font.X(100));
}

} // namespace
