#include "platform/qt/FrameTimer.h"

#include "platform/TickSchedule.h"

FrameTimer::FrameTimer(QObject* parent) : QObject(parent) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &FrameTimer::Fire);
}

void FrameTimer::Start(int id, int periodMs) {
    id_ = id;
    periodNs_ = qint64{periodMs} * 1000000;
    clock_.start();
    originNs_ = 0;
    active_ = true;
    ScheduleNext();
}

void FrameTimer::Stop() {
    active_ = false;
    timer_.stop();
}

void FrameTimer::Fire() {
    emit tick(id_);
    if (active_ && !timer_.isActive())
        ScheduleNext();
}

// The single-shot timer is armed for the next grid time after the handler
// returned; grid times that passed meanwhile are skipped.
void FrameTimer::ScheduleNext() {
    const qint64 now = clock_.nsecsElapsed();
    const qint64 waitNs = NextTickTime(originNs_, periodNs_, now) - now;
    timer_.start(static_cast<int>((waitNs + 999999) / 1000000));
}
