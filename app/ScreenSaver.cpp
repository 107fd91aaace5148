// Plain Xlib and GLX: the window is not ours, so no toolkit sits between
// the scene and it. A tick on a fixed grid (20 ms unless --delay gives
// another period) draws one frame, skipping
// ticks that fell due during a slow frame; nothing is drawn while the window
// is unmapped or fully covered, and no tank draws while nobody can see it
// (app/LoopRest.h); on battery the frames come at half the pace. The root window of a server with several
// monitors gets one tank per monitor, each a scene of its own drawn into its
// monitor's rectangle, all in one window and one context.
#include "app/ScreenSaver.h"

#include "app/SaverScratchFolder.h"
#include "app/TankSeed.h"
#include "assets/AssetFile.h"
#include "platform/FrameCountFile.h"
#include "platform/ReadOnlyRun.h"
#include "platform/StoragePaths.h"
#include "platform/TickSchedule.h"
#include "settings/AquariumSettings.h"
#include "view/AquariumScene.h"
#include "view/FpsMeter.h"
#include "view/TankGenerator.h"

#include <GL/glx.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xrandr.h>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>
#include <poll.h>
#include <pthread.h>
#include <unistd.h>
#include <vector>

// After the scene's headers: it brings Xlib's macros (None, Bool) along.
#include "app/LoopRest.h"

namespace {

// Ends the process at once, as the signal itself would, with the scratch
// folder gone. Nothing else needs saving: this mode writes nothing.
void EndOnSignal(int number) {
    RemoveSaverScratchFolder();
    signal(number, SIG_DFL);
    raise(number);
}

// X errors on the window (destroyed by its owner while a frame was drawn)
// end the loop quietly instead of aborting with Xlib's report.
bool windowLost = false;
int NoteXError(Display*, XErrorEvent*) {
    windowLost = true;
    return 0;
}
int EndOnLostDisplay(Display*) {
    _exit(0);
}

std::int64_t NowUs() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

// A rectangle of the target window in X's coordinates (from its top left).
struct Area {
    int x, y, width, height;
    bool Contains(int px, int py) const { return px >= x && px < x + width && py >= y && py < y + height; }
};

// The monitors the server reports on the root window, clipped to its size,
// the primary first; empty where the server reports none (before RandR 1.5).
std::vector<Area> MonitorAreas(Display* dpy, Window root, int width, int height) {
    std::vector<Area> areas;
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    if (!XRRQueryExtension(dpy, &eventBase, &errorBase) || !XRRQueryVersion(dpy, &major, &minor) ||
        major * 100 + minor < 105)
        return areas;
    int count = 0;
    XRRMonitorInfo* monitors = XRRGetMonitors(dpy, root, True, &count);
    for (int i = 0; i < count; ++i) {
        const XRRMonitorInfo& m = monitors[i];
        const int left = std::max(m.x, 0), top = std::max(m.y, 0);
        const int right = std::min(m.x + m.width, width), bottom = std::min(m.y + m.height, height);
        if (right > left && bottom > top) {
            const Area area{left, top, right - left, bottom - top};
            m.primary ? (void)areas.insert(areas.begin(), area) : areas.push_back(area);
        }
    }
    if (monitors != nullptr)
        XRRFreeMonitors(monitors);
    return areas;
}

// The parts of a width x height window that no area covers, as rectangles
// of the grid the areas' edges make.
std::vector<Area> UncoveredParts(const std::vector<Area>& areas, int width, int height) {
    std::vector<int> xs{0, width}, ys{0, height};
    for (const Area& a : areas) {
        xs.insert(xs.end(), {a.x, a.x + a.width});
        ys.insert(ys.end(), {a.y, a.y + a.height});
    }
    for (std::vector<int>* edges : {&xs, &ys}) {
        std::sort(edges->begin(), edges->end());
        edges->erase(std::unique(edges->begin(), edges->end()), edges->end());
    }
    std::vector<Area> parts;
    for (size_t i = 0; i + 1 < xs.size(); ++i)
        for (size_t j = 0; j + 1 < ys.size(); ++j) {
            const Area cell{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
            if (std::none_of(areas.begin(), areas.end(),
                             [&](const Area& a) { return a.Contains(cell.x, cell.y); }))
                parts.push_back(cell);
        }
    return parts;
}

// One tank: its scene, where it stands in the window, and its frame-rate
// display (--fps).
struct Tank {
    std::unique_ptr<AquariumScene> scene;
    Area area;
    std::unique_ptr<FpsMeter> fpsMeter;
};

// Makes a started tank for area, or returns false. The first tank ever made
// (index 0, no sharesWith) draws from the process's generator, which loads
// the settings; every tank, that one too, starts from a seed of its own.
bool StartTank(std::vector<Tank>& tanks, const Area& area, unsigned int index,
               std::optional<std::uint32_t> seed, std::uint64_t entropy, TankPlace place,
               const AquariumScene* sharesWith, bool showFps) {
    const std::uint32_t start = TankSeed(seed, index, place, entropy);
    auto scene = std::make_unique<AquariumScene>(TankGenerator(index, start, true));
    scene->overlayVisible = false; // its hints (right click, Escape) do nothing here
    if (!scene->Startup(area.width, area.height, sharesWith))
        return false;
    StartCameraFromSeed(*scene, start);
    tanks.push_back({std::move(scene), area, showFps ? std::make_unique<FpsMeter>() : nullptr});
    return true;
}

void DrawFpsMeter(Tank& tank) {
    if (tank.fpsMeter)
        tank.fpsMeter->DrawOver(tank.scene->screenWidth, tank.scene->screenHeight, tank.scene->viewportX,
                                tank.scene->viewportY);
}

// Sets OpenGL's pixel rectangle (from the bottom left) for an area of a
// window windowHeight pixels high.
void Scissor(const Area& a, int windowHeight) {
    glScissor(a.x, windowHeight - a.y - a.height, a.width, a.height);
}

// One tick's picture: every tank anyone can see in its own rectangle, the
// parts between them black; a tank nobody can see keeps its scene still.
// A single tank filling the window draws without scissor. With
// several, the whole window's depth is cleared once first: the renderer
// clears a whole buffer at next to no cost, but a part behind a scissor by
// drawing over every pixel of it. Returns the number of tanks drawn.
int DrawTanks(std::vector<Tank>& tanks, const std::vector<Area>& uncovered, int windowHeight,
              const LoopRest& rest) {
    const bool whole = tanks.size() == 1 && uncovered.empty();
    for (Tank& tank : tanks)
        tank.scene->depthClearedByCaller = !whole;
    if (whole) {
        if (!rest.CanBeSeen(0))
            return 0;
        tanks.front().scene->viewportX = tanks.front().scene->viewportY = 0; // as after several tanks
        tanks.front().scene->DrawFrame();                                    // ends with glFinish
        DrawFpsMeter(tanks.front());
        return 1;
    }
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    if (!uncovered.empty()) {
        glClearColor(0, 0, 0, 1);
        for (const Area& part : uncovered) {
            Scissor(part, windowHeight);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        glClearColor(1, 1, 1, 0.5f); // the scenes' own clear colour
    }
    int drawn = 0;
    for (size_t i = 0; i < tanks.size(); ++i) {
        if (!rest.CanBeSeen(i))
            continue;
        Tank& tank = tanks[i];
        ++drawn;
        tank.scene->viewportX = tank.area.x;
        tank.scene->viewportY = windowHeight - tank.area.y - tank.area.height;
        Scissor(tank.area, windowHeight);
        tank.scene->DrawFrame();
        DrawFpsMeter(tank);
    }
    glDisable(GL_SCISSOR_TEST);
    return drawn;
}

// Tells rest where the tanks stand now.
void PlaceTanksForRest(LoopRest& rest, const std::vector<Tank>& tanks, bool rootWindow) {
    std::vector<StackingCover::Tank> placed;
    for (const Tank& tank : tanks)
        placed.push_back({0, {tank.area.x, tank.area.y, tank.area.width, tank.area.height}});
    rest.SetTanks(std::move(placed), rootWindow);
}

// The tanks laid out in new areas of the root window (its monitors changed):
// a tank whose monitor is still where it was stays as it is, the others
// take the new rectangles in order, each new monitor left over gets a new
// tank (sharing the others' pictures), and tanks left over go. A monitor
// whose tank could not start stays without one. Returns the number of
// tanks made so far, counting the new ones.
unsigned int RelayTanks(std::vector<Tank>& tanks, const std::vector<Area>& areas, unsigned int made,
                        std::optional<std::uint32_t> seed, std::uint64_t entropy, bool showFps) {
    const auto same = [](const Area& a, const Area& b) {
        return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
    };
    std::vector<bool> areaTaken(areas.size()), tankKept(tanks.size());
    for (size_t t = 0; t < tanks.size(); ++t)
        for (size_t a = 0; a < areas.size(); ++a)
            if (!areaTaken[a] && same(tanks[t].area, areas[a])) {
                areaTaken[a] = tankKept[t] = true;
                break;
            }
    for (size_t t = 0, a = 0; t < tanks.size(); ++t) {
        if (tankKept[t])
            continue;
        while (a < areas.size() && areaTaken[a])
            ++a;
        if (a == areas.size())
            break;
        tanks[t].area = areas[a];
        tanks[t].scene->screenWidth = areas[a].width;
        tanks[t].scene->screenHeight = areas[a].height;
        areaTaken[a] = tankKept[t] = true;
    }
    for (size_t a = 0; a < areas.size(); ++a)
        if (!areaTaken[a]) {
            const Area& area = areas[a];
            if (StartTank(tanks, area, made, seed, entropy, {area.x, area.y, area.width, area.height},
                          tanks.front().scene.get(), showFps)) {
                ++made;
                tankKept.push_back(true);
            }
        }
    // The GL objects every tank shares stay with the tanks that remain.
    for (size_t t = tanks.size(); t-- > 0;)
        if (!tankKept[t]) {
            tanks[t].scene->Shutdown();
            tanks.erase(tanks.begin() + static_cast<std::ptrdiff_t>(t));
        }
    return made;
}

struct DisplayCloser {
    void operator()(Display* display) const { XCloseDisplay(display); }
};

} // namespace

namespace {
sigset_t sceneEndingSignals, sceneUnblockedSignals;
} // namespace

void HoldEndingSignals() {
    sigemptyset(&sceneEndingSignals);
    for (int number : {SIGTERM, SIGINT, SIGHUP}) {
        sigaddset(&sceneEndingSignals, number);
        signal(number, EndOnSignal);
    }
    pthread_sigmask(SIG_BLOCK, &sceneEndingSignals, &sceneUnblockedSignals);
}

void ReleaseEndingSignals() {
    pthread_sigmask(SIG_SETMASK, &sceneUnblockedSignals, nullptr);
}

void BeginSceneExtraction() {
    MakeSaverScratchFolder(FindSaverScratchBase());
    pthread_sigmask(SIG_SETMASK, &sceneUnblockedSignals, nullptr);
}

void EndSceneExtraction() {
    pthread_sigmask(SIG_BLOCK, &sceneEndingSignals, nullptr);
    DropSaverScratchFolder();
    pthread_sigmask(SIG_SETMASK, &sceneUnblockedSignals, nullptr);
}

const char* DisplayNameForMessages() {
    const char* name = XDisplayName(nullptr);
    return name != nullptr && *name != '\0' ? name : "(DISPLAY is not set)";
}

int RunScreenSaver(unsigned long target, bool showFps, int delayUs, std::optional<std::uint32_t> seed) {
    readOnlyRun = true; // the user's settings and kept background are read, never written
    // The ending signals stay blocked until start-up begins, so that the
    // threads the GL driver starts inherit them blocked: the handler then
    // always runs on this thread, never beside its own file writes.
    sigset_t endingSignals, unblocked;
    sigemptyset(&endingSignals);
    for (int number : {SIGTERM, SIGINT, SIGHUP}) {
        sigaddset(&endingSignals, number);
        signal(number, EndOnSignal);
    }
    pthread_sigmask(SIG_BLOCK, &endingSignals, &unblocked);
    std::unique_ptr<Display, DisplayCloser> display(XOpenDisplay(nullptr));
    if (!display) {
        std::fprintf(stderr, "vornarium: cannot open display %s\n", DisplayNameForMessages());
        return 1;
    }
    Display* dpy = display.get();
    XSetErrorHandler(NoteXError);
    XSetIOErrorHandler(EndOnLostDisplay);
    const Window window = target != 0 ? target : DefaultRootWindow(dpy);

    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(dpy, window, &attributes) || windowLost) {
        std::fprintf(stderr, "vornarium: there is no window 0x%lx on display %s\n", window,
                     DisplayString(dpy));
        return 1;
    }
    XVisualInfo wanted{};
    wanted.visualid = XVisualIDFromVisual(attributes.visual);
    int count = 0;
    XVisualInfo* visual = XGetVisualInfo(dpy, VisualIDMask, &wanted, &count);
    int usesGl = 0, doubleBuffered = 0;
    if (visual != nullptr) {
        glXGetConfig(dpy, visual, GLX_USE_GL, &usesGl);
        glXGetConfig(dpy, visual, GLX_DOUBLEBUFFER, &doubleBuffered);
    }
    GLXContext context = usesGl ? glXCreateContext(dpy, visual, nullptr, True) : nullptr;
    if (visual != nullptr)
        XFree(visual);
    if (context == nullptr || !glXMakeCurrent(dpy, window, context)) {
        std::fprintf(stderr, "vornarium: cannot draw with OpenGL into window 0x%lx\n", window);
        if (context != nullptr)
            glXDestroyContext(dpy, context);
        return 1;
    }
    // Only structure and visibility changes: no pointer or key events, so
    // the owner of the window keeps all input.
    XSelectInput(dpy, window, StructureNotifyMask | VisibilityChangeMask);
    // On the root window, the monitors' changes too: a mode set, an output
    // switched on or off, a monitor added, moved or removed.
    int randrEvents = -1, randrErrors = 0;
    if (target == 0 && XRRQueryExtension(dpy, &randrEvents, &randrErrors))
        XRRSelectInput(dpy, window,
                       RRScreenChangeNotifyMask | RRCrtcChangeNotifyMask | RROutputChangeNotifyMask);
    else
        randrEvents = -1;

    // Start-up extracts the built-in assets into a folder of this process's
    // own, removed as soon as they are loaded.
    MakeSaverScratchFolder(FindSaverScratchBase());
    // The projection comes from this window's size, not the screen's; on
    // the root window, from each monitor's.
    int windowHeight = std::max(attributes.height, 1);
    std::vector<Area> areas;
    if (target == 0)
        areas = MonitorAreas(dpy, window, attributes.width, windowHeight);
    if (areas.empty())
        areas.push_back({0, 0, attributes.width, windowHeight});
    std::vector<Area> uncovered = UncoveredParts(areas, attributes.width, windowHeight);
    // A single tank over a window of someone else's follows the window's size.
    const bool followsWindow = target != 0;
    // Each tank's seed, unless given, mixes the start's time with where the
    // tank stands on the screen: a monitor's rectangle, or the window's.
    const std::uint64_t entropy = StartEntropy();
    TankPlace windowPlace{0, 0, attributes.width, windowHeight};
    if (target != 0) {
        Window child = 0;
        XTranslateCoordinates(dpy, window, DefaultRootWindow(dpy), 0, 0, &windowPlace.x, &windowPlace.y,
                              &child);
    }
    std::vector<Tank> tanks;
    pthread_sigmask(SIG_SETMASK, &unblocked, nullptr);
    bool started = true;
    unsigned int tanksMade = 0;
    for (const Area& area : areas) {
        // The first tank draws from the process's generator, the others
        // from generators of their own, and they use its pictures.
        const TankPlace place =
            target != 0 ? windowPlace : TankPlace{area.x, area.y, area.width, area.height};
        if (!StartTank(tanks, area, tanksMade++, seed, entropy, place,
                       tanks.empty() ? nullptr : tanks.front().scene.get(), false)) {
            started = false;
            break;
        }
    }
    pthread_sigmask(SIG_BLOCK, &endingSignals, nullptr);
    DropSaverScratchFolder();
    pthread_sigmask(SIG_SETMASK, &unblocked, nullptr);
    if (!started)
        return 1;

    bool mapped = attributes.map_state != IsUnmapped;
    bool covered = false;
    if (showFps) // one meter in the corner of every tank
        for (Tank& tank : tanks)
            tank.fpsMeter = std::make_unique<FpsMeter>();
    int windowWidth = attributes.width;
    // The root window's tanks lie under every window on their monitors; a
    // screen saver daemon's window is its own (and what its locked screen
    // shows), so there only the monitors' power, an inactive session and
    // the battery count.
    LoopRest rest(dpy, DrawingMode::ScreenSaver, target == 0);
    PlaceTanksForRest(rest, tanks, target == 0);
    FrameCountFile frameCount; // for tests: $VORNARIUM_FRAME_COUNT_FILE
    const std::int64_t origin = NowUs();
    while (!windowLost) {
        bool monitorsChanged = false;
        while (XPending(dpy) > 0) {
            XEvent event;
            XNextEvent(dpy, &event);
            rest.HandleEvent(event);
            if (randrEvents >= 0 &&
                (event.type == randrEvents + RRScreenChangeNotify || event.type == randrEvents + RRNotify)) {
                XRRUpdateConfiguration(&event); // Xlib's idea of the root window's size
                monitorsChanged = true;
            } else if (event.type == ConfigureNotify && event.xconfigure.window == window) {
                windowWidth = event.xconfigure.width;
                windowHeight = std::max(event.xconfigure.height, 1);
                if (followsWindow) {
                    Tank& tank = tanks.front();
                    tank.area = {0, 0, event.xconfigure.width, windowHeight};
                    tank.scene->screenWidth = tank.area.width;
                    tank.scene->screenHeight = tank.area.height;
                } else {
                    monitorsChanged = true;
                }
            } else if (event.type == MapNotify && event.xmap.window == window) {
                mapped = true;
            } else if (event.type == UnmapNotify && event.xunmap.window == window) {
                mapped = false;
            } else if (event.type == VisibilityNotify) {
                covered = event.xvisibility.state == VisibilityFullyObscured;
            } else if (event.type == DestroyNotify && event.xdestroywindow.window == window) {
                windowLost = true;
            }
        }
        if (windowLost)
            break;
        // The root window's monitors changed: the tanks go where they are now.
        if (monitorsChanged) {
            XWindowAttributes now{};
            if (XGetWindowAttributes(dpy, window, &now) && !windowLost) {
                windowWidth = now.width;
                windowHeight = std::max(now.height, 1);
            }
            std::vector<Area> relaid = MonitorAreas(dpy, window, windowWidth, windowHeight);
            if (relaid.empty())
                relaid.push_back({0, 0, windowWidth, windowHeight});
            tanksMade = RelayTanks(tanks, relaid, tanksMade, seed, entropy, showFps);
            std::vector<Area> drawn;
            for (const Tank& tank : tanks)
                drawn.push_back(tank.area);
            uncovered = UncoveredParts(drawn, windowWidth, windowHeight);
            PlaceTanksForRest(rest, tanks, target == 0);
        }
        rest.Update(NowUs());
        const std::int64_t periodUs = rest.PeriodUs(delayUs);
        const bool drawing = mapped && !covered && periodUs > 0 && rest.AnyCanBeSeen();
        if (drawing) {
            const int drawn = DrawTanks(tanks, uncovered, windowHeight, rest);
            if (doubleBuffered)
                glXSwapBuffers(dpy, window);
            XSync(dpy, False); // surfaces an error about a vanished window now
            frameCount.Add(drawn);
        }
        // Drawing: the next tick. Resting: an event, or the next slow check.
        const std::int64_t now = NowUs();
        const std::int64_t waitUs = std::max<std::int64_t>(
            drawing ? NextTickTime(origin, periodUs, now) - now : rest.NextCheckUs() - now, 0);
        pollfd connections[2] = {{ConnectionNumber(dpy), POLLIN, 0}, {rest.BusFd(), POLLIN, 0}};
        const timespec wait{static_cast<time_t>(waitUs / 1000000),
                            static_cast<long>(waitUs % 1000000) * 1000};
        // XPending above may have left events read but unhandled: no wait then.
        if (XEventsQueued(dpy, QueuedAlready) == 0)
            ppoll(connections, connections[1].fd >= 0 ? 2 : 1, &wait, nullptr);
    }
    // The window is gone. Releasing the context now would make the driver
    // ask the server for the size of a window that no longer exists, and
    // Mesa's software driver goes on with undefined sizes and can corrupt
    // the heap. Nothing is left to save or remove in this mode (the scratch
    // folder went after start-up), so the process ends here, untouched by
    // the GL teardown; the system reclaims the context with the process.
    std::fflush(nullptr);
    _exit(0);
}
