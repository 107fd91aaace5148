#include "platform/qt/ScreenGeometry.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>
#include <cmath>
#include <cstdint>

namespace {

// Qt's own connection, only where Qt's windows are X windows.
Display* QtDisplay() {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

// RandR 1.5 or later on the server: it lists monitors.
bool HasMonitors(Display* display) {
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    return XRRQueryExtension(display, &eventBase, &errorBase) && XRRQueryVersion(display, &major, &minor) &&
           major * 100 + minor >= 105;
}

} // namespace

QRect CurrentScreenGeometry(const QScreen& screen) {
    const QRect qtGeometry = screen.geometry();
    Display* display = QtDisplay();
    if (display == nullptr || !HasMonitors(display))
        return qtGeometry;
    int count = 0;
    XRRMonitorInfo* monitors = XRRGetMonitors(display, DefaultRootWindow(display), True, &count);
    QRect found = qtGeometry;
    for (int i = 0; i < count; ++i) {
        char* name = XGetAtomName(display, monitors[i].name);
        const bool same = name != nullptr && screen.name() == QString::fromLocal8Bit(name);
        if (name != nullptr)
            XFree(name);
        if (!same)
            continue;
        // Qt scales a screen about its own top left corner: the corner
        // stays where the server has it, the size is the server's divided
        // by the screen's ratio.
        const double ratio = screen.devicePixelRatio() > 0 ? screen.devicePixelRatio() : 1.0;
        const XRRMonitorInfo& m = monitors[i];
        found = QRect(m.x, m.y, static_cast<int>(std::lround(m.width / ratio)),
                      static_cast<int>(std::lround(m.height / ratio)));
        break;
    }
    if (monitors != nullptr)
        XRRFreeMonitors(monitors);
    return found;
}

MonitorChangeWatcher::MonitorChangeWatcher() {
    if (Display* display = QtDisplay()) {
        int errorBase = 0;
        if (!XRRQueryExtension(display, &randrEventBase, &errorBase))
            randrEventBase = -1;
    }
    if (randrEventBase >= 0)
        QCoreApplication::instance()->installNativeEventFilter(this);
}

MonitorChangeWatcher::~MonitorChangeWatcher() {
    if (randrEventBase >= 0 && QCoreApplication::instance() != nullptr)
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

// Qt selects RandR's screen, CRTC and output events on the root window
// itself; they pass here on their way to it and are left to it.
bool MonitorChangeWatcher::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t" || message == nullptr)
        return false;
    const int type = static_cast<const std::uint8_t*>(message)[0] & 0x7F; // response_type
    if (type == randrEventBase + RRScreenChangeNotify || type == randrEventBase + RRNotify)
        emit changed();
    return false;
}
