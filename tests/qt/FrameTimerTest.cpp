#include "platform/qt/FrameTimer.h"

#include <QEventLoop>
#include <QThread>
#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr qint64 kMs = 1000000;

// The second tick takes 45 ms. The ticks that fell due meanwhile are
// dropped: the third tick waits for the next 20 ms grid time after the slow
// one ended instead of running at once.
TEST(FrameTimer, DropsTicksThatFellDueDuringASlowTick) {
    struct Call {
        qint64 start, end;
    };
    std::vector<Call> calls;
    FrameTimer timer;
    QElapsedTimer clock;
    QEventLoop loop;
    QObject::connect(&timer, &FrameTimer::tick, [&](int id) {
        EXPECT_EQ(id, 1);
        const qint64 start = clock.nsecsElapsed();
        if (calls.size() == 1)
            QThread::msleep(45);
        calls.push_back({start, clock.nsecsElapsed()});
        if (calls.size() == 4) {
            timer.Stop();
            loop.quit();
        }
    });
    clock.start();
    timer.Start(1, 20);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();

    ASSERT_EQ(calls.size(), 4u);
    const qint64 nextGridTime = (calls[1].end / (20 * kMs) + 1) * 20 * kMs;
    EXPECT_GE(calls[2].start, nextGridTime - kMs) << "slow tick ended at " << calls[1].end / kMs << " ms";
    for (const Call& call : calls)
        EXPECT_GE(call.start, 20 * kMs - kMs); // never before the first period is over

    // Stopped inside a tick: no tick follows.
    QTimer::singleShot(100, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_EQ(calls.size(), 4u);
    EXPECT_FALSE(timer.IsActive());
}

} // namespace
