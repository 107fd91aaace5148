/*
 * Answers repeated requests from Qt's pixmap cache and paints only on a miss, so the key has to
 * name everything that changes the pixels, ratio included.
 */
#include "ui/DrawnIcon.h"

#include <QImage>
#include <QPainter>
#include <QPixmapCache>

QPixmap DrawnIcon(const QString& key, QSize size, qreal devicePixelRatio,
                  const std::function<void(QPainter&)>& draw) {
    QPixmap cached;
    if (QPixmapCache::find(key, &cached))
        return cached;
    QImage image(size * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // With the ratio set before the painter opens, draw works in logical units: 24 x 24 at ratio 2
    // fills 48 x 48 pixels.
    image.setDevicePixelRatio(devicePixelRatio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    painter.end();
    cached = QPixmap::fromImage(image);
    QPixmapCache::insert(key, cached);
    return cached;
}

void DrawFishEye(QPainter& p, QPointF centre, qreal radius, const QColor& pupil) {
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(centre, radius, radius);
    p.setBrush(pupil);
    p.drawEllipse(centre + QPointF(0.4, 0.0), 0.9, 0.9);
}
