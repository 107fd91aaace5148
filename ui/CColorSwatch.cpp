/*
 * Fills a button with one stored colour, and reports each colour set later to accessibility
 * clients as its value.
 */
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

void CColorSwatch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(colour));
    painter.setPen(QPen(Qt::white, 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    // The focus: a dotted ring inside the frame, in black or white,
    // whichever stands out from the colour.
    if (hasFocus()) {
        const QColor fill = ToQColor(colour);
        painter.setPen(QPen(qGray(fill.rgb()) < 128 ? Qt::white : Qt::black, 1, Qt::DotLine));
        // On a 24 by 16 face the ring spans columns 2 to 21, one pixel clear of the frame.
        painter.drawRect(rect().adjusted(2, 2, -3, -3));
    }
}
