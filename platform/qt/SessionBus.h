// The session bus, when the session has one. Asking Qt for the session bus
// where none is named would make the D-Bus library start a bus of its own
// for the X display (autolaunch), which outlives the program; a session
// without a bus has nobody to ask anyway.
#pragma once

#include <QDBusConnection>

// The session bus when DBUS_SESSION_BUS_ADDRESS names one or the user's
// bus socket ($XDG_RUNTIME_DIR/bus) exists; else a connection that is not
// connected.
QDBusConnection SessionBusIfRunning();
