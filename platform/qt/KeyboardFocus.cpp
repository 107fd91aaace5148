#include "platform/qt/KeyboardFocus.h"

#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

constexpr int kRetryMs = 20;
constexpr int kTries = 50; // a second

Display* X11Display() {
    const auto* x11 =
        qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 != nullptr ? x11->display() : nullptr;
}

// A window manager announces itself on the root window (EWMH).
bool WindowManagerRuns(Display* display) {
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None)
        return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const bool found = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW,
                                          &type, &format, &count, &after, &data) == Success &&
                       type == XA_WINDOW && count == 1;
    if (data != nullptr)
        XFree(data);
    return found;
}

// The program's own window with that X id, or null.
const QWindow* OwnWindow(Window window) {
    for (const QWindow* own : QGuiApplication::allWindows())
        if (own->handle() != nullptr && static_cast<Window>(own->winId()) == window)
            return own;
    return nullptr;
}

// A window that may take the focus back from the one just shown: any of the
// program's own plain windows (a tank, or the view inside it), but no dialog,
// menu or file chooser, which the user opened on purpose.
bool MayTakeFrom(const QWindow* own) {
    if (own == nullptr || QGuiApplication::modalWindow() != nullptr)
        return false;
    while (own->parent() != nullptr)
        own = own->parent();
    return own->type() == Qt::Window;
}

enum class Focus { Taken, NotYet, Elsewhere };

// Sets the focus on window once it is viewable, and again when one of this
// program's tanks took it back: closing the popup menu re-activates the tank
// it came from, and Qt does so with a later time than ours.
Focus Claim(Display* display, Window window) {
    Window focused = None;
    int revert = 0;
    XGetInputFocus(display, &focused, &revert);
    if (focused == window)
        return Focus::Taken;
    if (focused != None && focused != PointerRoot && focused != DefaultRootWindow(display) &&
        !MayTakeFrom(OwnWindow(focused)))
        return Focus::Elsewhere; // the user went on to another program, or another dialog
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable)
        return Focus::NotYet;
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
    XSync(display, False);
    XGetInputFocus(display, &focused, &revert);
    return focused == window ? Focus::Taken : Focus::NotYet;
}

// Holds the focus on the window for its first second on screen.
void Hold(QPointer<QWidget> widget, Display* display, Window window, int triesLeft) {
    if (!widget || !widget->isVisible() || triesLeft <= 0 || Claim(display, window) == Focus::Elsewhere)
        return;
    QTimer::singleShot(kRetryMs, widget, [=] { Hold(widget, display, window, triesLeft - 1); });
}

} // namespace

void TakeKeyboard(QWidget& window) {
    window.raise();
    window.activateWindow();
    Display* display = X11Display();
    if (display == nullptr || WindowManagerRuns(display))
        return;
    Hold(QPointer<QWidget>(&window), display, static_cast<Window>(window.winId()), kTries);
}
