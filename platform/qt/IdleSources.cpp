/*
 * Turns the probe's answer into an opened source or into one line saying why there is none. The Qt
 * platform name selects the display to probe for, and the kind found picks the opener. A null
 * result comes with whyNone filled, either because the found source would not open or because
 * nothing was found; on success whyNone is left as it was.
 */
#include "platform/qt/IdleSources.h"

#include <QDBusConnection>
#include <QGuiApplication>

namespace {

std::unique_ptr<IdleSource> OpenKind(IdleSourceKind kind) {
    switch (kind) {
    case IdleSourceKind::GnomeIdleMonitor:
        return OpenMutterIdleSource();
    case IdleSourceKind::ExtIdleNotify:
    case IdleSourceKind::KdeIdle:
        return OpenWaylandIdleSource(kind);
    case IdleSourceKind::X11ScreenSaver:
        return OpenX11IdleSource();
    }
    return nullptr;
}

const char* KindName(IdleSourceKind kind) {
    switch (kind) {
    case IdleSourceKind::GnomeIdleMonitor:
        return "org.gnome.Mutter.IdleMonitor";
    case IdleSourceKind::ExtIdleNotify:
        return "the Wayland compositor's ext_idle_notifier_v1";
    case IdleSourceKind::KdeIdle:
        return "the Wayland compositor's org_kde_kwin_idle";
    case IdleSourceKind::X11ScreenSaver:
        return "the X server's MIT-SCREEN-SAVER extension";
    }
    return "";
}

} // namespace

std::unique_ptr<IdleSource> OpenIdleSource(std::string& whyNone) {
    const QString platform = QGuiApplication::platformName();
    const IdleDisplay display = platform == "wayland" ? IdleDisplay::Wayland
                                : platform == "xcb"   ? IdleDisplay::X11
                                                      : IdleDisplay::Other;
    const IdleSourceFound found = ProbeIdleSource(QDBusConnection::sessionBus(), display);
    if (found.kind) {
        // Only the kind the probe named is tried. If its opener returns null, the sources further
        // down the order are not attempted, and the message names the one that failed.
        if (auto source = OpenKind(*found.kind))
            return source;
        whyNone = std::string("no idle source answers: ") + KindName(*found.kind) +
                  " was found but cannot be opened";
        return nullptr;
    }
    // found.none counts only here, where kind is empty. Both Wayland reasons share one message, so
    // the text does not tell a silent compositor from one lacking the protocols.
    switch (found.none) {
    case NoIdleSource::NoCompositor:
    case NoIdleSource::NoWaylandProtocol:
        whyNone = "no idle source answers: org.gnome.Mutter.IdleMonitor is not on the session bus and the "
                  "Wayland compositor offers neither ext_idle_notifier_v1 nor org_kde_kwin_idle";
        break;
    case NoIdleSource::NoX11Extension:
        whyNone = "no idle source answers: org.gnome.Mutter.IdleMonitor is not on the session bus and the "
                  "X server has no MIT-SCREEN-SAVER extension";
        break;
    case NoIdleSource::NoDisplay:
        whyNone = "no idle source answers: org.gnome.Mutter.IdleMonitor is not on the session bus, and the "
                  "display platform '" +
                  platform.toStdString() + "' is neither Wayland nor X11";
        break;
    }
    return nullptr;
}
