// Which of Qt's platform plug-ins the program's windows go to, chosen
// before the QApplication is made.
#pragma once

// A Wayland session without an X server (WAYLAND_DISPLAY set, DISPLAY unset
// or empty) where QT_QPA_PLATFORM names no plug-in: sets it to "wayland", so
// that Qt draws on Wayland (its own choice would be X unless the session
// type says otherwise). Leaves the environment alone everywhere else.
void ChooseWaylandWithoutX();
