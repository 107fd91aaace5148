#include "ui/CColorSwatch.h"

#include "ui/ControlAccessibility.h"

#include <QAccessible>
#include <QPainter>

CColorSwatch::CColorSwatch(QWidget* parent, ColorRef colour) : QAbstractButton(parent), colour(colour) {
    setFocusPolicy(Qt::StrongFocus);
    InstallControlAccessibility();
}

void CColorSwatch::SetColor(ColorRef newColour) {
    colour = newColour;
    repaint();
    // The colour is stored first, since the reported text, in the form #rrggbb, is made from it.
    QAccessibleValueChangeEvent event(this, ToQColor(colour).name());
    QAccessible::updateAccessibility(&event);
}

// A button's edge: a dark grey outline around the white frame, so that the
// swatch reads as something to press (a white frame alone vanished on the
// light dialog), the outline darker while pressed.
void CColorSwatch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(colour));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(isDown() ? QColor(32, 32, 32) : QColor(112, 112, 112), 0));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setPen(QPen(Qt::white, 0));
    painter.drawRect(rect().adjusted(1, 1, -2, -2));
    // The focus: a dotted ring inside the frame, in black or white,
    // whichever stands out from the colour.
    if (hasFocus()) {
        const QColor fill = ToQColor(colour);
        painter.setPen(QPen(qGray(fill.rgb()) < 128 ? Qt::white : Qt::black, 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(3, 3, -4, -4));
    }
}
