// A periodic window timer with an id, as the frame loop needs it: every
// period it emits tick(id). A tick that fell due while the previous tick was
// still being handled is dropped, never delivered late, so a slow frame makes
// the loop run slower instead of drawing catch-up frames right after it.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class FrameTimer : public QObject {
    Q_OBJECT

public:
    explicit FrameTimer(QObject* parent = nullptr);

    // Starts (or restarts) the timer; the first tick comes one period from now.
    void Start(int id, int periodMs);
    // Stops it; safe inside a tick handler.
    void Stop();
    bool IsActive() const { return active_; }
    int Id() const { return id_; }

signals:
    void tick(int id);

private:
    void Fire();
    void ScheduleNext();

    QTimer timer_;
    QElapsedTimer clock_;
    qint64 originNs_ = 0;
    qint64 periodNs_ = 0;
    int id_ = 0;
    bool active_ = false;
};
