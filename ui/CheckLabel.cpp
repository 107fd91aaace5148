#include "ui/CheckLabel.h"

#include <QAbstractButton>
#include <QMouseEvent>
#include <QPainter>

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
    // A dotted rectangle whatever the style: the desktop's style shows focus
    // only after a key press, and a click on the text gives the focus too.
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 0, Qt::DotLine));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
