#include "app/TankSet.h"

#include "app/TankSeed.h"
#include "app/TankVisibility.h"
#include "audio/AmbientSound.h"
#include "platform/Random.h"
#include "platform/qt/MessageBoxDialog.h"
#include "view/SharedInputs.h"
#include "view/TankGenerator.h"
#include "view/ViewPublisher.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QTimer>
#include <algorithm>

namespace {

void CopyOverlayState(const AquariumScene& from, AquariumScene& to) {
    to.overlayVisible = from.overlayVisible;
    to.overlayFrames = from.overlayFrames;
}

} // namespace

TankSet::TankSet() {
    connect(&timer, &FrameTimer::tick, this, &TankSet::OnTick);
}

TankSet::~TankSet() {
    retired.clear();
    while (!tanks.empty())
        tanks.pop_back();
}

void TankSet::SetFrameOptions(bool show, int periodMs) {
    showFps = show;
    framePeriodMs = std::max(periodMs, 1);
}

void TankSet::Start() {
    // A screen added gets its tank from the event loop, once Qt has set the
    // screen up; a screen removed loses its tank before Qt moves the tank's
    // windows to another screen, where they would cover a tank already there.
    connect(qGuiApp, &QGuiApplication::screenAdded, this,
            [this] { QTimer::singleShot(0, this, &TankSet::AddMissingTanks); });
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, &TankSet::RemoveTank);
    connect(qGuiApp, &QGuiApplication::screenAdded, this, &TankSet::WatchScreen);
    for (QScreen* screen : QGuiApplication::screens())
        WatchScreen(screen);
    connect(&monitorWatcher, &MonitorChangeWatcher::changed, this, &TankSet::QueueFollowScreens);
    AddTank(QGuiApplication::primaryScreen());
    runningPeriodMs = framePeriodMs;
    timer.Start(kFrameTimerId, runningPeriodMs);
    visibility = std::make_unique<TankVisibility>(*this);
    // The other screens once the first tank is on its way to the screen.
    QTimer::singleShot(0, this, &TankSet::AddMissingTanks);
}

CMainFrame* TankSet::AddTank(QScreen* screen) {
    CAquariumWnd* shareWith = nullptr;
    for (const auto& tank : tanks)
        if (CAquariumWnd* view = tank->AquariumWnd(); view != nullptr && view->StartedUp()) {
            shareWith = view;
            break;
        }
    // Each later tank has a seed of its own; seeded (the screen-saver
    // modes) the first one too.
    const unsigned int index = tanksMade++;
    std::uint32_t seed = FurtherTankSeed(tanksMade);
    if (seeded) {
        const QRect place = screen->geometry();
        seed = TankSeed(givenSeed, index, {place.x(), place.y(), place.width(), place.height()}, seedEntropy);
    }
    tanks.push_back(std::make_unique<CMainFrame>(screen, TankGenerator(index, seed, seeded)));
    CMainFrame* frame = tanks.back().get();
    connect(frame, &CMainFrame::endRequested, this, &TankSet::endRequested);
    if (CAquariumWnd* view = frame->AquariumWnd()) {
        view->SetMode(mode);
        view->ShowFps(showFps);
        if (saverRole)
            view->Scene().overlayVisible = false;
        // A tank that comes later shows the titles as the others do, and
        // hides them when they do, instead of starting their time anew.
        if (shareWith != nullptr)
            CopyOverlayState(shareWith->Scene(), view->Scene());
        if (seeded)
            connect(view, &CAquariumWnd::startedUp, this,
                    [view, seed] { StartCameraFromSeed(view->Scene(), seed); });
        if (index == 0)
            connect(view, &CAquariumWnd::startedUp, this, &TankSet::firstSceneStarted);
        connect(view, &CAquariumWnd::overlayToggleRequested, this, [this, view] { ToggleOverlays(view); });
        connect(view, &CAquariumWnd::menuRequested, this, [this, frame](QPoint globalPosition) {
            // The menu runs its own loop inside the view's mouse handler:
            // a tank whose screen goes meanwhile waits there to be deleted.
            ++menusOpen;
            emit menuRequested(frame->Screen(), globalPosition);
            if (--menusOpen == 0 && !retired.empty())
                QTimer::singleShot(0, this, &TankSet::DeleteRetiredTanks);
        });
    }
    frame->ShowCoveringScreen(shareWith);
    return frame;
}

void TankSet::AddMissingTanks() {
    for (QScreen* screen : QGuiApplication::screens())
        if (TankOn(screen) == nullptr)
            AddTank(screen);
}

// A display-settings tool changes several screens in one step (a mode set
// on one monitor, the next moved up to it): Qt reports each screen's new
// geometry, or only the virtual geometry they make together, in an order
// of its own, and on X11 sometimes not at all (platform/qt/ScreenGeometry.h).
// Any of these changes, and any of the X server's monitor events, has every
// tank cover its screen again, once, from the event loop, when all of the
// step's changes have arrived.
void TankSet::QueueFollowScreens() {
    if (followPending)
        return;
    followPending = true;
    QTimer::singleShot(0, this, &TankSet::FollowScreens);
}

void TankSet::WatchScreen(QScreen* screen) {
    connect(screen, &QScreen::geometryChanged, this, &TankSet::QueueFollowScreens);
    connect(screen, &QScreen::virtualGeometryChanged, this, &TankSet::QueueFollowScreens);
    connect(screen, &QScreen::availableGeometryChanged, this, &TankSet::QueueFollowScreens);
}

void TankSet::FollowScreens() {
    followPending = false;
    for (const auto& tank : tanks)
        tank->CoverScreen();
}

CMainFrame* TankSet::TankOn(const QScreen* screen) const {
    for (const auto& tank : tanks)
        if (tank->Screen() == screen)
            return tank.get();
    return nullptr;
}

// The tank is hidden and its GL objects released now, while its native
// window still exists; the frame itself goes from the event loop.
void TankSet::RemoveTank(QScreen* screen) {
    const auto found = std::find_if(tanks.begin(), tanks.end(),
                                    [screen](const auto& tank) { return tank->Screen() == screen; });
    if (found == tanks.end())
        return;
    std::unique_ptr<CMainFrame> frame = std::move(*found);
    tanks.erase(found);
    frame->disconnect(this); // hiding it is not the user closing it
    if (CAquariumWnd* view = frame->AquariumWnd())
        view->Teardown();
    frame->hide();
    retired.push_back(std::move(frame));
    if (menusOpen == 0)
        QTimer::singleShot(0, this, &TankSet::DeleteRetiredTanks);
    HandOnPublishing();
}

// The camera and colour phase the aquarium dialog follows come from a tank
// that still draws: when the publishing one went, the first remaining one.
void TankSet::HandOnPublishing() {
    std::vector<AquariumScene*> scenes;
    for (const auto& tank : tanks)
        if (CAquariumWnd* view = tank->AquariumWnd())
            scenes.push_back(&view->Scene());
    HandOnViewPublishing(scenes);
}

void TankSet::DeleteRetiredTanks() {
    if (menusOpen == 0)
        retired.clear();
}

bool TankSet::MakeSharedContextCurrent() {
    for (const auto& tank : tanks)
        if (CAquariumWnd* view = tank->AquariumWnd(); view != nullptr && view->MakeCurrent())
            return true;
    return false;
}

void TankSet::SetMode(int command, bool updateNow) {
    mode = command;
    for (const auto& tank : tanks)
        if (CAquariumWnd* view = tank->AquariumWnd()) {
            view->SetMode(command);
            if (updateNow)
                view->UpdatePointer();
        }
}

void TankSet::RestartTimer() {
    timer.Start(kFrameTimerId, runningPeriodMs > 0 ? runningPeriodMs : framePeriodMs);
}

void TankSet::TeardownAll() {
    visibility.reset();
    timer.Stop();
    for (auto tank = tanks.rbegin(); tank != tanks.rend(); ++tank)
        if (CAquariumWnd* view = (*tank)->AquariumWnd())
            view->Teardown();
}

void TankSet::HideAll() {
    timer.Stop();
    for (const auto& tank : tanks)
        tank->hide();
}

// Timer 1 (every 20 ms unless --delay gives another period): one frame in
// every tank on screen, then the ambient sound follows the music switch.
void TankSet::OnTick(int id) {
    if (id != kFrameTimerId)
        return;
    const MessageBoxesDeferred noWaitingHere; // a box raised now must not stop the frames
    int drawn = 0;
    // One value of what the application shares, the same for every tank of this tick.
    const SharedInputs shared = GatherSharedInputs();
    if (rateShare > 0)
        for (const auto& tank : tanks)
            if (CAquariumWnd* view = tank->AquariumWnd()) {
                view->Scene().sharedInputs = &shared;
                drawn += view->Tick() ? 1 : 0;
                view->Scene().sharedInputs = nullptr; // frames between ticks gather their own
            }
    frameCount.Add(drawn);
    if (!saverRole)
        TickAmbientSound();
    PaceTimer(drawn > 0);
}

// The full pace (slowed by the rate share) while some tank draws, the rest
// pace while none does. The timer is started again only when the pace
// changes, and never after the teardown stopped it.
void TankSet::PaceTimer(bool drawing) {
    if (!timer.IsActive())
        return;
    const int period =
        drawing && rateShare > 0 ? SharedFramePeriodMs(framePeriodMs, rateShare) : kRestPeriodMs;
    if (period == runningPeriodMs)
        return;
    runningPeriodMs = period;
    timer.Start(kFrameTimerId, period);
}

void TankSet::SetTankCanBeSeen(CMainFrame* tank, bool canBeSeen) {
    CAquariumWnd* view = tank->AquariumWnd();
    if (view == nullptr || view->CanBeSeen() == canBeSeen)
        return;
    view->SetCanBeSeen(canBeSeen);
    if (canBeSeen)
        PaceTimer(true); // its next frame one period from now, not at the rest pace
}

void TankSet::SetRateShare(double share) {
    if (share == rateShare)
        return;
    rateShare = share;
    PaceTimer(share > 0);
}

// F1 in one tank: every overlay takes that tank's new state, and its time
// shown so far, so that all of them hide together.
void TankSet::ToggleOverlays(CAquariumWnd* source) {
    source->Scene().overlayVisible = !source->Scene().overlayVisible;
    for (const auto& tank : tanks)
        if (CAquariumWnd* view = tank->AquariumWnd(); view != nullptr && view != source)
            CopyOverlayState(source->Scene(), view->Scene());
}
