/*
 * Turns session state, monitor power and window stacking into one visibility flag per tank, and
 * the power state into a frame period. X events only mark the stacking as changed; Update rereads
 * it and has Decide rebuild the flags, which the visibility queries then read.
 */
#include "app/LoopRest.h"

#include <algorithm>

LoopRest::LoopRest(Display* display, DrawingMode mode, bool lockHidesTanks)
    : dpy(display), drawingMode(mode), lockHides(lockHidesTanks) {}

void LoopRest::SetTanks(std::vector<StackingCover::Tank> tanks, bool watchStacking) {
    placed = std::move(tanks);
    if (watchStacking && dpy != nullptr && !cover)
        cover = std::make_unique<StackingCover>(dpy);
    if (!watchStacking)
        cover.reset();
    Decide();
}

void LoopRest::HandleEvent(const XEvent& event) {
    if (cover && cover->HandleEvent(event))
        stackingChanged = true;
}

void LoopRest::Update(std::int64_t nowUs) {
    bool decide = bus.Pump();
    if (nowUs >= nextCheckUs) { // what no event announces
        nextCheckUs = nowUs + kCheckPeriodUs;
        stackingChanged = true;
        decide = true;
    }
    if (stackingChanged && cover) {
        cover->Refresh();
        decide = true;
    }
    stackingChanged = false;
    if (decide)
        Decide();
}

void LoopRest::Decide() {
    const SessionState& session = bus.Session();
    // A session whose state is unknown counts as shown, so the tanks keep drawing when the bus
    // tells nothing.
    const bool sessionShown = !session.known || (session.active && (!lockHides || !session.locked));
    const bool monitorsOn = dpy == nullptr || !MonitorsPoweredDown(dpy);
    const std::vector<bool> covered =
        cover ? cover->Covered(placed) : std::vector<bool>(placed.size(), false);
    seen.assign(placed.size(), false);
    for (size_t i = 0; i < placed.size(); ++i)
        seen[i] = sessionShown && monitorsOn && !covered[i];
}

bool LoopRest::AnyCanBeSeen() const {
    // Before any tank is placed the answer is true, since nothing is known to be hidden.
    return placed.empty() || std::find(seen.begin(), seen.end(), true) != seen.end();
}

std::int64_t LoopRest::PeriodUs(std::int64_t fullPeriodUs) const {
    const double share = FrameRateShare(drawingMode, bus.Power());
    if (share <= 0)
        return 0;
    // Half the share doubles the period: 20000 at 0.5 gives 40000. The added 0.5 rounds to the
    // nearest microsecond.
    return static_cast<std::int64_t>(static_cast<double>(fullPeriodUs) / share + 0.5);
}
