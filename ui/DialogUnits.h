// Dialog units: the coordinates of the dialog templates. A horizontal unit
// is a quarter of the dialog font's average character width, a vertical
// unit an eighth of its height (the font's "base units"), so a dialog grows
// with its font and every control stays where its template puts it.
//
// The results are Qt's device-independent pixels: on a screen with a
// device-pixel ratio of 2 Qt draws each of them as 2 x 2 device pixels and
// renders the font at twice the pixel size, so the whole dialog (controls,
// fixed-size pictures and text) scales together. This is the one place that
// converts dialog units; every dialog places its controls through it.
#pragma once

#include <QFont>
#include <QRect>

class QWidget;

// The templates' font: Liberation Sans, whose letters are as wide as those
// the templates were laid out for, at the template's size (8 points unless
// told otherwise) grown with the desktop's general font: a desktop font of
// 14 points where the default is 9 gives 8 x 14 / 9 points, and the dialog
// units, and so the whole template, grow with it. A desktop font at or
// below the default leaves the template's size.
QFont DialogFont(int templatePoints = 8);

// The desktop's general font size over its default (9 points, what a
// desktop without settings of its own gives), never below 1.
double DesktopFontGrowth();

class DialogUnits {
public:
    // Base units of the given font (the dialog font unless told otherwise).
    explicit DialogUnits(const QFont& font = DialogFont());
    // Base units: average character width and character height in pixels.
    DialogUnits(int baseX, int baseY) : baseX_(baseX), baseY_(baseY) {}

    int BaseX() const { return baseX_; }
    int BaseY() const { return baseY_; }

    // One coordinate, rounded to the nearest pixel.
    int X(int units) const;
    int Y(int units) const;
    // A template rectangle: its edges are converted one by one, so
    // neighbouring controls neither overlap nor leave gaps.
    QRect Rect(int x, int y, int width, int height) const;
    // The client size of a dialog of width x height units.
    QSize Size(int width, int height) const;

    // Gives widget the geometry of the template rectangle.
    void Place(QWidget* widget, int x, int y, int width, int height) const;

private:
    int baseX_;
    int baseY_;
};
