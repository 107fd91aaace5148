// Where the program's windows go, settled before the QApplication is made:
// which of Qt's platform plug-ins draws them, and on X whether the server
// answers, so that a missing one is one line of the program's own rather
// than Qt's abort.
#pragma once

// A Wayland session without an X server (WAYLAND_DISPLAY set, DISPLAY unset
// or empty) where QT_QPA_PLATFORM names no plug-in: sets it to "wayland", so
// that Qt draws on Wayland (its own choice would be X unless the session
// type says otherwise). Leaves the environment alone everywhere else.
void ChooseWaylandWithoutX();

// True when Qt is going to talk to an X server (QT_QPA_PLATFORM unset or
// xcb) and none answers at $DISPLAY. Needs no QGuiApplication.
bool X11DisplayMissing();
