#include "ui/DialogPlacement.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QHash>
#include <QScreen>
#include <QWidget>

namespace {

constexpr int kStep = 32; // how far a dialog steps aside from one already there

QString KeyOf(const QWidget& dialog, const QScreen* screen) {
    return dialog.windowTitle() + QLatin1Char('\n') + (screen != nullptr ? screen->name() : QString());
}

// The last places, by dialog title and screen: the modal dialogs are made
// anew each time they open.
QHash<QString, QPoint>& LastPlaces() {
    static QHash<QString, QPoint> places;
    return places;
}

// Notes where a placed dialog is when it is hidden.
class PlaceKeeper : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide && watched->isWidgetType()) {
            auto* dialog = static_cast<QWidget*>(watched);
            LastPlaces().insert(dialog->property("placementKey").toString(), dialog->pos());
        }
        return false;
    }
};

PlaceKeeper& Keeper() {
    static PlaceKeeper* keeper = [] {
        auto* made = new PlaceKeeper;
        made->setParent(qApp); // lives as long as the application
        return made;
    }();
    return *keeper;
}

bool AnotherDialogAt(const QWidget& dialog, QPoint at) {
    for (QWidget* other : QApplication::topLevelWidgets())
        if (other != &dialog && other->isVisible() && qobject_cast<QDialog*>(other) != nullptr &&
            other->pos() == at)
            return true;
    return false;
}

} // namespace

void PlaceDialog(QWidget& dialog, const QScreen* screen) {
    if (dialog.isVisible())
        return; // open already: it stays where it is
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    const QString key = KeyOf(dialog, screen);
    const QRect area = screen->geometry();
    QPoint at = area.center() - QPoint(dialog.width() / 2, dialog.height() / 2);
    if (const auto last = LastPlaces().constFind(key);
        last != LastPlaces().constEnd() && area.contains(*last))
        at = *last;
    for (int steps = 0; steps < 16 && AnotherDialogAt(dialog, at); ++steps)
        at += QPoint(kStep, kStep);
    dialog.move(at);
    dialog.setProperty("placementKey", key);
    dialog.removeEventFilter(&Keeper());
    dialog.installEventFilter(&Keeper());
}
