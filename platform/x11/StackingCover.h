// Which tanks the windows above them cover wholly, read from the window
// manager's stacking list (_NET_CLIENT_LIST_STACKING, bottom to top) with
// each listed window's place on the desktop and its _NET_WM_STATE. A
// hidden window covers nothing, and neither does one a compositor shows
// see-through (_NET_WM_WINDOW_OPACITY below full), nor a desktop window
// over a tank that is a desktop window too (a file manager's icons over a
// wallpaper); a full-screen or maximised one covers its whole monitor (the
// strips a maximised window leaves are the desktop's panels). Where no
// window manager keeps such a list, the root window's children stand in
// for it. Neither exposure nor VisibilityNotify can say this: a compositor
// keeps every window unobscured and Qt keeps a covered window exposed.
//
// The reader asks for the root window's property changes and for the
// structure and property changes of every listed window, so that the
// caller learns of a change from its event loop (HandleEvent) instead of
// asking the server over and over; a slow check now and then catches what
// a window manager does not announce.
#pragma once

#include "platform/CoverRects.h"

#include <X11/Xlib.h>
#include <vector>

class StackingCover {
public:
    // A tank: its top-level window (the client window the window manager
    // lists; 0 for the root window, below every window) and its rectangle
    // on the desktop, which is also the monitor it stands on. An empty
    // rectangle stands for the window's own, as the server has it.
    struct Tank {
        Window window = 0;
        DesktopRect rect;
    };

    // Adds PropertyChangeMask to this connection's events on the root
    // window (keeping any it selected already) and reads the list.
    explicit StackingCover(Display* display);

    // Reads the stacking list and every listed window again. Windows that
    // vanish meanwhile are passed over.
    void Refresh();
    // True when the event may change an answer: call Refresh then.
    bool HandleEvent(const XEvent& event) const;
    // For each tank, whether the shown windows above it cover it wholly. A
    // tank whose window is not in the list counts as seen (nothing is known
    // about what lies above it).
    std::vector<bool> Covered(const std::vector<Tank>& tanks) const;

private:
    struct Listed {
        Window window = 0;
        DesktopRect rect;
        bool shown = false;        // mapped and not hidden
        bool fillsMonitor = false; // full screen or maximised both ways
        bool desktop = false;      // of _NET_WM_WINDOW_TYPE_DESKTOP
    };

    Listed Read(Window window);

    Display* dpy;
    Window root;
    Atom stackingAtom, stateAtom, hiddenAtom, fullscreenAtom, maxVertAtom, maxHorzAtom, opacityAtom;
    Atom typeAtom, desktopTypeAtom;
    std::vector<Listed> stack; // bottom to top
};

// True when the server's display power management has the monitors in
// standby, suspend or off. One state for the whole server: X has no
// per-monitor power state. False without the DPMS extension.
bool MonitorsPoweredDown(Display* display);
