// Colours as the settings file and the dialogs keep them: one 32-bit value
// 0x00BBGGRR (red in the low byte), so 255 is red and 65280 is green.
#pragma once

#include <QColor>
#include <cstdint>

using ColorRef = std::uint32_t;

constexpr ColorRef MakeColorRef(int red, int green, int blue) {
    return static_cast<ColorRef>((red & 0xFF) | (green & 0xFF) << 8 | (blue & 0xFF) << 16);
}

inline QColor ToQColor(ColorRef colour) {
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

inline ColorRef ToColorRef(const QColor& colour) {
    return MakeColorRef(colour.red(), colour.green(), colour.blue());
}
