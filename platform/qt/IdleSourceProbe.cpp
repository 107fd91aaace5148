#include "platform/qt/IdleSourceProbe.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QGuiApplication>
#include <X11/Xlib.h>
#include <cstdlib>
#include <set>
#include <string>
#include <wayland-client.h>

namespace {

bool Set(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

bool GnomeIdleMonitor(QDBusConnection& bus) {
    return bus.isConnected() && bus.interface() != nullptr &&
           bus.interface()->isServiceRegistered("org.gnome.Mutter.IdleMonitor").value();
}

// The names of the compositor's globals, on a connection of its own;
// nullopt when no compositor answers.
std::optional<std::set<std::string>> WaylandGlobals() {
    std::set<std::string> names;
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr)
        return std::nullopt;
    wl_registry* registry = wl_display_get_registry(display);
    static const wl_registry_listener listener = {
        [](void* data, wl_registry*, uint32_t, const char* interface, uint32_t) {
            static_cast<std::set<std::string>*>(data)->insert(interface);
        },
        [](void*, wl_registry*, uint32_t) {},
    };
    wl_registry_add_listener(registry, &listener, &names);
    wl_display_roundtrip(display);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return names;
}

bool XScreenSaverExtension() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return false;
    int opcode = 0, event = 0, error = 0;
    const bool present = XQueryExtension(display, "MIT-SCREEN-SAVER", &opcode, &event, &error);
    XCloseDisplay(display);
    return present;
}

} // namespace

IdleSourceFound ProbeIdleSource(QDBusConnection bus, IdleDisplay display) {
    if (GnomeIdleMonitor(bus))
        return {IdleSourceKind::GnomeIdleMonitor};
    switch (display) {
    case IdleDisplay::Wayland: {
        const auto globals = WaylandGlobals();
        if (!globals)
            return {std::nullopt, NoIdleSource::NoCompositor};
        if (globals->count("ext_idle_notifier_v1") != 0)
            return {IdleSourceKind::ExtIdleNotify};
        if (globals->count("org_kde_kwin_idle") != 0)
            return {IdleSourceKind::KdeIdle};
        return {std::nullopt, NoIdleSource::NoWaylandProtocol};
    }
    case IdleDisplay::X11:
        if (XScreenSaverExtension())
            return {IdleSourceKind::X11ScreenSaver};
        return {std::nullopt, NoIdleSource::NoX11Extension};
    case IdleDisplay::Other:
        break;
    }
    return {std::nullopt, NoIdleSource::NoDisplay};
}

IdleDisplay CurrentIdleDisplay() {
    if (qGuiApp != nullptr) {
        const QString platform = QGuiApplication::platformName();
        if (platform == "wayland")
            return IdleDisplay::Wayland;
        if (platform == "xcb")
            return IdleDisplay::X11;
    }
    if (Set("DISPLAY"))
        return IdleDisplay::X11;
    return Set("WAYLAND_DISPLAY") ? IdleDisplay::Wayland : IdleDisplay::Other;
}

QString DescribeIdleSource(QDBusConnection bus) {
    const IdleSourceFound found = ProbeIdleSource(bus, CurrentIdleDisplay());
    if (found.kind) {
        switch (*found.kind) {
        case IdleSourceKind::GnomeIdleMonitor:
            return QCoreApplication::translate(
                "IdleSource", "Idle time from GNOME's idle monitor (org.gnome.Mutter.IdleMonitor).");
        case IdleSourceKind::ExtIdleNotify:
            return QCoreApplication::translate("IdleSource",
                                               "Idle time from the Wayland compositor (ext-idle-notify-v1).");
        case IdleSourceKind::KdeIdle:
            return QCoreApplication::translate("IdleSource",
                                               "Idle time from the Wayland compositor (org_kde_kwin_idle).");
        case IdleSourceKind::X11ScreenSaver:
            return QCoreApplication::translate("IdleSource",
                                               "Idle time from the X server (MIT-SCREEN-SAVER).");
        }
    }
    switch (found.none) {
    case NoIdleSource::NoCompositor:
        return QCoreApplication::translate(
            "IdleSource", "No idle source: no Wayland compositor answers at WAYLAND_DISPLAY.");
    case NoIdleSource::NoWaylandProtocol:
        return QCoreApplication::translate(
            "IdleSource",
            "No idle source: the compositor has neither ext-idle-notify-v1 nor org_kde_kwin_idle, "
            "and GNOME's idle monitor is not running.");
    case NoIdleSource::NoX11Extension:
        return QCoreApplication::translate(
            "IdleSource", "No idle source: the X server lacks the MIT-SCREEN-SAVER extension.");
    case NoIdleSource::NoDisplay:
        break;
    }
    return QCoreApplication::translate(
        "IdleSource",
        "No idle source: this session has no display (neither WAYLAND_DISPLAY nor DISPLAY is set).");
}
