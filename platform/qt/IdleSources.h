// The idle source this session offers, chosen in this order: GNOME's idle
// monitor on the session bus (GNOME on Wayland and on X11), the Wayland
// compositor's ext_idle_notifier_v1, its older org_kde_kwin_idle, and on X11
// the server's MIT-SCREEN-SAVER extension. Needs the QGuiApplication.
#pragma once

#include "platform/IdleSource.h"

#include <memory>
#include <string>

// The first source that answers; null when none does, with whyNone saying
// what was tried, in one line.
std::unique_ptr<IdleSource> OpenIdleSource(std::string& whyNone);

// Each kind on its own (null when the session does not offer it).
std::unique_ptr<IdleSource> OpenMutterIdleSource();
std::unique_ptr<IdleSource> OpenWaylandIdleSource(); // ext_idle_notifier_v1, else org_kde_kwin_idle
std::unique_ptr<IdleSource> OpenX11IdleSource();

// True when Qt is going to talk to an X server (QT_QPA_PLATFORM unset or
// xcb) and none answers at $DISPLAY. Needs no QGuiApplication.
bool X11DisplayMissing();
