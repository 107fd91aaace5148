// Vector drawings of the aquarium dialog's pictures, in the manner of the
// popup menu's icons: antialiased, main strokes on pixel boundaries, cached.
#include "ui/AquariumDialogArt.h"

#include "assets/AssetKey.h"
#include "assets/AssetStore.h"
#include "ui/DrawnIcon.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QRadialGradient>
#include <vector>

namespace {

// Paints the dialog's icon and background previews in code and hands them out as pixmaps by
// number. A background index goes through BackgroundPreviewBitmap to a picture id, and
// LoadBackgroundPreview picks the painter for that id; one id is instead scaled from the picture
// in the asset store, with a painted scene as fallback. The scene painters place everything as
// fractions of the rectangle they get, so one painter serves any preview size. They share the
// painter's pen and brush and don't restore them, so each sets what it needs before drawing.
constexpr int kIconSize = 32;

// Icon 138: a glass bubble holding a small blue fish, the program's "about"
// mark.
void DrawAbout(QPainter& p) {
    const QPointF centre(16.0, 16.0);
    // The gradient's centre lies up and left of the bubble's, so the glass looks lit from there.
    // Rim points at the lower right are farther than 16 from it and take the last colour.
    QRadialGradient glass(QPointF(12.0, 11.0), 16.0);
    glass.setColorAt(0, QColor(236, 248, 255));
    glass.setColorAt(0.7, QColor(150, 206, 240));
    glass.setColorAt(1, QColor(72, 150, 210));
    p.setPen(QPen(QColor(30, 92, 150), 1.0));
    p.setBrush(glass);
    // Radius 14.5 with a pen 1 wide covers 1 to 2 at the left edge (16 - 14.5 = 1.5, half a unit
    // either way), so the rim fills whole pixels.
    p.drawEllipse(centre, 14.5, 14.5);

    QPainterPath tail;
    tail.moveTo(12.0, 17.0);
    tail.lineTo(5.5, 12.0);
    tail.quadTo(7.5, 17.0, 5.5, 22.0);
    tail.closeSubpath();
    QPainterPath body;
    body.moveTo(9.5, 17.0);
    body.cubicTo(13.0, 10.5, 22.0, 10.5, 26.0, 17.5);
    body.cubicTo(22.0, 23.5, 13.0, 23.5, 9.5, 17.0);
    QLinearGradient scales(0, 11, 0, 23);
    scales.setColorAt(0, QColor(120, 196, 255));
    scales.setColorAt(1, QColor(26, 96, 196));
    p.setPen(QPen(QColor(16, 56, 120), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(scales);
    p.drawPath(tail);
    // Drawn after the tail, because the body starts at x = 9.5 and has to cover the tail's point,
    // which reaches in to x = 12.
    p.drawPath(body);
    DrawFishEye(p, QPointF(22.0, 16.0), 1.8, QColor(16, 20, 36));
    // The highlight on the glass.
    p.setPen(QPen(QColor(255, 255, 255, 210), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree, counterclockwise from three o'clock: the arc runs from
    // 100 to 160 degrees, at the upper left.
    p.drawArc(QRectF(5.0, 5.0, 22.0, 22.0), 100 * 16, 60 * 16);
}

// The built-in background picture, unscrambled from the asset store in
// memory; a null image when the store has no such entry.
QImage BuiltInBackground() {
    const AssetEntry* entry = FindAssetEntry(kAssetBackground);
    if (!entry)
        return {};
    // Unscrambling changes the bytes in place, so it works on a copy and the store's entry stays
    // as it was for the next call.
    std::vector<std::uint8_t> bytes(entry->bytes, entry->bytes + entry->size);
    UnscrambleBytes(bytes.data(), bytes.size(), 1);
    QImage image;
    // Data that can't be decoded leaves the image null, so the caller handles it like a missing
    // entry.
    image.loadFromData(bytes.data(), static_cast<int>(bytes.size()), "BMP");
    return image;
}

// Water from a bright surface down to a deep floor, in a w x h picture.
void PaintWater(QPainter& p, const QRectF& r, QColor top, QColor bottom) {
    QLinearGradient water(0, r.top(), 0, r.bottom());
    water.setColorAt(0, top);
    water.setColorAt(1, bottom);
    p.fillRect(r, water);
}

// A few slanted shafts of light from the surface.
void PaintRays(QPainter& p, const QRectF& r, int alpha) {
    p.setPen(Qt::NoPen);
    // Each shaft widens from 0.08 to 0.12 of the width and leans right. The last one ends at 0.7 +
    // 0.22 = 0.92, still inside the picture.
    for (const double at : {0.18, 0.42, 0.7}) {
        QPainterPath ray;
        const double x = r.left() + at * r.width();
        ray.moveTo(x, r.top());
        ray.lineTo(x + 0.08 * r.width(), r.top());
        ray.lineTo(x + 0.22 * r.width(), r.bottom());
        ray.lineTo(x + 0.10 * r.width(), r.bottom());
        ray.closeSubpath();
        QLinearGradient fade(0, r.top(), 0, r.bottom());
        fade.setColorAt(0, QColor(255, 255, 255, alpha));
        fade.setColorAt(1, QColor(255, 255, 255, 0));
        p.setBrush(fade);
        p.drawPath(ray);
    }
}

void PaintBubbles(QPainter& p, const QRectF& r, QColor colour) {
    p.setPen(QPen(colour, 1.0));
    // Clears the gradient brush left by PaintRays, which would otherwise fill the bubbles.
    p.setBrush(Qt::NoBrush);
    const QPointF bubbles[] = {{0.78, 0.70}, {0.80, 0.55}, {0.77, 0.40}, {0.81, 0.26}, {0.79, 0.12}};
    // A fraction of the height on both axes, so bubbles stay round in a wide picture. The list
    // runs upwards and the radius grows from 0.045 to 0.077, so bubbles swell as they rise.
    double radius = 0.045;
    for (const QPointF at : bubbles) {
        p.drawEllipse(QPointF(r.left() + at.x() * r.width(), r.top() + at.y() * r.height()),
                      radius * r.height(), radius * r.height());
        radius += 0.008;
    }
}

// Bitmap 238: open blue water with light shafts and a rising bubble stream.
void PaintOpenWater(QPainter& p, const QRectF& r) {
    PaintWater(p, r, QColor(120, 200, 228), QColor(12, 52, 104));
    PaintRays(p, r, 70);
    PaintBubbles(p, r, QColor(220, 244, 255, 200));
}

// Bitmap 156: a reef at dusk: violet water over a sand floor with corals.
void PaintReef(QPainter& p, const QRectF& r) {
    PaintWater(p, r, QColor(116, 104, 176), QColor(28, 24, 72));
    PaintRays(p, r, 36);
    QPainterPath sand;
    sand.moveTo(r.left(), r.bottom() - 0.22 * r.height());
    sand.cubicTo(r.left() + 0.35 * r.width(), r.bottom() - 0.32 * r.height(), r.left() + 0.6 * r.width(),
                 r.bottom() - 0.12 * r.height(), r.right(), r.bottom() - 0.25 * r.height());
    sand.lineTo(r.bottomRight());
    sand.lineTo(r.bottomLeft());
    sand.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(196, 164, 120));
    p.drawPath(sand);
    const struct {
        double x, height;
        QColor colour;
    } corals[] = {{0.12, 0.42, QColor(236, 96, 96)},
                  {0.30, 0.30, QColor(250, 170, 70)},
                  {0.62, 0.50, QColor(220, 90, 170)},
                  {0.86, 0.34, QColor(240, 120, 80)}};
    for (const auto& coral : corals) {
        // The foot is 0.16 of the height above the bottom, while the sand's edge stays above 0.2,
        // so every coral stands in the sand.
        const QPointF foot(r.left() + coral.x * r.width(), r.bottom() - 0.16 * r.height());
        // The stroke scales with the picture but stops thinning at 1.5, which it reaches at a
        // height of 30.
        p.setPen(QPen(coral.colour, qMax(1.5, 0.05 * r.height()), Qt::SolidLine, Qt::RoundCap));
        const double h = coral.height * r.height();
        p.drawLine(foot, foot + QPointF(0, -h));
        p.drawLine(foot + QPointF(0, -0.45 * h), foot + QPointF(-0.25 * h, -0.8 * h));
        p.drawLine(foot + QPointF(0, -0.3 * h), foot + QPointF(0.3 * h, -0.7 * h));
    }
}

// Bitmap 244: a kelp forest in green water.
void PaintKelp(QPainter& p, const QRectF& r) {
    PaintWater(p, r, QColor(150, 214, 170), QColor(18, 70, 52));
    PaintRays(p, r, 50);
    // The strands are open curves; with the brush left by PaintRays, drawPath would also fill the
    // area between curve and chord.
    p.setBrush(Qt::NoBrush);
    const double strands[] = {0.08, 0.22, 0.47, 0.69, 0.9};
    for (std::size_t i = 0; i < std::size(strands); ++i) {
        const double x = r.left() + strands[i] * r.width();
        // Neighbouring strands bend opposite ways. The two control points lie on opposite sides of
        // x, which gives each strand its S shape.
        const double sway = (i % 2 == 0 ? 1 : -1) * 0.06 * r.width();
        QPainterPath kelp;
        kelp.moveTo(x, r.bottom());
        kelp.cubicTo(x + sway, r.bottom() - 0.35 * r.height(), x - sway, r.top() + 0.45 * r.height(),
                     x + 0.5 * sway, r.top() + (0.05 + 0.08 * (i % 3)) * r.height());
        p.setPen(QPen(QColor(60 + 20 * int(i % 2), 120, 40), qMax(1.5, 0.06 * r.height()), Qt::SolidLine,
                      Qt::RoundCap));
        p.drawPath(kelp);
    }
}

// A preview painted over the whole of size, cached under key.
QPixmap PaintPreview(const QString& key, QSize size, qreal devicePixelRatio,
                     void (*paint)(QPainter&, const QRectF&)) {
    // The lambda refers to this call's parameters, so it is valid only until PaintPreview returns.
    return DrawnIcon(key, size, devicePixelRatio,
                     [&](QPainter& p) { paint(p, QRectF(QPointF(0, 0), QSizeF(size))); });
}

} // namespace

QPixmap LoadAquariumDialogIcon(int id, qreal devicePixelRatio) {
    if (id != 138)
        return {};
    return DrawnIcon(QStringLiteral("vornarium-dialog-icon-138-%1").arg(devicePixelRatio),
                     QSize(kIconSize, kIconSize), devicePixelRatio, DrawAbout);
}

QPixmap LoadBackgroundPreview(int id, QSize size, qreal devicePixelRatio) {
    // Id, size and pixel ratio each change the pixels, so all are part of the key; dropping one
    // would return a wrong picture from the cache.
    const QString key = QStringLiteral("vornarium-preview-%1-%2x%3-%4")
                            .arg(id)
                            .arg(size.width())
                            .arg(size.height())
                            .arg(devicePixelRatio);
    switch (id) {
    case 159: {
        QPixmap cached;
        // Looked up before the picture is unscrambled and decoded, so a hit skips that work.
        if (QPixmapCache::find(key, &cached))
            return cached;
        const QImage picture = BuiltInBackground();
        if (picture.isNull())
            return PaintPreview(key, size, devicePixelRatio, PaintOpenWater); // a store without the picture
        // Scaled to device pixels: 120 x 80 at ratio 1.5 becomes 180 x 120. Setting the ratio
        // afterwards makes it show at 120 x 80 again, not half as large again.
        QImage scaled =
            picture.scaled(size * devicePixelRatio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        scaled.setDevicePixelRatio(devicePixelRatio);
        cached = QPixmap::fromImage(scaled);
        QPixmapCache::insert(key, cached);
        return cached;
    }
    case 238:
        return PaintPreview(key, size, devicePixelRatio, PaintOpenWater);
    case 156:
        return PaintPreview(key, size, devicePixelRatio, PaintReef);
    case 244:
        return PaintPreview(key, size, devicePixelRatio, PaintKelp);
    default:
        return {};
    }
}

// The position in the table is the background's index, so 2 gives 156, the reef. Any index outside
// 0 to 3 gives 0, for which LoadBackgroundPreview returns a null pixmap.
int BackgroundPreviewBitmap(int background) {
    constexpr int kBitmaps[] = {159, 238, 156, 244};
    return background >= 0 && background <= 3 ? kBitmaps[background] : 0;
}
