// A helper of the rest tests: maps a window over the screen, as another
// program would, prints its id once it is mapped (and active, under a
// window manager), and keeps it until it is killed. "full" asks the window manager for a full-screen window;
// "see-through" for one a compositor shows at half opacity; "half" for a
// window over the left half of the screen. Each is kept above others and
// asks to be activated, as a click on the task bar would: the aquarium keeps
// itself above ordinary windows, and a window manager puts a full-screen
// window over it only while that window has the focus, which a new window
// may not get on its own (openbox stacks it below the focused window then).
// "WxH+X+Y" maps an ordinary window of exactly that geometry (without a
// window manager, where nothing moves it).
// Usage: vornarium-cover-window full|see-through|half|WxH+X+Y
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

namespace {

// The server's time now, from a property change of the window's own,
// also made the window's user time.
Time FreshTime(Display* display, Window window, Atom userTime) {
    XChangeProperty(display, window, userTime, XA_CARDINAL, 32, PropModeAppend, nullptr, 0);
    for (XEvent event;;) {
        XWindowEvent(display, window, PropertyChangeMask, &event);
        if (event.xproperty.atom == userTime && event.xproperty.state == PropertyNewValue) {
            const unsigned long stamp = event.xproperty.time;
            XChangeProperty(display, window, userTime, XA_CARDINAL, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(&stamp), 1);
            return event.xproperty.time;
        }
    }
}

bool WindowManagerRuns(Display* display, Window root) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(display, root, XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False), 0, 1, False,
                       XA_WINDOW, &type, &format, &count, &after, &data);
    if (data != nullptr)
        XFree(data);
    return count > 0;
}

Window ActiveWindow(Display* display, Window root, Atom activeAtom) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    Window active = None;
    if (XGetWindowProperty(display, root, activeAtom, 0, 1, False, XA_WINDOW, &type, &format, &count, &after,
                           &data) == Success &&
        data != nullptr && count > 0)
        active = static_cast<Window>(*reinterpret_cast<unsigned long*>(data));
    if (data != nullptr)
        XFree(data);
    return active;
}

// Asks for the window's activation as a pager does for the user.
void Activate(Display* display, Window root, Window window, Atom activeAtom, Time now) {
    XEvent activate{};
    activate.xclient.type = ClientMessage;
    activate.xclient.window = window;
    activate.xclient.message_type = activeAtom;
    activate.xclient.format = 32;
    activate.xclient.data.l[0] = 2; // from a pager: the user asked for it
    activate.xclient.data.l[1] = static_cast<long>(now);
    XSendEvent(display, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &activate);
    XFlush(display);
}

// Whether the window is the active one for 500 ms on end, within 2 s.
bool HeldActive(Display* display, Window root, Window window, Atom activeAtom) {
    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + std::chrono::seconds(2);
    auto since = Clock::time_point::max();
    while (Clock::now() < end) {
        const bool active = ActiveWindow(display, root, activeAtom) == window;
        if (!active && since != Clock::time_point::max())
            return false; // taken away again: ask once more
        if (active && since == Clock::time_point::max())
            since = Clock::now();
        if (active && Clock::now() - since >= std::chrono::milliseconds(500))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
        }
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    const bool seeThrough = argc > 1 && std::strcmp(argv[1], "see-through") == 0;
    const bool full = seeThrough || (argc > 1 && std::strcmp(argv[1], "full") == 0);
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "vornarium-cover-window: cannot open display\n");
        return 1;
    }
    const int screen = DefaultScreen(display);
    const int width = DisplayWidth(display, screen), height = DisplayHeight(display, screen);
    int x = 0, y = 0;
    unsigned int coverWidth = full ? width : width / 2, coverHeight = height;
    if (argc > 1 && std::strchr(argv[1], 'x') != nullptr)
        XParseGeometry(argv[1], &x, &y, &coverWidth, &coverHeight);
    const Window window = XCreateSimpleWindow(display, RootWindow(display, screen), x, y, coverWidth,
                                              coverHeight, 0, BlackPixel(display, screen), 0x2060a0);
    XStoreName(display, window, "vornarium-cover-window");
    XSizeHints hints{};
    hints.flags = USPosition | USSize;
    hints.x = x;
    hints.y = y;
    hints.width = static_cast<int>(coverWidth);
    hints.height = static_cast<int>(coverHeight);
    XSetWMNormalHints(display, window, &hints);
    // The state asked for before mapping, as _NET_WM_STATE's rules say.
    const Atom states[2] = {XInternAtom(display, "_NET_WM_STATE_ABOVE", False),
                            XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False)};
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_STATE", False), XA_ATOM, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(states), full ? 2 : 1);
    if (seeThrough) {
        const unsigned long half = 0x7FFFFFFF;
        XChangeProperty(display, window, XInternAtom(display, "_NET_WM_WINDOW_OPACITY", False), XA_CARDINAL,
                        32, PropModeReplace, reinterpret_cast<const unsigned char*>(&half), 1);
    }
    // A fresh server time, from a property change of its own, as the user's
    // time of the window and of its activation: with an older time (or
    // none) a window manager may keep the focus where it is.
    XSelectInput(display, window, StructureNotifyMask | PropertyChangeMask);
    const Atom userTime = XInternAtom(display, "_NET_WM_USER_TIME", False);
    XChangeProperty(display, window, userTime, XA_CARDINAL, 32, PropModeAppend, nullptr, 0);
    Time now = CurrentTime;
    for (XEvent event; now == CurrentTime;) {
        XNextEvent(display, &event);
        if (event.type == PropertyNotify)
            now = event.xproperty.time;
    }
    const unsigned long stamp = now;
    XChangeProperty(display, window, userTime, XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&stamp), 1);
    XMapWindow(display, window);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify)
            break;
    }
    // Under a window manager the window is activated, and held active for
    // its first half second: a window manager busy with the window that
    // went before may hand the focus back to the aquarium after this one
    // asked for it, and a full-screen window only goes over the aquarium
    // while it has the focus. Each request carries a fresh server time.
    const Window root = RootWindow(display, screen);
    const Atom activeAtom = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
    if (WindowManagerRuns(display, root)) {
        XSelectInput(display, root, PropertyChangeMask);
        for (int tries = 0; tries < 50; ++tries) {
            Activate(display, root, window, activeAtom, FreshTime(display, window, userTime));
            if (HeldActive(display, root, window, activeAtom))
                break;
        }
    }
    std::printf("0x%lx\n", window);
    std::fflush(stdout);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event); // until killed
    }
}
