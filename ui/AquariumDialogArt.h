// Pictures of the aquarium settings dialog, drawn in code: icon 138 of the
// "about" picture buttons and the background previews, bitmaps 159, 238,
// 156 and 244 for "BACKGROUND" 0, 1, 2 and 3.
#pragma once

#include <QPixmap>
#include <QSize>

// Icon 138 at 32 x 32, for a screen with the given device pixel ratio; a
// null pixmap for any other id.
QPixmap LoadAquariumDialogIcon(int id, qreal devicePixelRatio = 1.0);

// The preview bitmap with the given id painted at size (logical pixels); a
// null pixmap for an unknown id. Bitmap 159 is the built-in background
// picture itself, scaled down; the others are small paintings of water
// scenes of our own.
QPixmap LoadBackgroundPreview(int id, QSize size, qreal devicePixelRatio = 1.0);

// The preview bitmap for "BACKGROUND" value 0..3; 0 for other values.
int BackgroundPreviewBitmap(int background);
