// The idle watcher's pointer rule, fed events in the orders compositors send
// them: which motion hides the tanks, and which report of input from the
// session a tank's nudge explains.
#include "app/PointerSlack.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using Motion = PointerSlack::Motion;
using std::chrono::milliseconds;

// One event of a case, ms after the common start t0. An Enter has no result to compare; a Move
// that leaves seen out expects Motion::None, as when the pointer moves to the very place where it
// entered.
struct Step {
    enum Kind { Enter, Move } kind;
    QPointF at;
    int ms;
    Motion seen = Motion::None; // for a Move
};

// The report has a time of its own and is not one of the steps, so it can lie before, between or
// after them.
struct Case {
    const char* name;
    std::vector<Step> steps;
    int reportedMs; // the session's report of input
    bool explained; // weighed 150 ms after the last step or the report
};

// Distances add up both axes: from (100, 100) to (106, 96) is 6 + 4 = 10 and still a nudge, to
// (106, 105) is 6 + 5 = 11 and away. A nudge explains a report 10 ms after it or 50 ms before it,
// but not one 2000 ms later. Nor does it explain a report that came 5 ms before the enter, even
// with the nudge only 10 ms after that report.
TEST(PointerSlackTest, WeighsMotionAndTheSessionsReport) {
    const Case cases[] = {
        {"a jitter of a pixel after the enter at the tanks' appearance",
         {{Step::Enter, {100, 100}, 0}, {Step::Move, {101, 100}, 5000, Motion::Nudge}},
         5010,
         true},
        {"a jitter the session reported before the tank saw it",
         {{Step::Enter, {100, 100}, 0}, {Step::Move, {101, 101}, 5050, Motion::Nudge}},
         5000,
         true},
        {"a sub-pixel jitter",
         {{Step::Enter, {100, 100}, 0}, {Step::Move, {100.5, 100}, 5000, Motion::Nudge}},
         5010,
         true},
        {"ten pixels are still a nudge",
         {{Step::Enter, {100, 100}, 0}, {Step::Move, {106, 96}, 5000, Motion::Nudge}},
         5010,
         true},
        {"eleven pixels are the user",
         {{Step::Enter, {100, 100}, 0}, {Step::Move, {106, 105}, 5000, Motion::Away}},
         5010,
         false},
        {"no enter: the first motion is where the pointer stood",
         {{Step::Move, {50, 50}, 0}, {Step::Move, {52, 50}, 3000, Motion::Nudge}},
         3010,
         true},
        {"the enter comes only with the user's motion, where the pointer landed",
         {{Step::Enter, {140, 130}, 5000}, {Step::Move, {140, 130}, 5001}},
         5010,
         false},
        {"the same, with the session's report first",
         {{Step::Enter, {140, 130}, 5000}, {Step::Move, {140, 130}, 5001}},
         4990,
         false},
        {"the report first, then the enter where the pointer landed and a nudge from there",
         {{Step::Enter, {140, 130}, 5005}, {Step::Move, {141, 131}, 5010, Motion::Nudge}},
         5000,
         false},
        {"a nudge seconds before does not explain a report",
         {{Step::Enter, {100, 100}, 0}, {Step::Move, {101, 100}, 1000, Motion::Nudge}},
         3000,
         false},
        {"the pointer entering a second tank is motion from the first",
         {{Step::Enter, {100, 100}, 0},
          {Step::Enter, {1400, 100}, 4000},
          {Step::Move, {1401, 100}, 4001, Motion::Away}},
         4010,
         false},
    };
    // The rule takes the time as an argument, so one clock reading plus offsets replaces waiting:
    // five seconds of a case pass at once.
    const auto t0 = PointerSlack::Clock::now();
    for (const Case& c : cases) {
        PointerSlack pointer;
        pointer.Reset();
        // Becomes the later of the report and the last step, so the question is put after both. A
        // report at 5000 with a move at 5050 is weighed at 5200; a move at 5000 with a report at
        // 5010, at 5160.
        int last = c.reportedMs;
        for (const Step& step : c.steps) {
            const auto now = t0 + milliseconds(step.ms);
            if (step.kind == Step::Enter)
                pointer.Entered(step.at, now);
            else
                EXPECT_EQ(pointer.Moved(step.at, now), step.seen) << c.name << " at " << step.ms << " ms";
            last = std::max(last, step.ms);
        }
        EXPECT_EQ(pointer.ExplainsReport(t0 + milliseconds(c.reportedMs), t0 + milliseconds(last + 150)),
                  c.explained)
            << c.name;
    }
}

// Reset must drop both the nudge and the place it was measured from; the two halves of this test
// check one each.
TEST(PointerSlackTest, NewTanksForgetWhereThePointerStood) {
    const auto t0 = PointerSlack::Clock::now();
    PointerSlack pointer;
    pointer.Entered({100, 100}, t0);
    EXPECT_EQ(pointer.Moved({101, 100}, t0 + milliseconds(10)), Motion::Nudge);
    pointer.Reset();
    // The nudge at 10 ms is only 5 ms from this report, but it belongs to the showing before
    // Reset.
    EXPECT_FALSE(pointer.ExplainsReport(t0 + milliseconds(5), t0 + milliseconds(20)));
    // The next showing's enter is the new place to measure from.
    pointer.Entered({600, 400}, t0 + milliseconds(30));
    EXPECT_EQ(pointer.Moved({601, 400}, t0 + milliseconds(40)), Motion::Nudge);
    // Two pixels from the old place (100, 100), but 498 + 300 from the new one. A nudge here would
    // mean the old place was still remembered.
    EXPECT_EQ(pointer.Moved({102, 100}, t0 + milliseconds(50)), Motion::Away);
}

} // namespace
