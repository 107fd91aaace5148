// A colour swatch button: its whole face is the colour, framed by a
// one-pixel white border. A click emits clicked(); the dialog opens the
// colour picker and sets the new colour. It takes the keyboard focus (a
// dotted ring shows it), and Space clicks it.
#pragma once

#include "ui/ColorRef.h"

#include <QAbstractButton>

class CColorSwatch : public QAbstractButton {
    Q_OBJECT
public:
    explicit CColorSwatch(QWidget* parent = nullptr, ColorRef colour = 255);

    // Sets the colour and repaints at once.
    void SetColor(ColorRef colour);
    ColorRef Color() const { return colour; }

    QSize sizeHint() const override { return {24, 16}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ColorRef colour;
};
