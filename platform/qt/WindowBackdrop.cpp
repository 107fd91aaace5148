#include "platform/qt/WindowBackdrop.h"

#include <QGuiApplication>
#include <QWindow>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

// Qt's own connection, only where Qt's windows are X windows (the offscreen
// platform may have one too, for its GL, without any).
Display* QtDisplay() {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

} // namespace

bool SetWindowBackdrop(const QWindow& window, const unsigned char* bgrx, int width, int height) {
    Display* display = QtDisplay();
    if (display == nullptr || window.handle() == nullptr || width <= 0 || height <= 0)
        return false;
    const Window id = window.winId();
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, id, &attributes) || attributes.width != width ||
        attributes.height != height)
        return false;
    const Visual* visual = attributes.visual;
    if (attributes.depth != 24 || visual->red_mask != 0xff0000 || visual->green_mask != 0x00ff00 ||
        visual->blue_mask != 0x0000ff)
        return false;
    // The image borrows the caller's pixels; XDestroyImage would free them.
    XImage* image =
        XCreateImage(display, attributes.visual, attributes.depth, ZPixmap, 0,
                     reinterpret_cast<char*>(const_cast<unsigned char*>(bgrx)), width, height, 32, width * 4);
    if (image == nullptr)
        return false;
    if (image->bits_per_pixel != 32) {
        image->data = nullptr;
        XDestroyImage(image);
        return false;
    }
    image->byte_order = LSBFirst; // blue first in memory: Xlib converts if the server differs
    const Pixmap picture = XCreatePixmap(display, id, width, height, attributes.depth);
    const GC gc = XCreateGC(display, picture, 0, nullptr);
    for (int y = 0; y < height; ++y) // GL's bottom row is X's last
        XPutImage(display, picture, gc, image, 0, height - 1 - y, 0, y, width, 1);
    XFreeGC(display, gc);
    image->data = nullptr;
    XDestroyImage(image);
    // The window keeps the picture as long as it is its background.
    XSetWindowBackgroundPixmap(display, id, picture);
    XFreePixmap(display, picture);
    XFlush(display);
    return true;
}

void ClearWindowBackdrop(const QWindow& window) {
    Display* display = QtDisplay();
    if (display == nullptr || window.handle() == nullptr)
        return;
    XSetWindowBackgroundPixmap(display, window.winId(), None);
    XFlush(display);
}
