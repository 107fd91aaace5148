// A helper of the rest tests: maps a window over the screen, as another
// program would, prints its id once it is mapped, and keeps it until it is
// killed. "full" asks the window manager for a full-screen window;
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
#include <cstdio>
#include <cstring>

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
    XEvent activate{};
    activate.xclient.type = ClientMessage;
    activate.xclient.window = window;
    activate.xclient.message_type = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
    activate.xclient.format = 32;
    activate.xclient.data.l[0] = 2; // from a pager: the user asked for it
    activate.xclient.data.l[1] = static_cast<long>(now);
    XSendEvent(display, RootWindow(display, screen), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &activate);
    XFlush(display);
    std::printf("0x%lx\n", window);
    std::fflush(stdout);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event); // until killed
    }
}
