// A helper of the battery test: watches the system bus as the program does
// and prints, at start and after every change, what it knows and the share
// of the full frame rate each mode would draw at:
//   power KNOWN BATTERY PERCENT session KNOWN ACTIVE LOCKED shares WINDOWED SAVER WALLPAPER
// until it is killed.
#include "platform/PowerPolicy.h"
#include "platform/dbus/SystemBusWatch.h"

#include <cstdio>
#include <poll.h>

namespace {

void Print(const SystemBusWatch& bus) {
    const PowerState& p = bus.Power();
    const SessionState& s = bus.Session();
    std::printf("power %d %d %g session %d %d %d shares %g %g %g\n", p.known, p.onBattery, p.percentage,
                s.known, s.active, s.locked, FrameRateShare(DrawingMode::Windowed, p),
                FrameRateShare(DrawingMode::ScreenSaver, p), FrameRateShare(DrawingMode::Wallpaper, p));
    std::fflush(stdout);
}

} // namespace

int main() {
    SystemBusWatch bus;
    if (bus.Fd() < 0) {
        std::fprintf(stderr, "vornarium-bus-probe: no system bus\n");
        return 1;
    }
    bus.Pump();
    Print(bus);
    while (bus.Fd() >= 0) {
        pollfd connection{bus.Fd(), POLLIN, 0};
        poll(&connection, 1, 1000);
        if (bus.Pump())
            Print(bus);
    }
    return 0;
}
