#include "app/TankVisibility.h"

#include "app/TankSet.h"
#include "platform/dbus/SystemBusWatch.h"

#include <QGuiApplication>
#include <QSocketNotifier>

// Xlib last: its macros (None, Bool, Status) would break Qt's headers.
#include "platform/x11/StackingCover.h"

TankVisibility::TankVisibility(TankSet& tanks) : set(tanks) {
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        display = XOpenDisplay(nullptr);
        if (display != nullptr) {
            cover = std::make_unique<StackingCover>(display);
            xNotifier = std::make_unique<QSocketNotifier>(ConnectionNumber(display), QSocketNotifier::Read);
            connect(xNotifier.get(), &QSocketNotifier::activated, this, &TankVisibility::ReadXEvents);
        }
    }
    bus = std::make_unique<SystemBusWatch>();
    if (const int fd = bus->Fd(); fd >= 0) {
        busNotifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
        connect(busNotifier.get(), &QSocketNotifier::activated, this, &TankVisibility::ReadBus);
    }
    connect(&slowCheck, &QTimer::timeout, this, [this] {
        if (cover)
            cover->Refresh();
        ReadBus();
        Check();
        ReadXEvents(); // what the refresh's round trips queued
    });
    slowCheck.start(kCheckPeriodMs);
    bus->Pump();
    Check();
}

TankVisibility::~TankVisibility() {
    xNotifier.reset();
    busNotifier.reset();
    cover.reset();
    if (display != nullptr)
        XCloseDisplay(display);
}

// Every queued event is read first, then the list is read again once: a
// window being dragged sends a stream of moves. Reading the list queues
// events of its own (windows newly selected), read on the next round.
void TankVisibility::ReadXEvents() {
    if (display == nullptr)
        return;
    for (int round = 0; round < 2; ++round) {
        bool changed = false;
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            changed |= cover->HandleEvent(event);
        }
        if (!changed)
            return;
        cover->Refresh();
        Check();
    }
}

void TankVisibility::ReadBus() {
    if (!bus->Pump())
        return;
    Check();
    if (bus->Fd() < 0)
        busNotifier.reset(); // the bus went away
}

void TankVisibility::Check() {
    const SessionState& session = bus->Session();
    const bool sessionShown = !session.known || (session.active && !session.locked);
    const bool monitorsOn = display == nullptr || !MonitorsPoweredDown(display);
    std::vector<StackingCover::Tank> placed;
    for (const auto& tank : set.Tanks())
        placed.push_back({static_cast<Window>(tank->winId()), {}});
    const std::vector<bool> covered =
        cover ? cover->Covered(placed) : std::vector<bool>(placed.size(), false);
    for (size_t i = 0; i < set.Tanks().size(); ++i)
        set.SetTankCanBeSeen(set.Tanks()[i].get(), sessionShown && monitorsOn && !covered[i]);
    set.SetRateShare(FrameRateShare(set.Mode(), bus->Power()));
}
