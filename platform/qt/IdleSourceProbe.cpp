/*
 * Finds out which source of idle time the session offers and returns a translated sentence naming
 * it, or the reason there is none. The sources are tried in a fixed order, GNOME's monitor, then
 * the Wayland compositor, then the X server, and the first hit ends the search. The Wayland and X
 * probes open short-lived connections of their own.
 */
#include "platform/qt/IdleSourceProbe.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <X11/Xlib.h>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <set>
#include <string>
#include <wayland-client.h>

namespace {

bool Set(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

bool GnomeIdleMonitor(QDBusConnection& bus) {
    // The connection test must come first: without a connection, interface() is null.
    return bus.isConnected() && bus.interface()->isServiceRegistered("org.gnome.Mutter.IdleMonitor").value();
}

// The names of the compositor's globals, on a connection of its own;
// nullopt when no compositor answers.
std::optional<std::set<std::string>> WaylandGlobals() {
    std::set<std::string> names;
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr)
        return std::nullopt;
    wl_registry* registry = wl_display_get_registry(display);
    // libwayland keeps a pointer to the listener rather than a copy, hence static.
    static const wl_registry_listener listener = {
        [](void* data, wl_registry*, uint32_t, const char* interface, uint32_t) {
            static_cast<std::set<std::string>*>(data)->insert(interface);
        },
        [](void*, wl_registry*, uint32_t) {},
    };
    wl_registry_add_listener(registry, &listener, &names);
    // The registry announces its globals before the roundtrip's own answer, so names is filled
    // when this returns. Without it the set would still be empty.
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

QString DescribeIdleSource(QDBusConnection bus) {
    if (GnomeIdleMonitor(bus))
        return QCoreApplication::translate(
            "IdleSource", "Idle time from GNOME's idle monitor (org.gnome.Mutter.IdleMonitor).");
    const bool wayland = Set("WAYLAND_DISPLAY");
    // Kept apart from wayland so that the closing messages can tell a compositor without idle
    // support from one that never answered.
    bool compositorAnswers = false;
    if (wayland) {
        if (const auto globals = WaylandGlobals()) {
            compositorAnswers = true;
            if (globals->count("ext_idle_notifier_v1") != 0)
                return QCoreApplication::translate(
                    "IdleSource", "Idle time from the Wayland compositor (ext-idle-notify-v1).");
            if (globals->count("org_kde_kwin_idle") != 0)
                return QCoreApplication::translate(
                    "IdleSource", "Idle time from the Wayland compositor (org_kde_kwin_idle).");
        }
    }
    // Tried in a Wayland session too, when DISPLAY is set and the compositor gave no source.
    if (Set("DISPLAY") && XScreenSaverExtension())
        return QCoreApplication::translate("IdleSource", "Idle time from the X server (MIT-SCREEN-SAVER).");
    // The Wayland reasons come before the X one: with both variables set and no source found, the
    // message speaks of Wayland.
    if (compositorAnswers)
        return QCoreApplication::translate(
            "IdleSource",
            "No idle source: the compositor has neither ext-idle-notify-v1 nor org_kde_kwin_idle, "
            "and GNOME's idle monitor is not running.");
    if (wayland)
        return QCoreApplication::translate(
            "IdleSource", "No idle source: no Wayland compositor answers at WAYLAND_DISPLAY.");
    if (Set("DISPLAY"))
        return QCoreApplication::translate(
            "IdleSource", "No idle source: the X server lacks the MIT-SCREEN-SAVER extension.");
    return QCoreApplication::translate(
        "IdleSource",
        "No idle source: this session has no display (neither WAYLAND_DISPLAY nor DISPLAY is set).");
}
