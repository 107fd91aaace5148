// Which idle source this session offers: GNOME's idle monitor on the session
// bus (GNOME on Wayland and on X11), a Wayland compositor's
// ext-idle-notify-v1 or org_kde_kwin_idle, or the X server's
// MIT-SCREEN-SAVER extension, in that order of preference. The one place
// that knows the order and how to tell each is there: the idle watcher
// opens what it finds (platform/qt/IdleSources.h), the screen saver's
// settings window names it. Each check is a short question to the bus, the
// compositor or the X server on a connection of its own, asked once when
// called.
#pragma once

#include "platform/qt/SessionBus.h"

#include <QDBusConnection>
#include <QString>
#include <optional>

enum class IdleSourceKind { GnomeIdleMonitor, ExtIdleNotify, KdeIdle, X11ScreenSaver };

// The display the session's program draws on, which decides where the idle
// time comes from after GNOME's monitor.
enum class IdleDisplay { Wayland, X11, Other };

// Why no source answers.
enum class NoIdleSource {
    NoDisplay,         // Other: neither Wayland nor X11
    NoCompositor,      // Wayland: no compositor answers at WAYLAND_DISPLAY
    NoWaylandProtocol, // Wayland: neither ext-idle-notify-v1 nor org_kde_kwin_idle
    NoX11Extension,    // X11: no server, or one without MIT-SCREEN-SAVER
};

struct IdleSourceFound {
    std::optional<IdleSourceKind> kind; // the first that answers
    NoIdleSource none = NoIdleSource::NoDisplay;
};

// bus is the session bus to look for GNOME's idle monitor on.
IdleSourceFound ProbeIdleSource(QDBusConnection bus, IdleDisplay display);

// The display of the running QGuiApplication (wayland or xcb); without one
// on either, the one the program would choose from the environment: X11
// where DISPLAY is set, else Wayland where WAYLAND_DISPLAY is.
IdleDisplay CurrentIdleDisplay();

// The settings window's line on the idle source, from the probe above.
QString DescribeIdleSource(QDBusConnection bus = SessionBusIfRunning());
