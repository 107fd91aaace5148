#include "ui/CColorSwatch.h"

#include <QPainter>

CColorSwatch::CColorSwatch(QWidget* parent, ColorRef colour) : QAbstractButton(parent), colour(colour) {}

void CColorSwatch::SetColor(ColorRef newColour) {
    colour = newColour;
    repaint();
}

void CColorSwatch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(colour));
    painter.setPen(QPen(Qt::white, 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
