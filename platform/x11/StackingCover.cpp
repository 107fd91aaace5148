#include "platform/x11/StackingCover.h"

#include <X11/Xatom.h>
#include <X11/extensions/dpms.h>
#include <algorithm>

namespace {

// Errors about windows that went between reading the list and asking for
// them are expected; the reader swaps this in around its own requests only.
int IgnoreXError(Display*, XErrorEvent*) {
    return 0;
}

// The property as a list of 32-bit items (windows or atoms).
std::vector<unsigned long> ReadList(Display* dpy, Window window, Atom property, Atom type) {
    std::vector<unsigned long> items;
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(dpy, window, property, 0, 65536, False, type, &actualType, &format, &count, &after,
                           &data) == Success &&
        data != nullptr && format == 32) {
        const auto* values =
            reinterpret_cast<const unsigned long*>(data); // Xlib hands out 32-bit items as longs
        items.assign(values, values + count);
    }
    if (data != nullptr)
        XFree(data);
    return items;
}

} // namespace

StackingCover::StackingCover(Display* display) : dpy(display), root(DefaultRootWindow(display)) {
    stackingAtom = XInternAtom(dpy, "_NET_CLIENT_LIST_STACKING", False);
    stateAtom = XInternAtom(dpy, "_NET_WM_STATE", False);
    hiddenAtom = XInternAtom(dpy, "_NET_WM_STATE_HIDDEN", False);
    fullscreenAtom = XInternAtom(dpy, "_NET_WM_STATE_FULLSCREEN", False);
    maxVertAtom = XInternAtom(dpy, "_NET_WM_STATE_MAXIMIZED_VERT", False);
    maxHorzAtom = XInternAtom(dpy, "_NET_WM_STATE_MAXIMIZED_HORZ", False);
    opacityAtom = XInternAtom(dpy, "_NET_WM_WINDOW_OPACITY", False);
    typeAtom = XInternAtom(dpy, "_NET_WM_WINDOW_TYPE", False);
    desktopTypeAtom = XInternAtom(dpy, "_NET_WM_WINDOW_TYPE_DESKTOP", False);
    XWindowAttributes attributes{};
    XGetWindowAttributes(dpy, root, &attributes);
    // Children of the root come and go without a window manager.
    XSelectInput(dpy, root, attributes.your_event_mask | PropertyChangeMask | SubstructureNotifyMask);
    Refresh();
}

StackingCover::Listed StackingCover::Read(Window window) {
    Listed entry;
    entry.window = window;
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(dpy, window, &attributes) || attributes.c_class == InputOnly)
        return entry;
    int x = 0, y = 0;
    Window child = None;
    if (!XTranslateCoordinates(dpy, window, root, 0, 0, &x, &y, &child))
        return entry;
    entry.rect = {x, y, attributes.width, attributes.height};
    entry.shown = attributes.map_state == IsViewable;
    bool maxVert = false, maxHorz = false;
    for (unsigned long state : ReadList(dpy, window, stateAtom, XA_ATOM)) {
        if (state == hiddenAtom)
            entry.shown = false;
        entry.fillsMonitor |= state == fullscreenAtom;
        maxVert |= state == maxVertAtom;
        maxHorz |= state == maxHorzAtom;
    }
    entry.fillsMonitor |= maxVert && maxHorz;
    // A see-through window (a compositor blends it over what lies below)
    // hides nothing.
    const std::vector<unsigned long> opacity = ReadList(dpy, window, opacityAtom, XA_CARDINAL);
    if (!opacity.empty() && (opacity.front() & 0xFFFFFFFFul) != 0xFFFFFFFFul)
        entry.shown = false;
    for (unsigned long type : ReadList(dpy, window, typeAtom, XA_ATOM))
        entry.desktop |= type == desktopTypeAtom;
    // Its moves, sizes, mapping and state changes from now on.
    if (window != root)
        XSelectInput(dpy, window, StructureNotifyMask | PropertyChangeMask);
    return entry;
}

void StackingCover::Refresh() {
    const auto previous = XSetErrorHandler(IgnoreXError);
    std::vector<unsigned long> windows = ReadList(dpy, root, stackingAtom, XA_WINDOW);
    if (windows.empty()) { // no window manager's list: the root's children, bottom to top
        Window rootReturn = None, parent = None, *children = nullptr;
        unsigned int count = 0;
        if (XQueryTree(dpy, root, &rootReturn, &parent, &children, &count) && children != nullptr)
            windows.assign(children, children + count);
        if (children != nullptr)
            XFree(children);
    }
    stack.clear();
    stack.reserve(windows.size());
    for (unsigned long window : windows)
        stack.push_back(Read(window));
    XSync(dpy, False); // every error of these requests reaches IgnoreXError
    XSetErrorHandler(previous);
}

bool StackingCover::HandleEvent(const XEvent& event) const {
    const Window window = event.xany.window;
    if (event.type == PropertyNotify)
        return (window == root && event.xproperty.atom == stackingAtom) ||
               (window != root && (event.xproperty.atom == stateAtom || event.xproperty.atom == opacityAtom));
    if (event.type == ConfigureNotify || event.type == MapNotify || event.type == UnmapNotify ||
        event.type == DestroyNotify || event.type == ReparentNotify || event.type == CreateNotify)
        return true;
    return false;
}

std::vector<bool> StackingCover::Covered(const std::vector<Tank>& tanks) const {
    std::vector<bool> covered;
    covered.reserve(tanks.size());
    for (const Tank& tank : tanks) {
        size_t first = 0; // the first entry above the tank
        bool desktopTank = false;
        DesktopRect rect = tank.rect;
        if (tank.window != 0) {
            const auto found = std::find_if(stack.begin(), stack.end(),
                                            [&](const Listed& entry) { return entry.window == tank.window; });
            if (found == stack.end()) {
                covered.push_back(false);
                continue;
            }
            first = static_cast<size_t>(found - stack.begin()) + 1;
            desktopTank = found->desktop;
            if (rect.Empty())
                rect = found->rect;
        }
        std::vector<DesktopRect> above;
        for (size_t i = first; i < stack.size(); ++i) {
            const Listed& entry = stack[i];
            // A file manager's icons over a tank that is a desktop window
            // itself (a wallpaper) show the tank between them.
            if (!entry.shown || (desktopTank && entry.desktop))
                continue;
            // A full-screen or maximised window fills the monitor its centre
            // is on, whatever size it has reached so far.
            const DesktopRect& r = entry.rect;
            const bool onTank = rect.Contains(r.x + r.width / 2, r.y + r.height / 2);
            above.push_back(entry.fillsMonitor && onTank ? rect : r);
        }
        covered.push_back(WhollyCovered(rect, above));
    }
    return covered;
}

bool MonitorsPoweredDown(Display* display) {
    int eventBase = 0, errorBase = 0;
    if (!DPMSQueryExtension(display, &eventBase, &errorBase) || !DPMSCapable(display))
        return false;
    CARD16 level = DPMSModeOn;
    BOOL enabled = False;
    if (!DPMSInfo(display, &level, &enabled))
        return false;
    return enabled && level != DPMSModeOn;
}
