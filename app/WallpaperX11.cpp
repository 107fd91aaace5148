// The wallpaper on X11: one window per monitor, of the desktop type, sticky
// on every workspace, below all others and skipped by task bar and pager,
// as desktop-background programs make them. Window managers that order
// desktop windows among themselves keep it under a file manager's desktop
// icons, because it lowers itself once mapped. It selects no pointer or
// key input and refuses the keyboard focus, so clicks reach whatever the
// desktop gives them to (the window manager's root menu, for one).
// Plain Xlib and GLX with one context for every window; RandR tells when
// monitors come, go or move.
//
// A monitor's tank rests while the windows stacked above it cover it
// wholly, and every tank while the monitors are powered down or the
// session is locked or not the active one (app/LoopRest.h); on battery the
// frames come at half the pace, below 20 % charge not at all. While no tank
// draws, the loop sleeps on its X connection and the system bus.
#include "app/Wallpaper.h"

#include "app/LoopRest.h"
#include "app/ScreenSaver.h"

#include "platform/FrameCountFile.h"
#include "platform/TickSchedule.h"
#include "view/AquariumScene.h"
#include "view/FpsMeter.h"

#include <GL/glx.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xrandr.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <poll.h>
#include <unistd.h>
#include <vector>

namespace {

struct Monitor {
    Atom name; // RandR's name of the monitor; None where RandR lists none
    int x, y, width, height;
};

// One tank: its window on one monitor and the scene drawn into it.
struct Tank {
    Monitor monitor;
    Window window = 0;
    bool mapped = false;
    std::unique_ptr<AquariumScene> scene;
    std::unique_ptr<FpsMeter> fpsMeter;
};

std::int64_t NowUs() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

// Errors about a window the server no longer has are no reason to end.
int IgnoreXError(Display*, XErrorEvent*) {
    return 0;
}
// The display went (the session ended): nothing is left to save.
int EndOnLostDisplay(Display*) {
    _exit(0);
}

class X11Wallpaper {
public:
    X11Wallpaper(Display* dpy, bool showFps) : dpy(dpy), showFps(showFps), root(DefaultRootWindow(dpy)) {}

    // The visual and the one context every window draws with.
    bool MakeContext() {
        int attributes[] = {GLX_RGBA, GLX_DOUBLEBUFFER, GLX_RED_SIZE, 8,   GLX_GREEN_SIZE, 8, GLX_BLUE_SIZE,
                            8,        GLX_DEPTH_SIZE,   24,           None};
        visual = glXChooseVisual(dpy, DefaultScreen(dpy), attributes);
        if (visual == nullptr)
            return false;
        context = glXCreateContext(dpy, visual, nullptr, True);
        if (context == nullptr)
            return false;
        colormap = XCreateColormap(dpy, root, visual->visual, AllocNone);
        int errorBase = 0, major = 0, minor = 0;
        randr = XRRQueryExtension(dpy, &randrEvent, &errorBase) && XRRQueryVersion(dpy, &major, &minor) &&
                major * 100 + minor >= 105;
        if (randr)
            XRRSelectInput(dpy, root, RRScreenChangeNotifyMask);
        // A monitor set or deleted on its own (xrandr --setmonitor) reaches
        // clients only as a configure event of the root window.
        XSelectInput(dpy, root, StructureNotifyMask);
        return true;
    }

    // Makes, moves and removes tanks so that every monitor has one.
    void FollowMonitors() {
        const std::vector<Monitor> monitors = Monitors();
        for (size_t i = 0; i < tanks.size();) {
            const bool kept = std::any_of(monitors.begin(), monitors.end(),
                                          [&](const Monitor& m) { return m.name == tanks[i].monitor.name; });
            if (kept) {
                ++i;
                continue;
            }
            RemoveTank(tanks[i]);
            tanks.erase(tanks.begin() + static_cast<long>(i));
        }
        for (const Monitor& monitor : monitors) {
            auto tank = std::find_if(tanks.begin(), tanks.end(),
                                     [&](const Tank& t) { return t.monitor.name == monitor.name; });
            if (tank == tanks.end()) {
                AddTank(monitor);
                continue;
            }
            if (tank->monitor.x != monitor.x || tank->monitor.y != monitor.y ||
                tank->monitor.width != monitor.width || tank->monitor.height != monitor.height) {
                tank->monitor = monitor;
                XMoveResizeWindow(dpy, tank->window, monitor.x, monitor.y, monitor.width, monitor.height);
                tank->scene->screenWidth = monitor.width;
                tank->scene->screenHeight = monitor.height;
            }
        }
    }

    void Run(int delayUs) {
        // The wallpaper lies under every window, a locked screen included.
        LoopRest rest(dpy, DrawingMode::Wallpaper, true);
        PlaceForRest(rest);
        FrameCountFile frameCount; // for tests: $VORNARIUM_FRAME_COUNT_FILE
        const std::int64_t origin = NowUs();
        for (;;) {
            bool moved = false; // tanks came, went or moved, or were mapped
            while (XPending(dpy) > 0) {
                XEvent event;
                XNextEvent(dpy, &event);
                rest.HandleEvent(event);
                if (randr && event.type == randrEvent + RRScreenChangeNotify) {
                    XRRUpdateConfiguration(&event);
                    FollowMonitors();
                    moved = true;
                } else if (event.type == ConfigureNotify && event.xconfigure.window == root) {
                    FollowMonitors();
                    moved = true;
                } else if (event.type == MapNotify || event.type == UnmapNotify) {
                    for (Tank& tank : tanks) {
                        if (tank.window != event.xany.window)
                            continue;
                        tank.mapped = event.type == MapNotify;
                        // Lowered once the window manager has framed it (a
                        // request before would be lost as it maps the frame
                        // on top): under other desktop windows, such as a
                        // file manager's icons.
                        if (tank.mapped)
                            XLowerWindow(dpy, tank.window);
                    }
                }
            }
            if (moved)
                PlaceForRest(rest);
            rest.Update(NowUs());
            const std::int64_t periodUs = rest.PeriodUs(delayUs);
            int drawn = 0;
            if (periodUs > 0) {
                for (size_t i = 0; i < tanks.size(); ++i) {
                    Tank& tank = tanks[i];
                    if (!tank.mapped || !rest.CanBeSeen(i) || !glXMakeCurrent(dpy, tank.window, context))
                        continue;
                    tank.scene->DrawFrame(); // ends with glFinish
                    if (tank.fpsMeter)
                        tank.fpsMeter->DrawOver(tank.scene->screenWidth, tank.scene->screenHeight);
                    glXSwapBuffers(dpy, tank.window);
                    ++drawn;
                }
            }
            XFlush(dpy);
            frameCount.Add(drawn);
            // Drawing: the next tick. Resting: an event, or the next slow check.
            const std::int64_t now = NowUs();
            const std::int64_t waitUs = std::max<std::int64_t>(
                drawn > 0 ? NextTickTime(origin, periodUs, now) - now : rest.NextCheckUs() - now, 0);
            pollfd connections[2] = {{ConnectionNumber(dpy), POLLIN, 0}, {rest.BusFd(), POLLIN, 0}};
            const timespec wait{static_cast<time_t>(waitUs / 1000000),
                                static_cast<long>(waitUs % 1000000) * 1000};
            // Events read but not yet handled: no wait then.
            if (XEventsQueued(dpy, QueuedAlready) == 0)
                ppoll(connections, connections[1].fd >= 0 ? 2 : 1, &wait, nullptr);
        }
    }

    // True when a scene could not start and no tank runs: nothing to show.
    bool NothingStarted() const { return startFailed && tanks.empty(); }

private:
    // The active monitors, the primary first; the whole screen where the
    // server lists none (RandR before 1.5).
    std::vector<Monitor> Monitors() {
        std::vector<Monitor> list;
        if (randr) {
            int count = 0;
            XRRMonitorInfo* info = XRRGetMonitors(dpy, root, True, &count);
            for (int i = 0; i < count; ++i) {
                const XRRMonitorInfo& m = info[i];
                if (m.width <= 0 || m.height <= 0)
                    continue;
                const Monitor monitor{m.name, m.x, m.y, m.width, m.height};
                m.primary ? (void)list.insert(list.begin(), monitor) : list.push_back(monitor);
            }
            if (info != nullptr)
                XRRFreeMonitors(info);
        }
        if (list.empty() && !randr)
            list.push_back(
                {None, 0, 0, DisplayWidth(dpy, DefaultScreen(dpy)), DisplayHeight(dpy, DefaultScreen(dpy))});
        return list;
    }

    // Tells rest which window stands on which monitor now.
    void PlaceForRest(LoopRest& rest) const {
        std::vector<StackingCover::Tank> placed;
        for (const Tank& tank : tanks)
            placed.push_back(
                {tank.window, {tank.monitor.x, tank.monitor.y, tank.monitor.width, tank.monitor.height}});
        rest.SetTanks(std::move(placed), true);
    }

    Window MakeWindow(const Monitor& m) {
        XSetWindowAttributes attributes{};
        attributes.colormap = colormap;
        attributes.background_pixel = BlackPixel(dpy, DefaultScreen(dpy));
        attributes.border_pixel = 0;
        attributes.event_mask = StructureNotifyMask; // no pointer or key events: they go past us
        const Window window =
            XCreateWindow(dpy, root, m.x, m.y, static_cast<unsigned>(m.width),
                          static_cast<unsigned>(m.height), 0, visual->depth, InputOutput, visual->visual,
                          CWColormap | CWBackPixel | CWBorderPixel | CWEventMask, &attributes);
        // Name, class, no keyboard focus, and the place asked for kept.
        XTextProperty name{};
        char title[] = "Vornarium wallpaper";
        char* titles[] = {title};
        XStringListToTextProperty(titles, 1, &name);
        XSizeHints size{};
        size.flags = USPosition | USSize;
        size.x = m.x, size.y = m.y, size.width = m.width, size.height = m.height;
        XWMHints hints{};
        hints.flags = InputHint | StateHint;
        hints.input = False;
        hints.initial_state = NormalState;
        char resourceName[] = "vornarium", resourceClass[] = "Vornarium";
        XClassHint classHint{resourceName, resourceClass};
        XSetWMProperties(dpy, window, &name, &name, nullptr, 0, &size, &hints, &classHint);
        XFree(name.value);
        const Atom utf8 = XInternAtom(dpy, "UTF8_STRING", False);
        XChangeProperty(dpy, window, XInternAtom(dpy, "_NET_WM_NAME", False), utf8, 8, PropModeReplace,
                        reinterpret_cast<unsigned char*>(title), sizeof title - 1);
        // The desktop background: on every workspace, below everything,
        // never in a task bar or pager.
        const Atom type = XInternAtom(dpy, "_NET_WM_WINDOW_TYPE_DESKTOP", False);
        XChangeProperty(dpy, window, XInternAtom(dpy, "_NET_WM_WINDOW_TYPE", False), XA_ATOM, 32,
                        PropModeReplace, reinterpret_cast<const unsigned char*>(&type), 1);
        const long allDesktops = 0xFFFFFFFFl;
        XChangeProperty(dpy, window, XInternAtom(dpy, "_NET_WM_DESKTOP", False), XA_CARDINAL, 32,
                        PropModeReplace, reinterpret_cast<const unsigned char*>(&allDesktops), 1);
        Atom states[4];
        const char* stateNames[4] = {"_NET_WM_STATE_STICKY", "_NET_WM_STATE_BELOW",
                                     "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"};
        for (int i = 0; i < 4; ++i)
            states[i] = XInternAtom(dpy, stateNames[i], False);
        XChangeProperty(dpy, window, XInternAtom(dpy, "_NET_WM_STATE", False), XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(states), 4);
        const long pid = getpid();
        XChangeProperty(dpy, window, XInternAtom(dpy, "_NET_WM_PID", False), XA_CARDINAL, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&pid), 1);
        return window;
    }

    void AddTank(const Monitor& monitor) {
        Tank tank;
        tank.monitor = monitor;
        tank.window = MakeWindow(monitor);
        if (!glXMakeCurrent(dpy, tank.window, context)) {
            XDestroyWindow(dpy, tank.window);
            return;
        }
        const AquariumScene* sharesWith = tanks.empty() ? nullptr : tanks.front().scene.get();
        tank.scene = StartWallpaperScene(monitor.width, monitor.height, sharesWith,
                                         {monitor.x, monitor.y, monitor.width, monitor.height});
        if (!tank.scene) {
            startFailed = true;
            glXMakeCurrent(dpy, None, nullptr);
            XDestroyWindow(dpy, tank.window);
            return;
        }
        if (showFps)
            tank.fpsMeter = std::make_unique<FpsMeter>();
        XMapWindow(dpy, tank.window);
        tanks.push_back(std::move(tank));
    }

    void RemoveTank(Tank& tank) {
        if (glXMakeCurrent(dpy, tank.window, context)) {
            tank.fpsMeter.reset();
            tank.scene->Shutdown();
        }
        glXMakeCurrent(dpy, None, nullptr);
        XDestroyWindow(dpy, tank.window);
    }

    Display* dpy;
    bool showFps;
    Window root;
    XVisualInfo* visual = nullptr;
    GLXContext context = nullptr;
    Colormap colormap = 0;
    bool randr = false;
    int randrEvent = 0;
    std::vector<Tank> tanks;
    bool startFailed = false;
};

} // namespace

int RunX11Wallpaper(bool showFps, int delayUs) {
    Display* dpy = XOpenDisplay(nullptr);
    if (dpy == nullptr)
        return -1;
    XSetErrorHandler(IgnoreXError);
    XSetIOErrorHandler(EndOnLostDisplay);
    X11Wallpaper wallpaper(dpy, showFps);
    if (!wallpaper.MakeContext()) {
        std::fprintf(stderr, "vornarium: cannot draw with OpenGL on display %s\n", DisplayString(dpy));
        return 1;
    }
    wallpaper.FollowMonitors();
    if (wallpaper.NothingStarted())
        return 1; // start-up said why
    // Without any monitor yet it waits for one.
    ReleaseEndingSignals();
    wallpaper.Run(delayUs);
    return 0;
}
