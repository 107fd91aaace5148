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

// The sheet for a screen with the given device-pixel ratio.
QPixmap LoadFishSheet(qreal devicePixelRatio = 1.0);

// The sheet's plain background colour.
QColor FishSheetBackground();
