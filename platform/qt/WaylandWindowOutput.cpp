#include "platform/qt/WaylandWindowOutput.h"

#include "xdg-shell-client-protocol.h"

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

namespace {

bool OnWayland() {
    static const bool wayland = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    return wayland;
}

// Watches one window: Qt makes the window's xdg_toplevel anew each time it
// is shown, and exposes the window once the compositor's first configure
// has come, before anything is drawn; the hint goes out then.
class OutputHint : public QObject {
    Q_OBJECT
public:
    explicit OutputHint(QWindow& window) : QObject(&window) { window.installEventFilter(this); }

    QPointer<QScreen> screen;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show)
            pending = true;
        else if (event->type() == QEvent::Expose && pending)
            if (auto* window = qobject_cast<QWindow*>(watched); window != nullptr && window->isExposed()) {
                pending = false;
                Send(*window);
            }
        return false;
    }

private:
    void Send(QWindow& window) const {
        if (!screen || QGuiApplication::screens().size() < 2)
            return;
        QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
        if (native == nullptr)
            return;
        // Weston puts the window on the output under the pointer: where the
        // pointer is on another output than the owner's (the menu chosen by
        // keyboard), that output is named, so that the window is seen there
        // rather than hidden under that output's tank.
        QScreen* named = QGuiApplication::screenAt(QCursor::pos());
        if (named == nullptr)
            named = screen;
        auto* toplevel = static_cast<xdg_toplevel*>(native->nativeResourceForWindow("xdg_toplevel", &window));
        auto* output = static_cast<wl_output*>(native->nativeResourceForScreen("output", named));
        if (toplevel == nullptr || output == nullptr)
            return;
        // Both in one message batch: the compositor reads them together and
        // configures the window once, as an ordinary window.
        xdg_toplevel_set_fullscreen(toplevel, output);
        xdg_toplevel_unset_fullscreen(toplevel);
    }

    bool pending = false;
};

} // namespace

void NameOutputOnShow(QWindow& window, QScreen* screen) {
    if (!OnWayland())
        return;
    OutputHint* hint = window.findChild<OutputHint*>(QString(), Qt::FindDirectChildrenOnly);
    if (hint == nullptr)
        hint = new OutputHint(window);
    hint->screen = screen;
}

#include "WaylandWindowOutput.moc"
