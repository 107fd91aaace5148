// What the pictures drawn in code share (the popup menu's icons, the dialogs'
// check boxes, the aquarium dialog's "about" mark and previews): painting
// into a transparent picture at the screen's device pixel ratio, antialiased
// and kept in the pixmap cache, and the eye of the fish two of the icons show.
#pragma once

#include <QPixmap>
#include <QString>
#include <functional>

class QColor;
class QPainter;

// The pixmap cached under key, or else a transparent picture of size logical
// pixels, painted antialiased by draw in logical units, stored under key and
// returned.
QPixmap DrawnIcon(const QString& key, QSize size, qreal devicePixelRatio,
                  const std::function<void(QPainter&)>& draw);

// The fish's eye: a white ball of the given radius at centre, its pupil a
// little forward of the middle.
void DrawFishEye(QPainter& p, QPointF centre, qreal radius, const QColor& pupil);
