// Bitmap 129, the fish dialog's picture sheet: 500 x 512 pixels whose top 270
// rows show the 15 fish kinds in 5 columns of 100 and 3 rows of 90 pixels
// (kind k in column k mod 5, row k div 5) on a plain background, with a short
// legend of the dialog's mouse and key commands below them. The kinds are
// drawn at build time from the scene's own fish models and textures, at
// twice the size, so the sheet always matches the tank and stays sharp on
// high-density screens.
#pragma once

#include <QColor>
#include <QPixmap>

constexpr int kFishSheetWidth = 500, kFishSheetHeight = 512;
constexpr int kFishSheetPicturesHeight = 270;

// How much the sheet grows with the dialog's units, across and down (each at
// least 1; both 1 at the templates' own font).
struct SheetScale {
    double across = 1.0, down = 1.0;
    double Uniform() const { return across < down ? across : down; }
};

// The sheet for a screen with the given device-pixel ratio, grown with the
// dialog's units: the cells and the legend's layout by the scale in each
// direction; each kind's picture, centred in its cell, and the legend's font
// by the smaller of the two, so that nothing is drawn out of shape.
QPixmap LoadFishSheet(qreal devicePixelRatio = 1.0, SheetScale scale = {});
// The sheet's size in logical pixels at a scale.
QSize FishSheetSize(SheetScale scale = {});

// The sheet's plain background colour.
QColor FishSheetBackground();
