// The X server's idle time from the MIT-SCREEN-SAVER extension. The server
// sends no event when a given idle time passes (its own saver's timeout is
// not ours to change), so a single timer is set to the time that remains;
// once idle, the idle time is read four times a second, and the first read
// that finds it smaller than before is the user's input.
#include "platform/qt/IdleSources.h"

#include <QTimer>
#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>
#include <cstdio>
#include <unistd.h>

namespace {

int EndOnLostServer(Display*) {
    std::fputs("vornarium: the X server went away\n", stderr);
    std::fflush(stderr);
    _exit(1);
}

class X11IdleSource final : public IdleSource {
public:
    explicit X11IdleSource(Display* display) : dpy(display), info(XScreenSaverAllocInfo()) {
        check.setSingleShot(true);
        QObject::connect(&check, &QTimer::timeout, [this] { Check(); });
    }
    ~X11IdleSource() override {
        XFree(info);
        XCloseDisplay(dpy);
    }

    std::string Name() const override { return "X11 MIT-SCREEN-SAVER"; }

    void Watch(std::chrono::milliseconds timeout) override {
        timeoutMs = timeout.count();
        idle = false;
        Check();
    }

private:
    static constexpr int kActivityCheckMs = 250;

    long IdleMs() {
        XScreenSaverQueryInfo(dpy, DefaultRootWindow(dpy), info);
        return static_cast<long>(info->idle);
    }

    void Check() {
        const long now = IdleMs();
        if (idle) {
            if (now < lastIdleMs) {
                idle = false;
                ReportActive();
                return;
            }
            lastIdleMs = now;
            check.start(kActivityCheckMs);
            return;
        }
        if (now >= timeoutMs) {
            idle = true;
            lastIdleMs = now;
            check.start(kActivityCheckMs);
            ReportIdle();
            return;
        }
        check.start(static_cast<int>(timeoutMs - now) + 5); // the server counts in whole milliseconds
    }

    Display* dpy;
    XScreenSaverInfo* info;
    QTimer check;
    long timeoutMs = 0;
    long lastIdleMs = 0;
    bool idle = false;
};

} // namespace

std::unique_ptr<IdleSource> OpenX11IdleSource() {
    Display* dpy = XOpenDisplay(nullptr);
    if (dpy == nullptr)
        return nullptr;
    int eventBase = 0, errorBase = 0;
    if (!XScreenSaverQueryExtension(dpy, &eventBase, &errorBase)) {
        XCloseDisplay(dpy);
        return nullptr;
    }
    XSetIOErrorHandler(EndOnLostServer);
    return std::make_unique<X11IdleSource>(dpy);
}
