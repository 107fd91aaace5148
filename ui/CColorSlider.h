// A slider (QSlider) that draws its own channel, thumb and tick marks:
// - the channel as a sunken frame one pixel inside the groove, in frame
//   colours 0 (top and left) and 1 (bottom and right);
// - the thumb filled with the control colour and edged with frame colours 2
//   (top and left) and 3 (bottom and right); while it is dragged it is
//   filled with a 50 % halftone of the control colour instead;
// - tick marks, when the slider has them, in the control colour.
// The control colour starts as 255 (red), the frame colours as 65280 (green).
// Everything else (range, value, signals, keys) is QSlider's.
#pragma once

#include "ui/ColorRef.h"

#include <QSlider>
#include <array>
#include <functional>

class CColorSlider : public QSlider {
    Q_OBJECT
public:
    explicit CColorSlider(Qt::Orientation orientation = Qt::Horizontal, QWidget* parent = nullptr);

    void SetControlColor(ColorRef colour);
    ColorRef ControlColor() const { return controlColour; }
    // Channel top-left, channel bottom-right, thumb top-left, thumb bottom-right.
    void SetFrameColors(ColorRef channelLight, ColorRef channelDark, ColorRef thumbLight, ColorRef thumbDark);
    const std::array<ColorRef, 4>& FrameColors() const { return frameColours; }

    // The value as a screen reader says it ("100 %", "900 bubbles"): what
    // the user means, where the position itself means the opposite or
    // counts in other units. Without one the position is said as it is.
    void SetSpokenValue(std::function<QString(int position)> speak) { spoken = std::move(speak); }
    QString SpokenValue() const { return spoken ? spoken(value()) : QString::number(value()); }

    // The rectangles the slider draws, in widget coordinates.
    QRect ChannelRect() const;
    QRect ThumbRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ColorRef controlColour = 255;
    std::array<ColorRef, 4> frameColours{65280, 65280, 65280, 65280};
    std::function<QString(int)> spoken;
};
