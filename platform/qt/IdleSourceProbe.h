// Which idle source this session offers, as one line for the screen saver's
// settings window: GNOME's idle monitor on the session bus, a Wayland
// compositor's ext-idle-notify-v1 or org_kde_kwin_idle, or the X server's
// MIT-SCREEN-SAVER extension, in that order of preference; else why there
// is none. Each check is a short question to the bus, the compositor or the
// X server, asked once when called.
#pragma once

#include "platform/qt/SessionBus.h"

#include <QDBusConnection>
#include <QString>

// bus is the session bus to look for GNOME's idle monitor on.
QString DescribeIdleSource(QDBusConnection bus = SessionBusIfRunning());
