// Vector drawings of the menu icons. Each is drawn antialiased on a 24-unit
// grid with its main strokes on pixel boundaries, so it stays crisp at
// 24 x 24 and scales cleanly on high-density screens.
#include "ui/MenuIcons.h"

#include "ui/DrawnIcon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace {

// The drawers below place their points for this grid; a larger value would add empty margin, not
// enlarge the pictures.
constexpr int kSize = 24;

// A gold fish swimming to the right, with a bubble above its mouth.
void DrawFish(QPainter& p) {
    QPainterPath tail;
    tail.moveTo(8.0, 12.0);
    tail.lineTo(1.5, 6.5);
    tail.quadTo(3.5, 12.0, 1.5, 17.5);
    tail.closeSubpath();
    QPainterPath fin;
    fin.moveTo(9.5, 8.0);
    fin.quadTo(12.5, 3.0, 16.0, 7.5);
    fin.closeSubpath();
    QPainterPath body;
    body.moveTo(5.5, 12.0);
    body.cubicTo(9.0, 5.5, 17.5, 5.5, 21.5, 12.5);
    body.cubicTo(17.5, 18.5, 9.0, 18.5, 5.5, 12.0);

    const QColor outline(150, 62, 10);
    p.setPen(QPen(outline, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QLinearGradient finColour(0, 4, 0, 18);
    finColour.setColorAt(0, QColor(255, 196, 92));
    finColour.setColorAt(1, QColor(236, 110, 24));
    p.setBrush(finColour);
    // Tail and fin go first so that the body covers their roots: the tail reaches x 8.0 while the
    // body starts at 5.5.
    p.drawPath(tail);
    p.drawPath(fin);
    QLinearGradient bodyColour(0, 7, 0, 18);
    bodyColour.setColorAt(0, QColor(255, 214, 110));
    bodyColour.setColorAt(0.55, QColor(250, 140, 30));
    bodyColour.setColorAt(1, QColor(214, 84, 14));
    p.setBrush(bodyColour);
    p.drawPath(body);
    // Gill line and eye.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(190, 80, 12), 0.9, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arc angles in sixteenths of a degree, counterclockwise from three o'clock, so 140
    // degrees from 110 run down the ellipse's left side, bulging towards the tail.
    p.drawArc(QRectF(13.0, 9.5, 4.0, 6.0), 110 * 16, 140 * 16);
    DrawFishEye(p, QPointF(18.0, 11.0), 1.7, QColor(20, 20, 30));
    // Bubble.
    p.setPen(QPen(QColor(60, 140, 210), 0.9));
    p.setBrush(QColor(205, 232, 255, 180));
    p.drawEllipse(QPointF(20.5, 4.0), 2.0, 2.0);
}

// A steel-blue cog wheel.
void DrawSettings(QPainter& p) {
    const QPointF centre(12.0, 12.0);
    constexpr int kTeeth = 8;
    QPainterPath cog;
    for (int i = 0; i < kTeeth * 4; ++i) {
        // Each tooth: two points on the outer radius, two on the root radius.
        const int phase = i % 4;
        const double radius = (phase == 1 || phase == 2) ? 10.5 : 8.0;
        // i / 4 is an integer division giving the tooth number, and the phase adds a fraction of
        // the 45 degree pitch. For i = 5 that is tooth 1, phase 1: (1 - 0.17) * 45 = 37.35 degrees
        // at radius 10.5. The smaller offset at the outer radius tapers the tooth.
        const double angle = (i / 4 + (phase == 0   ? -0.30
                                       : phase == 1 ? -0.17
                                       : phase == 2 ? 0.17
                                                    : 0.30)) *
                             2.0 * M_PI / kTeeth;
        const QPointF point = centre + QPointF(radius * qCos(angle), radius * qSin(angle));
        if (i == 0)
            cog.moveTo(point);
        else
            cog.lineTo(point);
    }
    cog.closeSubpath();
    QPainterPath hole;
    hole.addEllipse(centre, 3.2, 3.2);
    // Cutting the hole out of the path keeps the centre transparent, and the pen outlines its rim
    // along with the teeth.
    cog = cog.subtracted(hole);

    QLinearGradient steel(4, 2, 20, 22);
    steel.setColorAt(0, QColor(150, 184, 222));
    steel.setColorAt(1, QColor(52, 92, 148));
    p.setPen(QPen(QColor(34, 62, 104), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(steel);
    p.drawPath(cog);
    p.setPen(QPen(QColor(220, 234, 250, 200), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, 5.4, 5.4);
}

// Two beamed eighth notes.
void DrawMusic(QPainter& p) {
    const QColor ink(92, 48, 160);
    QLinearGradient shine(0, 2, 0, 22);
    shine.setColorAt(0, QColor(150, 104, 220));
    shine.setColorAt(1, ink);
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    QPainterPath beam;
    beam.moveTo(8.0, 5.0);
    beam.lineTo(20.0, 2.5);
    beam.lineTo(20.0, 6.0);
    beam.lineTo(8.0, 8.5);
    beam.closeSubpath();
    p.drawPath(beam);
    // The stems end flush with the beam, the left one at x 8.0 and the right one at 18.4 + 1.6 =
    // 20.0.
    p.drawRect(QRectF(8.0, 6.0, 1.6, 12.0));
    p.drawRect(QRectF(18.4, 3.5, 1.6, 12.5));
    for (const QPointF head : {QPointF(5.9, 18.3), QPointF(16.3, 16.3)}) {
        // Saving and restoring keeps the shifts from adding up and brings back the painter without
        // a pen; the negative angle lifts each head's right end.
        p.save();
        p.translate(head);
        p.rotate(-22);
        p.setPen(QPen(QColor(60, 28, 112), 0.8));
        p.drawEllipse(QPointF(0, 0), 3.6, 2.6);
        p.restore();
    }
}

// A framed landscape: sky, sun and hills.
void DrawPicture(QPainter& p) {
    const QRectF frame(2.5, 4.5, 19.0, 15.0);
    QLinearGradient sky(0, 5, 0, 19);
    sky.setColorAt(0, QColor(86, 160, 232));
    sky.setColorAt(1, QColor(196, 228, 252));
    p.setPen(Qt::NoPen);
    p.setBrush(sky);
    p.drawRect(frame);
    p.setBrush(QColor(255, 206, 52));
    p.drawEllipse(QPointF(16.5, 9.0), 2.3, 2.3);
    p.save();
    // The hills run past the frame, from x 2.0 to 22.0 against 2.5 to 21.5, and the clip trims
    // them.
    p.setClipRect(frame);
    QPainterPath far;
    far.moveTo(2.0, 16.0);
    far.quadTo(8.0, 9.5, 14.0, 15.0);
    far.lineTo(14.0, 20.0);
    far.lineTo(2.0, 20.0);
    p.setBrush(QColor(74, 150, 70));
    p.drawPath(far);
    QPainterPath near;
    near.moveTo(6.0, 20.0);
    near.quadTo(14.0, 11.5, 22.0, 17.0);
    near.lineTo(22.0, 20.0);
    p.setBrush(QColor(46, 118, 52));
    p.drawPath(near);
    // The clip has to go before the border is drawn, since half the pen's width lies outside the
    // frame.
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(96, 70, 44), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawRect(frame);
}

// A red power symbol.
void DrawExit(QPainter& p) {
    const QPointF centre(12.0, 13.0);
    QRadialGradient glow(centre, 10.0);
    glow.setColorAt(0, QColor(255, 238, 236));
    glow.setColorAt(1, QColor(246, 200, 196));
    p.setPen(QPen(QColor(176, 40, 36), 1.0));
    p.setBrush(glow);
    p.drawEllipse(centre, 10.5, 10.5);
    p.setPen(QPen(QColor(200, 36, 30), 2.4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // The arc starts at 125 degrees and ends at 125 + 290 = 415, which is 55, leaving a 70 degree
    // gap centred on the top for the bar.
    p.drawArc(QRectF(centre.x() - 6.0, centre.y() - 6.0, 12.0, 12.0), 125 * 16, 290 * 16);
    p.drawLine(QPointF(12.0, 5.2), QPointF(12.0, 12.5));
}

} // namespace

QPixmap LoadMenuIcon(int id, qreal devicePixelRatio) {
    void (*draw)(QPainter&) = nullptr;
    switch (id) {
    case 180:
        draw = DrawFish;
        break;
    case 137:
        draw = DrawSettings;
        break;
    case 253:
        draw = DrawMusic;
        break;
    case 232:
        draw = DrawPicture;
        break;
    case 175:
        draw = DrawExit;
        break;
    default:
        // Returning here keeps a null draw from reaching DrawnIcon and caches nothing for an
        // unknown id.
        return {};
    }
    // Id and ratio both belong in the key, as the cache compares nothing else: icon 180 at ratio 2
    // gets a key ending in 180-2.
    return DrawnIcon(QStringLiteral("vornarium-menu-icon-%1-%2").arg(id).arg(devicePixelRatio),
                     QSize(kSize, kSize), devicePixelRatio, draw);
}
