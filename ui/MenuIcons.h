// The pictures of the popup menu's five items, drawn in code at 24 x 24 and
// looked up by their icon ids: 180 fish, 137 aquarium settings, 253 music,
// 232 background picture, 175 exit.
#pragma once

#include <QPixmap>

// The icon with the given id, for a screen with the given device pixel
// ratio; a null pixmap for an unknown id.
QPixmap LoadMenuIcon(int id, qreal devicePixelRatio = 1.0);
