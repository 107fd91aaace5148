// Tells the end-to-end tests whether the X pointer can be seen: prints
// "visible" or "hidden" and the number of pixels of the current cursor
// image that are not fully transparent.
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>
#include <cstdio>

int main() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "cursor probe: cannot open the display\n");
        return 2;
    }
    int eventBase = 0, errorBase = 0;
    if (!XFixesQueryExtension(display, &eventBase, &errorBase)) {
        std::fprintf(stderr, "cursor probe: no XFIXES extension\n");
        return 2;
    }
    XFixesCursorImage* image = XFixesGetCursorImage(display);
    if (!image) {
        std::fprintf(stderr, "cursor probe: no cursor image\n");
        return 2;
    }
    int shown = 0;
    for (int i = 0; i < image->width * image->height; ++i)
        shown += (image->pixels[i] >> 24) != 0;
    std::printf("%s %d\n", shown ? "visible" : "hidden", shown);
    XFree(image);
    XCloseDisplay(display);
    return 0;
}
