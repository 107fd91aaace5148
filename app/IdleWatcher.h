// The idle watcher (--saver): runs in the background of a session and shows
// nothing until the session has been idle for the chosen time, then covers
// every screen with a tank, as the windowed program does. The first key,
// click, wheel turn or pointer motion of more than a few pixels hides the
// tanks at once, and the watcher waits again. Input is seen in the tanks and
// reported by the session's idle source too (a key that went to another
// window); the source's report is let pass only when a tank has just seen
// the pointer nudged by a few pixels, which is what the source saw
// (app/PointerSlack.h). Its tanks play no sound, show no menu and no titles,
// hide the pointer, and the run writes no settings. It never locks the
// session: the desktop's own lock screen may come up over the tanks as it
// does over any window.
#pragma once

#include "app/PointerSlack.h"
#include "platform/IdleInhibit.h"
#include "platform/IdleSource.h"

#include <QObject>
#include <QTimer>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class TankSet;
struct CommandLine;

class IdleWatcher : public QObject {
    Q_OBJECT

public:
    // The idle time is asked for again every second while the watcher
    // waits, so that a changed setting holds within a second.
    using IdleTime = std::function<std::chrono::milliseconds()>;

    IdleWatcher(std::unique_ptr<IdleSource> source, IdleInhibitors& inhibitors, IdleTime idleTime);
    ~IdleWatcher() override;

    // --fps and the frame period of the tanks.
    void SetFrameOptions(bool showFps, int periodMs);
    // --seed: every showing starts its tanks from it; without it each
    // showing starts them from the time and their screens (app/TankSeed.h).
    void SetSeed(std::optional<std::uint32_t> given) { seed = given; }
    // Starts watching; lost is called with one line when the source's bus
    // or display server goes away.
    void Start(std::function<void(const std::string&)> lost);

    bool TanksShown() const { return state == State::Shown; }
    // How many times the tanks came.
    int TimesShown() const { return timesShown; }

    // The idle source's events, public for tests that drive a watcher by hand.
    void OnIdle();
    void OnActive();
    // Input that a program reports for the user (the screen-saver service's
    // SimulateUserActivity, a presenter's remote): the tanks go, and the
    // idle time counts from now.
    void OnUserActivity();

signals:
    void tanksShown();
    void tanksHidden();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class State { Waiting, Inhibited, Shown };

    void WatchAgain();
    void ShowTanks();
    void HideTanks();
    void FollowSetting();

    std::unique_ptr<IdleSource> source;
    IdleInhibitors& inhibitors;
    IdleTime idleTime;
    std::chrono::milliseconds watched{0};
    State state = State::Waiting;
    std::unique_ptr<TankSet> tanks;
    std::unique_ptr<TankSet> hidden; // deleted from the event loop, never inside its own handler
    PointerSlack pointer;
    QTimer activeCheck; // the session's report of input, weighed a moment later
    std::chrono::steady_clock::time_point activeReportedAt{};
    QTimer settingCheck; // every second while waiting
    QTimer inhibitCheck; // every second while idle but inhibited
    QTimer activityHold; // the rest of the idle time after reported activity
    std::chrono::steady_clock::time_point lastActivity{};
    bool activityReported = false;
    std::optional<std::uint32_t> seed;
    bool showFps = false;
    int framePeriodMs = 20;
    int timesShown = 0;
};

// The whole --saver run; returns the exit code: 0 on SIGTERM (and when
// another watcher of this session runs), 2 when no idle source answers, 1
// when the display, the bus or the compositor goes away.
int RunIdleWatcher(int argc, char** argv, const CommandLine& line);
