// The face is drawn row by row as the band formula gives it, with the face
// rectangle F = the widget shrunk by kEdge on every side and h its height:
// rows F.top .. h + 2 (the last ones clamped to band 63) and spans from
// F.left up to (F.right - F.left) + 2.
#include "ui/CPictureButton.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>

const CPictureButton::BorderPen CPictureButton::kHoverPens[4] = {{3, QColor(250, 196, 88)},
                                                                 {3, QColor(251, 202, 106)},
                                                                 {2, QColor(252, 210, 121)},
                                                                 {2, QColor(229, 151, 0)}};
const CPictureButton::BorderPen CPictureButton::kFocusPens[4] = {{3, QColor(153, 198, 252)},
                                                                 {3, QColor(162, 189, 252)},
                                                                 {2, QColor(162, 200, 255)},
                                                                 {2, QColor(162, 200, 255)}};

namespace {

// A line of a wide pen centred on the pixels it names: odd widths spread
// evenly, even widths one pixel more towards the top and left.
void DrawEdge(QPainter& painter, const CPictureButton::BorderPen& pen, int x1, int y1, int x2, int y2) {
    const qreal centre = pen.width % 2 ? 0.5 : 0.0;
    painter.setPen(QPen(pen.colour, pen.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(QPointF(x1 + centre, y1 + centre), QPointF(x2 + centre, y2 + centre));
}

} // namespace

CPictureButton::CPictureButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {}

QColor CPictureButton::BandColour(int band, bool hovering, bool emphasis) {
    const int grey = hovering ? 205 - band / 4 : 205 - band / 3;
    const int blue = emphasis ? (hovering ? 205 - band / 3 : 205 - band / 4) : 205 - band / 5;
    return {grey, grey, blue};
}

void CPictureButton::SetTooltipText(const QString& text, bool activate) {
    tooltipText = text;
    tooltipActive = activate;
    setAccessibleDescription(text); // what a screen reader says after the caption
    if (!activate)
        QToolTip::hideText();
}

bool CPictureButton::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip)
        return QPushButton::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    if (!tooltipActive || tooltipText.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    // A long text wraps at the tooltip's maximum width.
    QString shown = tooltipText;
    if (QFontMetrics(QToolTip::font()).horizontalAdvance(tooltipText) > kTooltipWidth)
        shown = QStringLiteral("<table width=\"%1\"><tr><td>%2</td></tr></table>")
                    .arg(kTooltipWidth)
                    .arg(tooltipText.toHtmlEscaped());
    QToolTip::showText(help->globalPos(), shown, this, rect());
    return true;
}

void CPictureButton::enterEvent(QEnterEvent* event) {
    hover = true;
    update();
    QPushButton::enterEvent(event);
}

void CPictureButton::leaveEvent(QEvent* event) {
    hover = false;
    update();
    QPushButton::leaveEvent(event);
}

// The second press of a double click is a plain press.
void CPictureButton::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}

// kTextOffset right of the centre when the caption then stays kCaptionMargin
// inside the face; a caption too wide for that is centred instead.
QRect CPictureButton::CaptionRect() const {
    const QSize extent = fontMetrics().size(Qt::TextShowMnemonic | Qt::TextSingleLine, text().left(260));
    const int left = kEdge, top = kEdge, right = width() - kEdge, bottom = height() - kEdge;
    const int centred = (left + right) / 2 - extent.width() / 2;
    int x = centred + kTextOffset;
    if (x + extent.width() > right - kCaptionMargin)
        x = centred;
    const int y = (top + bottom) / 2 - extent.height() / 2;
    return {QPoint(x, y), extent};
}

void CPictureButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect item = rect();
    painter.fillRect(item, palette().color(QPalette::Window));

    const bool focused = hasFocus();
    const bool pressed = isDown();
    const bool emphasis = focused || pressed || isDefault();
    const bool disabled = !isEnabled();

    // Outline: black, rounded with 5 x 5 corners, filled white underneath.
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(item).adjusted(0, 0, -1, -1), 2.5, 2.5);

    // Face: one band per row.
    const int left = kEdge, top = kEdge, right = item.width() - kEdge, bottom = item.height() - kEdge;
    const int h = bottom - top;
    if (h > 0) {
        const int spanEnd = (right - left) + 2;
        for (int y = top; y <= h + 2; ++y) {
            const int band = std::min(63, 63 * y / h);
            painter.fillRect(QRect(left, y, spanEnd - left, 1), BandColour(band, hover, emphasis));
        }
    }

    // Border: the hover set while hovering (or not focused), else the focus set.
    if (hover || focused) {
        const BorderPen* pens = hover || !focused ? kHoverPens : kFocusPens;
        DrawEdge(painter, pens[0], left, bottom - 1, left, top + 1);
        DrawEdge(painter, pens[1], right - 1, bottom - 1, right - 1, top);
        DrawEdge(painter, pens[2], left - 1, top, right - 1, top);
        DrawEdge(painter, pens[3], left, bottom, right - 1, bottom);
    }

    // Text: where CaptionRect puts it, one pixel further while pressed.
    const QString caption = text().left(260);
    const int flags = Qt::TextShowMnemonic | Qt::TextSingleLine;
    const QRect textRect = CaptionRect().translated(pressed ? QPoint(1, 1) : QPoint(0, 0));
    if (disabled) {
        painter.setPen(Qt::white);
        painter.drawText(textRect.translated(1, 1), flags, caption);
        painter.setPen(palette().color(QPalette::Dark));
    } else {
        painter.setPen(Qt::black);
    }
    painter.drawText(textRect, flags, caption);
}
