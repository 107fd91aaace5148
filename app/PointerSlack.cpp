#include "app/PointerSlack.h"

namespace {

// Pointer motion within this many pixels (along x plus along y) of where it
// stood is a nudge, not the user coming back.
constexpr double kMotionSlackPx = 10;
// The idle source reports input up to a quarter second late (X11): a nudge
// explains the reports of the second after it.
constexpr auto kNudgeWindow = std::chrono::seconds(1);

} // namespace

void PointerSlack::Reset() {
    origin.reset();
    lastNudge.reset();
}

void PointerSlack::Entered(QPointF at, Clock::time_point now) {
    if (origin)
        return; // the first tank's enter: leaving one screen for another is motion
    origin = at;
    originAt = now;
}

PointerSlack::Motion PointerSlack::Moved(QPointF at, Clock::time_point now) {
    if (!origin) {
        origin = at; // where it stood: the next motion is measured from here
        originAt = now;
        return Motion::None;
    }
    // The motion that came with the enter, at the same point: nothing moved
    // that a tank saw, so it explains nothing the session reports.
    if (at == *origin)
        return Motion::None;
    if ((at - *origin).manhattanLength() > kMotionSlackPx)
        return Motion::Away;
    lastNudge = now;
    lastNudgeOriginAt = originAt;
    return Motion::Nudge;
}

bool PointerSlack::ExplainsReport(Clock::time_point reportedAt, Clock::time_point now) const {
    return lastNudge && now - *lastNudge < kNudgeWindow && lastNudgeOriginAt < reportedAt;
}
