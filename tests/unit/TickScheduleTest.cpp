#include "platform/TickSchedule.h"

#include <gtest/gtest.h>

// Ticks every 20 from 100: a tick that fell due while the previous one ran
// is skipped, the next one keeps to the grid.
TEST(TickSchedule, SkipsTicksThatFellDueDuringASlowFrame) {
    struct Case {
        std::int64_t now, next;
    };
    const Case cases[] = {
        {100, 120},             // started now: one period on
        {105, 120},             // a quick frame: the next grid tick
        {119, 120}, {120, 140}, // done on a grid tick: that tick is skipped
        {130, 140},             // a 30 ms frame from 100: the tick at 120 is skipped
        {175, 180}, {50, 120},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NextTickTime(100, 20, c.now), c.next) << "now " << c.now;
}
