// A helper of the rest tests: maps a window over the screen, as another
// program would, prints its id once it is mapped, and keeps it until it is
// killed. "full" asks the window manager for a full-screen window; "half"
// for a window over the left half of the screen, kept above others (the
// aquarium keeps itself above ordinary windows).
// Usage: vornarium-cover-window full|half
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    const bool full = argc > 1 && std::strcmp(argv[1], "full") == 0;
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "vornarium-cover-window: cannot open display\n");
        return 1;
    }
    const int screen = DefaultScreen(display);
    const int width = DisplayWidth(display, screen), height = DisplayHeight(display, screen);
    const int coverWidth = full ? width : width / 2;
    const Window window = XCreateSimpleWindow(display, RootWindow(display, screen), 0, 0, coverWidth, height,
                                              0, BlackPixel(display, screen), 0x2060a0);
    XStoreName(display, window, "vornarium-cover-window");
    XSizeHints hints{};
    hints.flags = USPosition | USSize;
    hints.x = 0;
    hints.y = 0;
    hints.width = coverWidth;
    hints.height = height;
    XSetWMNormalHints(display, window, &hints);
    // The state asked for before mapping, as _NET_WM_STATE's rules say.
    const Atom state = XInternAtom(display, full ? "_NET_WM_STATE_FULLSCREEN" : "_NET_WM_STATE_ABOVE", False);
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_STATE", False), XA_ATOM, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(&state), 1);
    XSelectInput(display, window, StructureNotifyMask);
    XMapWindow(display, window);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify)
            break;
    }
    std::printf("0x%lx\n", window);
    std::fflush(stdout);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event); // until killed
    }
}
