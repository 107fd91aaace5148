// One tank per screen: a main frame with its own view and scene on every
// screen Qt reports, the primary screen's first. The set follows screens
// that come and go (a screen added gets a tank at once, a screen removed
// closes its tank, the primary changing leaves every tank where it is) and
// every change of a screen's place or size (every tank covers its screen
// again, at its new size), and drives all tanks from one 20 ms timer: each
// tick draws every tank that is on screen once, then runs the sound step
// once. What the user does in any tank applies to all of them: F1 toggles
// every overlay, Escape ends the program, a right click asks the
// application for the menu. One tank publishes the camera and colour phase
// the aquarium dialog follows; when it goes, the set hands that on.
#pragma once

#include "app/CMainFrame.h"
#include "platform/FrameCountFile.h"
#include "platform/PowerPolicy.h"
#include "platform/qt/FrameTimer.h"
#include "platform/qt/ScreenGeometry.h"

#include <QObject>
#include <QPoint>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QScreen;
class TankVisibility;

class TankSet : public QObject {
    Q_OBJECT

public:
    static constexpr int kFrameTimerId = 1;
    // The timer's pace while no tank draws: slow enough to cost nothing,
    // quick enough that a tank seen again by Qt's exposure alone resumes
    // at once to the eye.
    static constexpr int kRestPeriodMs = 250;

    TankSet();
    ~TankSet() override; // every tank torn down, the first last

    // --fps and --delay: whether every tank draws its frame rate over its
    // frames, and the frame timer's period. Set before Start.
    void SetFrameOptions(bool showFps, int periodMs);
    // The screen-saver role (the idle watcher's tanks): silent, and without
    // the titles, whose hints do nothing there. Set before Start.
    void SetScreenSaverRole(bool on) { saverRole = on; }
    // The screen-saver modes' seeds (app/TankSeed.h): every tank, the first
    // too, starts from given (--seed) or from entropy and its screen, and
    // its camera from the seed's place on the sweep. Without this call the
    // first tank draws from the process's generator as it stands, as the
    // windowed program's must. Set before Start.
    void SetSeeds(std::optional<std::uint32_t> given, std::uint64_t entropy) {
        seeded = true, givenSeed = given, seedEntropy = entropy;
    }

    // The primary screen's tank the way a single tank starts (start-up and
    // first frame before it is shown), then the timer, then, from the event
    // loop, a tank for every other screen.
    void Start();

    // The tanks in order of creation; the first holds the first scene.
    const std::vector<std::unique_ptr<CMainFrame>>& Tanks() const { return tanks; }
    CMainFrame* TankOn(const QScreen* screen) const;

    // Some tank's context made current, for pictures made or released
    // outside a frame: every tank's context shares them. False when no tank
    // has a context.
    bool MakeSharedContextCurrent();
    // The popup menu's last command, for the pointer over every tank;
    // updateNow sets the pointer at once instead of at the next mouse event.
    void SetMode(int command, bool updateNow);
    // Timer 1 set again, as after every menu.
    void RestartTimer();
    // Every tank's GL objects and context released (the program ends at once).
    void TeardownAll();
    // Every tank hidden at once and the frames stopped; the set is deleted
    // afterwards, from the event loop.
    void HideAll();

    // Rest and battery. The mode decides how the power source slows the
    // tanks (platform/PowerPolicy.h; the windowed program is never slowed):
    // set it before Start. The watcher started by Start (app/TankVisibility.h)
    // tells the set which tanks can be seen and at what share of the full
    // frame rate they draw (0: none draws). When no tank draws, the timer
    // rests at kRestPeriodMs; a tank seen again brings the full pace back
    // at once.
    void SetDrawingMode(DrawingMode mode) { drawingMode = mode; }
    DrawingMode Mode() const { return drawingMode; }
    void SetTankCanBeSeen(CMainFrame* tank, bool canBeSeen);
    void SetRateShare(double share);

signals:
    // The first tank's start-up succeeded; its first frame comes next.
    void firstSceneStarted();
    // A right click on the tank of screen at a global position.
    void menuRequested(QScreen* screen, QPoint globalPosition);
    // Escape, or a tank closed.
    void endRequested();

private:
    CMainFrame* AddTank(QScreen* screen);
    void AddMissingTanks();
    void RemoveTank(QScreen* screen);
    void DeleteRetiredTanks();
    void HandOnPublishing();
    void WatchScreen(QScreen* screen);
    void QueueFollowScreens();
    void FollowScreens();
    void OnTick(int id);
    void ToggleOverlays(CAquariumWnd* source);
    void PaceTimer(bool drawing);

    std::vector<std::unique_ptr<CMainFrame>> tanks;
    // Tanks whose screen went while a handler of theirs may still be on the
    // stack (the popup menu runs inside one): deleted from the event loop.
    std::vector<std::unique_ptr<CMainFrame>> retired;
    int tanksMade = 0;
    int menusOpen = 0;
    int mode = ModeIdle;
    bool followPending = false; // FollowScreens is queued
    bool showFps = false;
    bool saverRole = false;
    bool seeded = false; // SetSeeds was called
    std::optional<std::uint32_t> givenSeed;
    std::uint64_t seedEntropy = 0;
    int framePeriodMs = CAquariumWnd::kFramePeriodMs;
    FrameTimer timer;
    MonitorChangeWatcher monitorWatcher;
    DrawingMode drawingMode = DrawingMode::Windowed;
    double rateShare = 1;
    int runningPeriodMs = 0; // the period the timer runs at now
    std::unique_ptr<TankVisibility> visibility;
    FrameCountFile frameCount; // for tests: $VORNARIUM_FRAME_COUNT_FILE
};
