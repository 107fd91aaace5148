// How the idle watcher weighs the pointer over its tanks: motion of more than
// a few pixels from where the pointer stood is the user coming back; a
// smaller one (a nudge) is not. The session's idle source reports every input,
// the nudge too, on a connection of its own: its report is let pass only when
// a tank saw a nudge measured from where the pointer stood before the report.
//
// Where the pointer stood is what the first enter of a tank says (Wayland
// sends no motion before the user moves), else the first motion. A compositor
// may send that enter only with the user's motion, at the point where the
// pointer lands: then the place it started from is unknown, and the session's
// report is not excused, so that the user's motion hides the tanks whichever
// event brings the first position.
#pragma once

#include <QPointF>
#include <chrono>
#include <optional>

class PointerSlack {
public:
    using Clock = std::chrono::steady_clock;
    enum class Motion {
        None,  // no motion seen: where the pointer stands was learned, or it stands there still
        Nudge, // within the slack
        Away,  // more than the slack: the user is back
    };

    // The tanks came: where the pointer stands is not known yet.
    void Reset();
    // The pointer entered a tank at this global position.
    void Entered(QPointF at, Clock::time_point now);
    // The pointer moved to this global position.
    Motion Moved(QPointF at, Clock::time_point now);
    // Whether the session's report of input, which came at reportedAt, is a
    // nudge a tank saw: one in the second before now, measured from a
    // position known before the report came.
    bool ExplainsReport(Clock::time_point reportedAt, Clock::time_point now) const;

private:
    std::optional<QPointF> origin;
    Clock::time_point originAt{};
    std::optional<Clock::time_point> lastNudge;
    Clock::time_point lastNudgeOriginAt{};
};
