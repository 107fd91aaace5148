/*
 * Paints a slider entirely by itself while leaving the geometry to the widget style. The setters
 * only store colours and request a repaint; paintEvent reads them when it next runs. ChannelRect
 * and ThumbRect ask the style where groove and handle lie for the current value, and paintEvent
 * builds on both. It paints from back to front, so later parts cover earlier ones: background,
 * tick marks, channel, thumb, focus ring.
 */
#include "ui/CColorSlider.h"

#include "ui/ControlAccessibility.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>

namespace {

constexpr int kChannelThickness = 6;
constexpr int kTickLength = 3;

// A one-pixel 3D frame: top and left in one colour, bottom and right in the other.
void Draw3dRect(QPainter& painter, const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
    // The top and left strips stop one pixel short, so the top-right and bottom-left corners take
    // the second colour. In a 10 by 6 rectangle at 0,0 the top strip covers x 0 to 8 and the right
    // one owns x 9.
    painter.fillRect(QRect(r.left(), r.top(), r.width() - 1, 1), topLeft);
    painter.fillRect(QRect(r.left(), r.top(), 1, r.height() - 1), topLeft);
    painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
    painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
}

} // namespace

CColorSlider::CColorSlider(Qt::Orientation orientation, QWidget* parent) : QSlider(orientation, parent) {
    InstallControlAccessibility(); // the value said as the user means it
}

void CColorSlider::SetControlColor(ColorRef colour) {
    controlColour = colour;
    update();
}

void CColorSlider::SetFrameColors(ColorRef channelLight, ColorRef channelDark, ColorRef thumbLight,
                                  ColorRef thumbDark) {
    frameColours = {channelLight, channelDark, thumbLight, thumbDark};
    update();
}

// The groove runs along the middle of the control, as long as the style's
// groove, kChannelThickness across.
QRect CColorSlider::ChannelRect() const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect groove = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
    // Only the groove's extent along the slider is kept; across, the channel is centred on the
    // widget. At height 21 the centre is 10, so it covers rows 7 to 12.
    if (orientation() == Qt::Horizontal)
        return {groove.left(), rect().center().y() - kChannelThickness / 2, groove.width(),
                kChannelThickness};
    return {rect().center().x() - kChannelThickness / 2, groove.top(), kChannelThickness, groove.height()};
}

QRect CColorSlider::ThumbRect() const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
}

void CColorSlider::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor control = ToQColor(controlColour);
    painter.fillRect(rect(), palette().color(QPalette::Window));

    if (tickPosition() != NoTicks) {
        QStyleOptionSlider option;
        initStyleOption(&option);
        // Without a tick interval the page step spaces the marks; the floor of 1 keeps the loop
        // advancing.
        const int interval = tickInterval() > 0 ? tickInterval() : std::max(1, pageStep());
        const int span = orientation() == Qt::Horizontal ? ThumbRect().width() : ThumbRect().height();
        const int length = orientation() == Qt::Horizontal ? width() : height();
        painter.setPen(QPen(control, 0));
        // Marks follow the thumb's centre, which travels the length less one thumb. With range 0
        // to 100, length 200 and a thumb of 20, value 50 gives 90 + 10 = 100.
        for (int value = minimum(); value <= maximum(); value += interval) {
            const int at = QStyle::sliderPositionFromValue(minimum(), maximum(), value, length - span,
                                                           option.upsideDown) +
                           span / 2;
            if (orientation() == Qt::Horizontal) {
                // Two separate tests, since TicksBothSides sets both bits.
                if (tickPosition() & TicksAbove)
                    painter.drawLine(at, 0, at, kTickLength - 1);
                if (tickPosition() & TicksBelow)
                    painter.drawLine(at, height() - kTickLength, at, height() - 1);
            } else {
                if (tickPosition() & TicksLeft)
                    painter.drawLine(0, at, kTickLength - 1, at);
                if (tickPosition() & TicksRight)
                    painter.drawLine(width() - kTickLength, at, width() - 1, at);
            }
            if (value > maximum() - interval)
                break; // no overflow past the maximum
        }
    }

    const QRect channel = ChannelRect();
    Draw3dRect(painter, channel.adjusted(1, 1, -1, -1), ToQColor(frameColours[0]), ToQColor(frameColours[1]));

    const QRect thumb = ThumbRect();
    const QBrush fill = isSliderDown() ? QBrush(control, Qt::Dense4Pattern) : QBrush(control);
    painter.fillRect(thumb, Qt::white); // the halftone's other half
    painter.fillRect(thumb, fill);
    painter.setPen(QPen(control, 0));
    painter.setBrush(Qt::NoBrush);
    // An outline drawn with a one-pixel pen reaches one pixel beyond the rectangle's size, hence
    // the shrinking by one.
    painter.drawRect(thumb.adjusted(0, 0, -1, -1));
    Draw3dRect(painter, thumb.adjusted(1, 1, -1, -1), ToQColor(frameColours[2]), ToQColor(frameColours[3]));

    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}
