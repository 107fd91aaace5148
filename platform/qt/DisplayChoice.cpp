/*
 * Settles the window platform from environment variables and, for X, from a trial connection that
 * is closed again at once.
 */
#include "platform/qt/DisplayChoice.h"

#include <X11/Xlib.h>
#include <cstdlib>
#include <cstring>

namespace {

bool Set(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

} // namespace

void ChooseWaylandWithoutX() {
    if (!Set("QT_QPA_PLATFORM") && !Set("DISPLAY") && Set("WAYLAND_DISPLAY"))
        setenv("QT_QPA_PLATFORM", "wayland", 1);
}

bool X11DisplayMissing() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    // Only the first three letters are compared: "xcb:" with options goes on to the trial, while
    // "wayland;xcb" returns false.
    if (platform != nullptr && *platform != '\0' && std::strncmp(platform, "xcb", 3) != 0)
        return false;
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return true;
    XCloseDisplay(display);
    return false;
}
