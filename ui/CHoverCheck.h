// A check (or radio) button that draws itself and lights up under the
// pointer. A click toggles its checked state and emits clicked(checked);
// grouping radio buttons is left to the dialog, which sets the others.
//
// Its indicator, at the left of the text (at the right with SetLeftText),
// is either
// - a circle filled with the checked or the unchecked colour, black-rimmed
//   with an inner ring in the unchecked colour (the default), or
// - a pair of icons by id (SetIcons), e.g. 184 checked / 183 unchecked.
// While hovering, the button is a rounded rectangle in the highlight colour
// with a black outline; a focused button shows a dotted focus rectangle; the
// indicator and the text move one pixel while the button is held down; a
// disabled button shows an embossed text and a dimmed indicator. Space
// toggles a focused button as a click does.
#pragma once

#include "ui/ColorRef.h"

#include <QAbstractButton>

class CHoverCheck : public QAbstractButton {
    Q_OBJECT
public:
    explicit CHoverCheck(const QString& text = QString(), QWidget* parent = nullptr);

    // Side length of the circle indicator in pixels.
    static constexpr int kIndicatorSize = 13;
    // Room between the edge and the indicator, and between the indicator and the text.
    static constexpr int kMargin = 2, kTextGap = 4;

    // The text's horizontal alignment: Qt::AlignLeft (default), AlignRight or AlignHCenter.
    void SetTextAlignment(Qt::Alignment alignment);
    // Text on the left and the indicator on the right.
    void SetLeftText(bool leftText);
    // The circle's colours (default 65280 green checked, 0 black unchecked); repaints.
    void SetColors(ColorRef checkedColour, ColorRef uncheckedColour);
    // Shows the icon pair instead of the circle; repaints. Ids of ui/DialogIcons.h.
    void SetIcons(int checkedIconId, int uncheckedIconId);
    // Sets the state without emitting clicked; repaints at once when asked to.
    void SetCheck(bool checked, bool repaint = true);
    bool GetCheck() const { return isChecked(); }

    bool IsHovering() const { return hover; }
    // One of a group of which exactly one is checked: a screen reader calls
    // it a radio button rather than a check box.
    void SetRadio(bool radio) { this->radio = radio; }
    bool IsRadio() const { return radio; }

    // Where the indicator and the text are drawn while the button is not
    // held down, in the button's coordinates (the text's own bounds).
    QRect IndicatorRect() const;
    QRect TextRect() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QSize IndicatorSize() const;
    QRect TextArea(const QRect& indicator) const;
    void SetHover(bool on);

    bool hover = false;
    ColorRef checkedColour = 65280;
    ColorRef uncheckedColour = 0;
    int checkedIcon = 0; // 0: no icons, draw the circle
    int uncheckedIcon = 0;
    Qt::Alignment textAlignment = Qt::AlignLeft;
    bool leftText = false;
    bool radio = false;
};
