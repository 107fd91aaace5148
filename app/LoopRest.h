// A tank's rest for drawing loops outside Qt (--root and --window-id, and
// any other loop that draws into windows of its own with Xlib or EGL):
// which of the loop's tanks anyone can see, and at what pace the loop may
// draw on the power the machine runs on. The same rules as the windowed
// program's (app/TankVisibility.h): the session locked or not active
// (logind), the monitors powered down (DPMS), a tank wholly covered by the
// windows stacked above it; and the battery's pace for the loop's mode
// (platform/PowerPolicy.h).
//
// The loop waits on its X connection and on BusFd beside its tick, hands
// every X event to HandleEvent and calls Update once per turn; Update reads
// the stacking list again only after an event said so, and checks what
// announces nothing (the monitors' power) once a second.
#pragma once

#include "platform/PowerPolicy.h"
#include "platform/dbus/SystemBusWatch.h"
#include "platform/x11/StackingCover.h"

#include <cstdint>
#include <memory>
#include <vector>

class LoopRest {
public:
    static constexpr std::int64_t kCheckPeriodUs = 1000000;

    // display may be null (no X: only the session and the power count).
    // lockHides: whether a locked session hides the tanks; not for a
    // screen saver's own window, which is what the locked screen shows.
    LoopRest(Display* display, DrawingMode mode, bool lockHides);

    // The loop's tanks: their windows (0 for the root window) and their
    // rectangles on the desktop. Covering is judged only where the window
    // manager's list can tell (watchStacking).
    void SetTanks(std::vector<StackingCover::Tank> tanks, bool watchStacking);

    void HandleEvent(const XEvent& event);
    // Brings every answer up to date; call once per turn of the loop.
    void Update(std::int64_t nowUs);

    bool CanBeSeen(size_t tank) const { return tank >= seen.size() || seen[tank]; }
    bool AnyCanBeSeen() const;
    // The loop's frame period for its full period: longer on battery, 0
    // when it must not draw at all.
    std::int64_t PeriodUs(std::int64_t fullPeriodUs) const;
    // The system bus's descriptor to wait on, or -1.
    int BusFd() const { return bus.Fd(); }
    // When Update next wants to run even without events.
    std::int64_t NextCheckUs() const { return nextCheckUs; }

private:
    void Decide();

    Display* dpy;
    DrawingMode drawingMode;
    bool lockHides;
    SystemBusWatch bus;
    std::unique_ptr<StackingCover> cover;
    std::vector<StackingCover::Tank> placed;
    std::vector<bool> seen;
    bool stackingChanged = false;
    std::int64_t nextCheckUs = 0;
};
