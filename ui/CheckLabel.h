// The text beside a check button that stands apart from it (where the
// template puts the text outside the check's own rectangle). A click on the
// text toggles the check as a click on its indicator does, and while the
// check has the keyboard focus the text carries the focus rectangle, which
// would otherwise be a dot or two inside the small indicator.
#pragma once

#include <QLabel>
#include <QPointer>

class QAbstractButton;

class CheckLabel : public QLabel {
    Q_OBJECT
public:
    CheckLabel(const QString& text, QAbstractButton* check, QWidget* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<QAbstractButton> check;
};
