// Vector drawings of the dialogs' icons, antialiased on their own grid with
// the outlines on half-pixel positions, so one-pixel strokes stay sharp.
#include "ui/DialogIcons.h"

#include "ui/DrawnIcon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kCheckSize = 14;

// The box shared by both check icons: a rounded square with a one-pixel rim.
void DrawCheckBox(QPainter& p, const QColor& top, const QColor& bottom, const QColor& rim) {
    QLinearGradient fill(0, 1, 0, 13);
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    p.setPen(QPen(rim, 1.0));
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(0.5, 0.5, 13.0, 13.0), 2.5, 2.5);
}

void DrawChecked(QPainter& p) {
    DrawCheckBox(p, QColor(108, 214, 96), QColor(30, 140, 44), QColor(20, 92, 30));
    QPainterPath tick;
    tick.moveTo(3.2, 7.2);
    tick.lineTo(5.8, 9.9);
    tick.lineTo(10.9, 3.9);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tick);
}

void DrawUnchecked(QPainter& p) {
    DrawCheckBox(p, QColor(238, 238, 234), QColor(206, 206, 200), QColor(112, 112, 108));
    // A soft inner shadow along the top, so the box reads as sunken.
    p.setPen(QPen(QColor(0, 0, 0, 40), 1.0));
    p.drawLine(QPointF(2.5, 1.5), QPointF(11.5, 1.5));
}

} // namespace

QSize DialogIconSize(int id) {
    switch (id) {
    case kUncheckedBoxIcon:
    case kCheckedBoxIcon:
        return {kCheckSize, kCheckSize};
    default:
        return {};
    }
}

QPixmap LoadDialogIcon(int id, qreal devicePixelRatio) {
    void (*draw)(QPainter&) = nullptr;
    switch (id) {
    case kUncheckedBoxIcon:
        draw = DrawUnchecked;
        break;
    case kCheckedBoxIcon:
        draw = DrawChecked;
        break;
    default:
        return {};
    }
    return DrawnIcon(QStringLiteral("vornarium-dialog-icon-%1-%2").arg(id).arg(devicePixelRatio),
                     DialogIconSize(id), devicePixelRatio, draw);
}
