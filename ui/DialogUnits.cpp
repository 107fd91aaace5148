#include "ui/DialogUnits.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace {

// x * numerator / denominator, rounded half away from zero.
int Scale(int x, int numerator, int denominator) {
    const long long product = static_cast<long long>(x) * numerator;
    const long long half = denominator / 2;
    return static_cast<int>(product >= 0 ? (product + half) / denominator : (product - half) / denominator);
}

} // namespace

// The templates were laid out for the classic 8-point dialog sans-serif,
// whose letters are as wide as Arial's. Liberation Sans (Arimo is the same
// design) has Arial's advance widths, so every caption takes the share of
// its control that the template gave it; a wider face such as DejaVu Sans
// runs captions into their controls' edges. Without either, the desktop's
// sans-serif stands in.
QFont DialogFont(int templatePoints) {
    QFont font = QApplication::font();
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), font.family()});
    font.setStyleHint(QFont::SansSerif);
    const double growth = DesktopFontGrowth();
    if (growth > 1.0)
        font.setPointSizeF(templatePoints * growth);
    else
        font.setPointSize(templatePoints);
    return font;
}

double DesktopFontGrowth() {
    constexpr double kDefaultDesktopPoints = 9.0;
    const QFont desktop = QApplication::font();
    const double points = desktop.pointSizeF() > 0 ? desktop.pointSizeF() : QFontInfo(desktop).pointSizeF();
    return std::max(1.0, points / kDefaultDesktopPoints);
}

// The average width is that of the 52 Latin letters, rounded; the height is
// the font's full cell without leading, its ascent and descent each rounded
// up to whole pixels as the desktop that drew the templates measured them
// (rounding the descent down would make an 8-unit control a pixel too low
// for its 13-pixel indicator).
DialogUnits::DialogUnits(const QFont& font) {
    const QFontMetrics metrics(font);
    const QFontMetricsF exact(font);
    const int letters =
        metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    baseX_ = std::max(1, (letters / 26 + 1) / 2);
    baseY_ = std::max(
        {1, metrics.height(), static_cast<int>(std::ceil(exact.ascent()) + std::ceil(exact.descent()))});
}

int DialogUnits::X(int units) const {
    return Scale(units, baseX_, 4);
}

int DialogUnits::Y(int units) const {
    return Scale(units, baseY_, 8);
}

QRect DialogUnits::Rect(int x, int y, int width, int height) const {
    const int left = X(x), top = Y(y);
    return {left, top, X(x + width) - left, Y(y + height) - top};
}

QSize DialogUnits::Size(int width, int height) const {
    return {X(width), Y(height)};
}

void DialogUnits::Place(QWidget* widget, int x, int y, int width, int height) const {
    widget->setGeometry(Rect(x, y, width, height));
}
