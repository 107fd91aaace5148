#include "app/IdleWatcher.h"

#include "app/CommandLine.h"
#include "app/SaverScratchFolder.h"
#include "app/ScreenSaver.h"
#include "app/SessionEnd.h"
#include "app/TankSeed.h"
#include "app/TankSet.h"
#include "platform/NamedLock.h"
#include "platform/ReadOnlyRun.h"
#include "platform/StoragePaths.h"
#include "platform/qt/DisplayChoice.h"
#include "platform/qt/IdleSources.h"
#include "platform/qt/MessageBoxDialog.h"
#include "platform/qt/SessionInhibitors.h"
#include "settings/AquariumSettings.h"
#include "settings/SaverIdleTime.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <cstdio>
#include <malloc.h>

namespace {

// The idle source may report input before the tank gets the event (D-Bus
// and Wayland are separate connections): its report is weighed this long
// after it came, against the nudges the tanks saw.
constexpr int kActiveCheckDelayMs = 150;

bool IsInput(QEvent::Type type) {
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::ContextMenu:
    case QEvent::ShortcutOverride:
        return true;
    default:
        return false;
    }
}

} // namespace

IdleWatcher::IdleWatcher(std::unique_ptr<IdleSource> idleSource, IdleInhibitors& inhibitorsToAsk,
                         IdleTime time)
    : source(std::move(idleSource)), inhibitors(inhibitorsToAsk), idleTime(std::move(time)) {
    connect(&settingCheck, &QTimer::timeout, this, &IdleWatcher::FollowSetting);
    connect(&inhibitCheck, &QTimer::timeout, this, [this] {
        if (!inhibitors.Inhibited())
            ShowTanks();
    });
    activityHold.setSingleShot(true);
    connect(&activityHold, &QTimer::timeout, this, &IdleWatcher::OnIdle);
    activeCheck.setSingleShot(true);
    connect(&activeCheck, &QTimer::timeout, this, [this] {
        if (state != State::Shown)
            return;
        if (pointer.ExplainsReport(activeReportedAt, std::chrono::steady_clock::now()))
            source->Watch(watched); // report the next input
        else
            HideTanks();
    });
    qApp->installEventFilter(this);
}

IdleWatcher::~IdleWatcher() {
    qApp->removeEventFilter(this);
    tanks.reset();
    hidden.reset();
}

void IdleWatcher::SetFrameOptions(bool show, int periodMs) {
    showFps = show;
    framePeriodMs = periodMs;
}

void IdleWatcher::Start(std::function<void(const std::string&)> lost) {
    source->SetEvents({[this] { OnIdle(); }, [this] { OnActive(); }, std::move(lost)});
    WatchAgain();
}

// Waiting: the source watches for the idle time, which is read again every
// second in case the user changed it.
void IdleWatcher::WatchAgain() {
    state = State::Waiting;
    inhibitCheck.stop();
    activityHold.stop();
    watched = idleTime();
    source->Watch(watched);
    settingCheck.start(1000);
}

void IdleWatcher::FollowSetting() {
    if (state != State::Waiting)
        return;
    if (const auto now = idleTime(); now != watched) {
        watched = now;
        source->Watch(watched);
    }
}

void IdleWatcher::OnIdle() {
    if (state != State::Waiting)
        return;
    // The session's idle time does not know of activity a program reported:
    // the rest of the watched time is waited out here.
    if (activityReported) {
        const auto since = std::chrono::steady_clock::now() - lastActivity;
        if (since < watched) {
            activityHold.start(std::chrono::duration_cast<std::chrono::milliseconds>(watched - since) +
                               std::chrono::milliseconds(1));
            return;
        }
        activityReported = false;
    }
    settingCheck.stop();
    if (inhibitors.Inhibited()) {
        // Asked again every second: the tanks come as soon as the last
        // inhibitor lets go, if the session is still idle then.
        state = State::Inhibited;
        inhibitCheck.start(1000);
        return;
    }
    ShowTanks();
}

void IdleWatcher::OnUserActivity() {
    lastActivity = std::chrono::steady_clock::now();
    activityReported = true;
    if (state == State::Shown)
        HideTanks();
    else if (state == State::Inhibited)
        WatchAgain();
}

void IdleWatcher::OnActive() {
    if (activityHold.isActive()) { // the user came back while the rest was waited out
        activityHold.stop();
        WatchAgain();
        return;
    }
    if (state == State::Shown) {
        if (!activeCheck.isActive())
            activeReportedAt = std::chrono::steady_clock::now();
        activeCheck.start(kActiveCheckDelayMs);
    } else if (state == State::Inhibited)
        WatchAgain();
}

void IdleWatcher::ShowTanks() {
    inhibitCheck.stop();
    state = State::Shown;
    ++timesShown;
    pointer.Reset();
    tanks = std::make_unique<TankSet>();
    tanks->SetScreenSaverRole(true);
    tanks->SetDrawingMode(DrawingMode::ScreenSaver); // half the pace on battery
    tanks->SetSeeds(seed, StartEntropy());           // every showing other fish, unless --seed
    tanks->SetFrameOptions(showFps, framePeriodMs);
    // A tank closed by the window manager hides them all, like input.
    connect(tanks.get(), &TankSet::endRequested, this, [this] {
        if (state == State::Shown)
            HideTanks();
    });
    tanks->Start();
    emit tanksShown();
}

void IdleWatcher::HideTanks() {
    activeCheck.stop();
    if (tanks) {
        tanks->HideAll();
        hidden = std::move(tanks);
        QTimer::singleShot(0, this, [this] {
            hidden.reset();
            // The tanks' pictures and buffers go back to the system: the
            // watcher waits small, not at the size of the tanks it showed.
            malloc_trim(0);
        });
    }
    WatchAgain();
    emit tanksHidden();
}

// While the tanks are shown every input event ends them, and none reaches
// them: no menu, no F1, no Escape handling of their own.
bool IdleWatcher::eventFilter(QObject* watched, QEvent* event) {
    // Where the pointer entered the first tank is where it stood: motion is
    // measured from there (Wayland sends no motion before the user moves).
    if (state == State::Shown && event->type() == QEvent::Enter)
        pointer.Entered(static_cast<QEnterEvent*>(event)->globalPosition(), std::chrono::steady_clock::now());
    if (state != State::Shown || !IsInput(event->type()))
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::TabletMove: {
        const QPointF at = static_cast<QSinglePointEvent*>(event)->globalPosition();
        if (pointer.Moved(at, std::chrono::steady_clock::now()) == PointerSlack::Motion::Away)
            HideTanks();
        break;
    }
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
        HideTanks();
        break;
    default:
        break;
    }
    return true;
}

namespace {

// The built-in assets of every show are extracted into a folder of this
// watcher's own in the lock directory (app/SaverScratchFolder.h), held for
// the whole run, so that it never meets a running aquarium's files; a later
// run sweeps it when this one was killed.
struct ScratchFolder {
    ScratchFolder() { MakeSaverScratchFolder(FindLockDirectory()); }
    ~ScratchFolder() { DropSaverScratchFolder(); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
};

// The preview's source (the settings window's Preview button): the session
// counts as idle at once, the tanks show until the next input, and when the
// watcher would wait again the run ends.
class PreviewIdleSource final : public IdleSource {
public:
    std::string Name() const override { return "preview"; }
    void Watch(std::chrono::milliseconds) override {
        if (watchedOnce++ == 0)
            QTimer::singleShot(0, [this] { ReportIdle(); });
        else
            QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    }

private:
    int watchedOnce = 0;
};

} // namespace

int RunIdleWatcher(int argc, char** argv, const CommandLine& line) {
    ChooseWaylandWithoutX();
    if (X11DisplayMissing()) {
        std::fprintf(stderr, "vornarium: cannot open display %s\n", DisplayNameForMessages());
        return 1;
    }
    // One watcher per session: a second one leaves at once. A preview runs
    // beside the watcher, for as long as the tanks are shown.
    if (!line.saverPreview && AcquireNamedLock("VornaSaver") == NamedLockResult::HeldElsewhere)
        return 0;

    CatchEndingSignals(); // SIGTERM, SIGINT and SIGHUP end the run with exit code 0
    QApplication app(argc, argv);
    QApplication::setApplicationName("VornaFishScr");
    QApplication::setApplicationVersion(VORNARIUM_VERSION);
    QApplication::setDesktopFileName("vornarium");
    QGuiApplication::setQuitOnLastWindowClosed(false); // the tanks come and go
    // Nothing to save: a lost display ends the run with one line and exit code 1.
    WatchForSessionEnd([] { QCoreApplication::exit(0); }, nullptr, DisplayLoss::SayAndFail);
    InstallMessageBoxDialog();

    std::string whyNone;
    std::unique_ptr<IdleSource> source =
        line.saverPreview ? std::make_unique<PreviewIdleSource>() : OpenIdleSource(whyNone);
    if (!source) {
        std::fprintf(stderr, "vornarium: %s\n", whyNone.c_str());
        UninstallMessageBoxDialog();
        return 2;
    }
    const ScratchFolder scratch;
    // From here on the user's settings are read, never written. The lock and
    // the scratch folder above are this run's own files, made before.
    readOnlyRun = true;
    // What asks the screen to stay on holds the tanks back; where nobody
    // offers the session's screen-saver service the watcher serves it. A
    // preview is asked for by the user: nothing holds it back.
    SessionInhibitors sessionInhibitors;
    NoIdleInhibitors noInhibitors;
    if (!line.saverPreview)
        sessionInhibitors.Start();
    IdleInhibitors& inhibitors =
        line.saverPreview ? static_cast<IdleInhibitors&>(noInhibitors) : sessionInhibitors;
    const int fixedSeconds = line.saverAfterS;
    auto watcher = std::make_unique<IdleWatcher>(std::move(source), inhibitors, [fixedSeconds] {
        return fixedSeconds > 0 ? std::chrono::milliseconds(std::chrono::seconds(fixedSeconds))
                                : std::chrono::milliseconds(SavedSaverIdleTime());
    });
    watcher->SetFrameOptions(line.showFps, std::max((line.delayUs + 500) / 1000, 1));
    watcher->SetSeed(line.seed);
    if (ScreenSaverService* service = sessionInhibitors.Service()) {
        IdleWatcher* shown = watcher.get();
        QObject::connect(service, &ScreenSaverService::userActivity, shown, &IdleWatcher::OnUserActivity);
        QObject::connect(shown, &IdleWatcher::tanksShown, service, [service] { service->SetActive(true); });
        QObject::connect(shown, &IdleWatcher::tanksHidden, service, [service] { service->SetActive(false); });
    }
    watcher->Start([](const std::string& message) {
        std::fprintf(stderr, "%s\n", message.c_str());
        QCoreApplication::exit(1);
    });
    const int code = app.exec();
    watcher.reset();
    UninstallMessageBoxDialog();
    return code;
}
