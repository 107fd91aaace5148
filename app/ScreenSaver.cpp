// Plain Xlib and GLX: the window is not ours, so no toolkit sits between
// the scene and it. A tick on a fixed grid (20 ms unless --delay gives
// another period) draws one frame, skipping
// ticks that fell due during a slow frame; nothing is drawn while the window
// is unmapped or fully covered.
#include "app/ScreenSaver.h"

#include "platform/Leftovers.h"
#include "platform/ReadOnlyRun.h"
#include "platform/StoragePaths.h"
#include "platform/TickSchedule.h"
#include "settings/AquariumSettings.h"
#include "view/AquariumScene.h"
#include "view/FpsMeter.h"

#include <GL/glx.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <poll.h>
#include <pthread.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// The private folder the built-in assets are extracted into during start-up,
// kept open so that a signal handler can empty and remove it.
int scratchFd = -1;
char scratchPath[4096] = "";
// Holds the folder's lock for the whole run (platform/Leftovers.h), so that
// later runs sweep the folder only once this process is gone.
int scratchLockFd = -1;

// Async-signal-safe: empties the folder open as fd, and the folders in it
// to the given depth (the asset extraction makes one of its own inside).
// Uses only system calls.
void EmptyFolder(int fd, int depth) {
    alignas(8) char buffer[4096];
    for (;;) {
        const long n = syscall(SYS_getdents64, fd, buffer, sizeof buffer);
        if (n <= 0)
            break;
        for (long offset = 0; offset < n;) {
            const auto* entry = reinterpret_cast<const dirent64*>(buffer + offset);
            const char* name = entry->d_name;
            offset += entry->d_reclen;
            if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0')))
                continue;
            if (unlinkat(fd, name, 0) == 0 || depth == 0)
                continue;
            const int inner = openat(fd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (inner < 0)
                continue;
            EmptyFolder(inner, depth - 1);
            close(inner);
            unlinkat(fd, name, AT_REMOVEDIR);
        }
    }
}

// Async-signal-safe: removes whatever start-up left in the scratch folder,
// then the folder itself.
void RemoveScratchFolder() {
    if (scratchFd < 0)
        return;
    EmptyFolder(scratchFd, 1);
    close(scratchFd);
    scratchFd = -1;
    rmdir(scratchPath);
}

// Ends the process at once, as the signal itself would, with the scratch
// folder gone. Nothing else needs saving: this mode writes nothing.
void EndOnSignal(int number) {
    RemoveScratchFolder();
    signal(number, SIG_DFL);
    raise(number);
}

bool CreateScratchFolder() {
    std::string base = FindLockDirectory();
    if (base.empty())
        base = "/tmp/";
    // What savers killed during their start-up left behind.
    RemoveStaleSaverFolders(base);
    const std::string pattern = base + kSaverFolderPrefix + "XXXXXX";
    if (pattern.size() >= sizeof scratchPath)
        return false;
    std::strcpy(scratchPath, pattern.c_str());
    if (mkdtemp(scratchPath) == nullptr)
        return false;
    scratchFd = open(scratchPath, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (scratchFd < 0) {
        rmdir(scratchPath);
        return false;
    }
    scratchLockFd = HoldSaverFolderLock(scratchFd);
    return true;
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

struct DisplayCloser {
    void operator()(Display* display) const { XCloseDisplay(display); }
};

} // namespace

const char* DisplayNameForMessages() {
    const char* name = XDisplayName(nullptr);
    return name != nullptr && *name != '\0' ? name : "(DISPLAY is not set)";
}

int RunScreenSaver(unsigned long target, bool showFps, int delayUs) {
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

    // Start-up extracts the built-in assets into a folder of this process's
    // own, removed as soon as they are loaded.
    if (CreateScratchFolder())
        extractionDirectoryOverride = std::string(scratchPath) + "/";
    // The projection comes from this window's size, not the screen's.
    auto scene = std::make_unique<AquariumScene>();
    scene->overlayVisible = false; // its hints (right click, Escape) do nothing here
    pthread_sigmask(SIG_SETMASK, &unblocked, nullptr);
    const bool started = scene->Startup(attributes.width, std::max(attributes.height, 1));
    extractionDirectoryOverride.clear();
    pthread_sigmask(SIG_BLOCK, &endingSignals, nullptr);
    RemoveScratchFolder();
    pthread_sigmask(SIG_SETMASK, &unblocked, nullptr);
    if (!started)
        return 1;

    bool mapped = attributes.map_state != IsUnmapped;
    bool covered = false;
    const std::unique_ptr<FpsMeter> fpsMeter = showFps ? std::make_unique<FpsMeter>() : nullptr;
    const std::int64_t origin = NowUs();
    while (!windowLost) {
        while (XPending(dpy) > 0) {
            XEvent event;
            XNextEvent(dpy, &event);
            if (event.type == ConfigureNotify && event.xconfigure.window == window) {
                scene->screenWidth = event.xconfigure.width;
                scene->screenHeight = std::max(event.xconfigure.height, 1);
            } else if (event.type == MapNotify) {
                mapped = true;
            } else if (event.type == UnmapNotify) {
                mapped = false;
            } else if (event.type == VisibilityNotify) {
                covered = event.xvisibility.state == VisibilityFullyObscured;
            } else if (event.type == DestroyNotify && event.xdestroywindow.window == window) {
                windowLost = true;
            }
        }
        if (windowLost)
            break;
        if (mapped && !covered) {
            scene->DrawFrame(); // ends with glFinish
            if (fpsMeter)
                fpsMeter->DrawOver(scene->screenWidth, scene->screenHeight);
            if (doubleBuffered)
                glXSwapBuffers(dpy, window);
            XSync(dpy, False); // surfaces an error about a vanished window now
        }
        const std::int64_t now = NowUs();
        const std::int64_t waitUs = NextTickTime(origin, delayUs, now) - now;
        pollfd connection{ConnectionNumber(dpy), POLLIN, 0};
        const timespec wait{static_cast<time_t>(waitUs / 1000000),
                            static_cast<long>(waitUs % 1000000) * 1000};
        ppoll(&connection, 1, &wait, nullptr);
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
