#include "ui/CheckLabel.h"

#include <QAbstractButton>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

CheckLabel::CheckLabel(const QString& text, QAbstractButton* button, QWidget* parent)
    : QLabel(text, parent), check(button) {
    setBuddy(button);
    if (button != nullptr)
        button->installEventFilter(this);
}

bool CheckLabel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == check && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut ||
                             event->type() == QEvent::EnabledChange))
        update();
    return QLabel::eventFilter(watched, event);
}

// A release inside the text, as a button takes its click.
void CheckLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && check &&
        check->isEnabled()) {
        check->setFocus(Qt::MouseFocusReason);
        check->click();
        event->accept();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

void CheckLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!check || !check->hasFocus())
        return;
    QStylePainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = rect();
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}
