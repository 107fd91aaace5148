#include "app/TankStepBack.h"

#include "app/TankSet.h"

#include <QGuiApplication>
#include <QPointer>
#include <QWindow>

TankStepBack::TankStepBack(TankSet& set) : tanks(set) {
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &TankStepBack::OnApplicationState);
}

void TankStepBack::StepBack() {
    steppedBack = true;
    leftAquarium = QGuiApplication::applicationState() != Qt::ApplicationActive;
    SetOnTop(false);
}

// Back on top only once the user has been elsewhere and comes back: the
// browser may take a moment to appear, and the aquarium keeps the keyboard
// until it does.
void TankStepBack::OnApplicationState(Qt::ApplicationState state) {
    if (!steppedBack) {
        static const bool x11 = QGuiApplication::platformName() == QLatin1String("xcb");
        if (x11)
            KeepAbove(state == Qt::ApplicationActive);
        return;
    }
    if (state != Qt::ApplicationActive) {
        // The browser is up: the tanks and their dialogs go below it now,
        // whatever the window manager made of the first request.
        if (!leftAquarium)
            Lower();
        leftAquarium = true;
        return;
    }
    if (!leftAquarium)
        return;
    steppedBack = leftAquarium = false;
    SetOnTop(true);
}

// The windows' own flags and states: the window manager is told at once,
// without the unmapping that a widget's change of flags would cause. A
// full-screen window whose dialog has the keyboard stays above every other
// window, and a window manager keeps a window's dialogs with it, so the
// tanks also leave full screen (keeping their place and size) and they and
// the dialogs above them go to the bottom; coming back, they return as
// they were.
void TankStepBack::Lower() {
    for (const auto& tank : tanks.Tanks())
        if (QWindow* window = tank->windowHandle())
            window->lower();
}

void TankStepBack::SetOnTop(bool onTop) {
    if (!onTop) {
        lifted.clear();
        for (QWindow* window : QGuiApplication::topLevelWindows())
            if (window->isVisible() && window->flags().testFlag(Qt::WindowStaysOnTopHint))
                lifted.push_back(window);
    }
    for (const auto& tank : tanks.Tanks())
        if (QWindow* window = tank->windowHandle()) {
            window->setWindowStates(onTop ? Qt::WindowFullScreen : Qt::WindowNoState);
            if (!onTop)
                window->lower();
        }
    for (const QPointer<QWindow>& window : lifted)
        if (window) {
            window->setFlag(Qt::WindowStaysOnTopHint, onTop);
            if (onTop)
                window->raise();
            else
                window->lower();
        }
}

// The windows kept above (the tanks and the dialogs over them) lose and
// regain the flag alone: the window manager restacks them by its layers,
// and the focused window of the other program comes to the front.
void TankStepBack::KeepAbove(bool above) {
    if (!above) {
        for (QWindow* window : QGuiApplication::topLevelWindows())
            if (window->isVisible() && window->flags().testFlag(Qt::WindowStaysOnTopHint)) {
                yielded.push_back(window);
                window->setFlag(Qt::WindowStaysOnTopHint, false);
            }
        return;
    }
    for (const QPointer<QWindow>& window : yielded)
        if (window)
            window->setFlag(Qt::WindowStaysOnTopHint, true);
    yielded.clear();
}
