/*
 * Draws a checkable button by hand and tracks whether the pointer is over it. Icon ids and the
 * checked state give the indicator's size, which fixes its rectangle, which in turn bounds the
 * text; painting and the public geometry queries share this chain, so they agree. Mouse moves,
 * leaving and disabling all go through one hover setter, and painting reads its flag. Toggling,
 * focus and the held-down state come from QAbstractButton.
 */
#include "ui/CHoverCheck.h"

#include "ui/ControlAccessibility.h"
#include "ui/DialogIcons.h"

#include <QAccessible>

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

CHoverCheck::CHoverCheck(const QString& text, QWidget* parent) : QAbstractButton(parent) {
    setText(text);
    setCheckable(true);
    // Without tracking, moves arrive only while a button is held, and hovering starts only when
    // none is, so the highlight would never appear.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    InstallControlAccessibility(); // QAbstractButton tells readers of every toggle itself
}

void CHoverCheck::SetTextAlignment(Qt::Alignment alignment) {
    // Vertical bits are dropped because TextRect and paintEvent add AlignVCenter themselves.
    textAlignment = alignment & Qt::AlignHorizontal_Mask;
    update();
}

void CHoverCheck::SetLeftText(bool on) {
    leftText = on;
    update();
}

void CHoverCheck::SetColors(ColorRef checked, ColorRef unchecked) {
    checkedColour = checked;
    uncheckedColour = unchecked;
    repaint();
}

void CHoverCheck::SetIcons(int checkedIconId, int uncheckedIconId) {
    checkedIcon = checkedIconId;
    uncheckedIcon = uncheckedIconId;
    // The size hint depends on the icons, so a layout has to ask for it again.
    updateGeometry();
    repaint();
}

void CHoverCheck::SetCheck(bool checked, bool repaintNow) {
    setChecked(checked);
    if (repaintNow)
        repaint();
}

QSize CHoverCheck::IndicatorSize() const {
    if (checkedIcon != 0)
        return DialogIconSize(isChecked() ? checkedIcon : uncheckedIcon);
    return {kIndicatorSize, kIndicatorSize};
}

QRect CHoverCheck::IndicatorRect() const {
    const QSize size = IndicatorSize();
    const int x = leftText ? width() - kMargin - size.width() : kMargin;
    return {QPoint(x, (height() - size.height()) / 2), size};
}

// Takes what the indicator leaves, less margin and gap. At width 100 the circle covers x 2 to 14,
// so the text gets 19 to 97; with left text the circle starts at 85 and the text gets 2 to 80.
// QRect::right() is the last pixel inside, hence the extra 1.
QRect CHoverCheck::TextArea(const QRect& indicator) const {
    return leftText ? QRect(kMargin, 0, indicator.left() - kTextGap - kMargin, height())
                    : QRect(indicator.right() + 1 + kTextGap, 0,
                            width() - kMargin - indicator.right() - 1 - kTextGap, height());
}

// The text's advance width (without the blanks some captions end in, which
// draw nothing) and the font's height, aligned in the text area.
QRect CHoverCheck::TextRect() const {
    if (text().isEmpty())
        return {};
    QString shown = text();
    while (shown.endsWith(QLatin1Char(' ')) && (textAlignment & Qt::AlignLeft))
        shown.chop(1);
    const QSize size(fontMetrics().horizontalAdvance(shown), fontMetrics().height());
    // The fixed direction keeps AlignLeft on the left even in a right-to-left layout.
    return QStyle::alignedRect(Qt::LeftToRight, textAlignment | Qt::AlignVCenter, size,
                               TextArea(IndicatorRect()));
}

// A caption 60 wide and 16 high beside the circle gives 2 * 2 + 13 + 4 + 60 = 81 by 16 + 4 = 20.
// Trailing blanks count here, unlike in TextRect.
QSize CHoverCheck::sizeHint() const {
    const QSize indicator = IndicatorSize();
    const int textWidth = text().isEmpty() ? 0 : kTextGap + fontMetrics().horizontalAdvance(text());
    return {2 * kMargin + indicator.width() + textWidth,
            std::max(indicator.height(), fontMetrics().height()) + 2 * kMargin};
}

void CHoverCheck::SetHover(bool on) {
    if (hover == on)
        return;
    hover = on;
    update();
}

// Hovering starts on a move inside with no button held and ends when the
// pointer leaves.
void CHoverCheck::mouseMoveEvent(QMouseEvent* event) {
    // While a button is held the widget keeps receiving moves from outside its bounds, so the
    // position must be tested.
    const bool inside = rect().contains(event->position().toPoint());
    if (!inside)
        SetHover(false);
    else if (!hover && event->buttons() == Qt::NoButton)
        SetHover(true);
    QAbstractButton::mouseMoveEvent(event);
}

void CHoverCheck::leaveEvent(QEvent* event) {
    SetHover(false);
    QAbstractButton::leaveEvent(event);
}

void CHoverCheck::changeEvent(QEvent* event) {
    // Mouse moves stop reaching a disabled widget, so the highlight is cleared here.
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        SetHover(false);
    QAbstractButton::changeEvent(event);
}

void CHoverCheck::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette& colours = palette();
    const QRect area = rect();

    // Background: the highlight while hovering, else whatever lies beneath
    // (the dialog, or the group box with its border, which a face-coloured
    // rectangle cut where the template puts a check across it).
    if (hover) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::black, 1.0));
        painter.setBrush(colours.color(QPalette::Active, QPalette::Highlight));
        // The half-pixel inset centres the one-pixel pen on the edge pixels, keeping the outline
        // sharp and unclipped.
        painter.drawRoundedRect(QRectF(area).adjusted(0.5, 0.5, -0.5, -0.5), 2.0, 2.0);
        painter.setRenderHint(QPainter::Antialiasing, false);
    }
    if (hasFocus()) {
        painter.setPen(QPen(colours.color(QPalette::WindowText), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(area.adjusted(2, 2, -3, -3));
    }

    const int shift = isDown() ? 1 : 0;
    const QRect indicator = IndicatorRect().translated(shift, shift);

    if (checkedIcon != 0) {
        QPixmap icon = LoadDialogIcon(isChecked() ? checkedIcon : uncheckedIcon, devicePixelRatioF());
        if (!isEnabled()) {
            QStyleOption option;
            option.initFrom(this);
            icon = style()->generatedIconPixmap(QIcon::Disabled, icon, &option);
        }
        painter.drawPixmap(indicator.topLeft(), icon);
    } else {
        // Disabled, both states get the same fill, so the circle no longer tells them apart.
        const QColor fill = !isEnabled()  ? colours.color(QPalette::Active, QPalette::Dark)
                            : isChecked() ? ToQColor(checkedColour)
                                          : ToQColor(uncheckedColour);
        const QRectF circle = QRectF(indicator).adjusted(0.5, 0.5, -0.5, -0.5);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::black, 1.0));
        painter.setBrush(fill);
        painter.drawEllipse(circle);
        painter.setPen(QPen(ToQColor(uncheckedColour), 1.0));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(circle.adjusted(1.5, 1.5, -1.5, -1.5));
        painter.setRenderHint(QPainter::Antialiasing, false);
    }

    if (text().isEmpty())
        return;
    QRect textArea = TextArea(IndicatorRect()).translated(shift, 0);
    textArea.translate(0, shift);
    // Qt::TextShowMnemonic is not set, so an ampersand in the caption is drawn literally.
    const int flags = static_cast<int>(textAlignment) | Qt::AlignVCenter | Qt::TextSingleLine;
    if (isEnabled()) {
        painter.setPen(colours.color(QPalette::WindowText));
        painter.drawText(textArea, flags, text());
    } else {
        // The light copy goes first, one pixel down and right; in the reverse order it would cover
        // the dark text.
        painter.setPen(colours.color(QPalette::Active, QPalette::Light));
        painter.drawText(textArea.translated(1, 1), flags, text());
        painter.setPen(colours.color(QPalette::Active, QPalette::Dark));
        painter.drawText(textArea, flags, text());
    }
}
