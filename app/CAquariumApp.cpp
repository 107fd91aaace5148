#include "app/CAquariumApp.h"

#include "app/CommandLine.h"
#include "app/IdleWatcher.h"
#include "app/KeepAwake.h"
#include "app/SaverSettingsMain.h"
#include "app/ScreenSaver.h"
#include "app/SessionEnd.h"
#include "app/TankSet.h"
#include "app/TankStepBack.h"
#include "app/Translations.h"
#include "app/Wallpaper.h"
#include "assets/AssetFile.h"
#include "assets/PicturePrefetch.h"
#include "assets/UserPicture.h"
#include "platform/Leftovers.h"
#include "platform/MessageBox.h"
#include "platform/NamedLock.h"
#include "platform/StorageNotice.h"
#include "platform/StoragePaths.h"
#include "platform/UiText.h"
#include "platform/qt/DisplayChoice.h"
#include "platform/qt/MessageBoxDialog.h"
#include "platform/qt/UserPictureDecoder.h"
#include "settings/AquariumSettings.h"
#include "ui/AquariumCommands.h"
#include "ui/AquariumPopupMenu.h"
#include "ui/CAquariumSettingsDlg.h"
#include "ui/CCustomBackgroundDlg.h"
#include "ui/CCustomMusicDlg.h"
#include "ui/CFishSettingsDlg.h"
#include "ui/CHyperlinkText.h"
#include "ui/DialogOwner.h"
#include "ui/DialogPlacement.h"
#include "ui/MusicSession.h"
#include "ui/SlideshowSession.h"

#include <QElapsedTimer>
#include <QIcon>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstdlib>

CAquariumApp theApp;

namespace {

// An asset that cannot be extracted ends the run with a failure code. The
// event loop is asked to end once control is back in it, so nothing is torn
// down from inside the handler that met the failure.
void EndRunAfterAssetFailure(const std::string&) {
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] { QCoreApplication::exit(EXIT_FAILURE); }, Qt::QueuedConnection);
}

} // namespace

CAquariumApp::CAquariumApp() = default;
CAquariumApp::~CAquariumApp() = default;

// The program's icon at every size the icon theme also has. Its pictures
// are resources of a static library, which the linker would drop unless
// they are registered by name.
static QIcon ApplicationIcon() {
    Q_INIT_RESOURCE(vornarium_icon);
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QString(":/icons/vornarium-%1.png").arg(size), QSize(size, size));
    return icon;
}

int CAquariumApp::Run(int argumentCount, char** arguments) {
    argc = argumentCount;
    argv = arguments;
    LoadTranslationsFromEnvironment(); // before the first text: --help and the error lines are translated too
    const CommandLine line = ParseCommandLine(argc, argv, std::getenv("XSCREENSAVER_WINDOW"));
    SetAssetExtractionBase(GetStorageDirectory); // the screen-saver modes redirect it while they start
    switch (line.action) {
    case CommandLine::Action::ShowHelp:
        std::fputs(Usage().c_str(), stdout);
        return 0;
    case CommandLine::Action::ShowVersion:
        std::printf("vornarium %s\n", VORNARIUM_VERSION);
        return 0;
    case CommandLine::Action::Error:
        std::fprintf(stderr, "vornarium: %s %s\n", line.error.c_str(),
                     UiText("CommandLine", "(try --help)").c_str());
        return 2;
    case CommandLine::Action::RunScreenSaver:
        return RunScreenSaver(line.targetWindow, line.showFps, line.delayUs, line.seed);
    case CommandLine::Action::RunIdleWatcher:
        return RunIdleWatcher(argc, argv, line);
    case CommandLine::Action::RunSaverSettings:
        return RunSaverSettings(argc, argv);
    case CommandLine::Action::RunWallpaper:
        return RunWallpaper(line);
    case CommandLine::Action::RunWindowed:
        break;
    }
    ChooseWaylandWithoutX();
    if (X11DisplayMissing()) {
        std::fprintf(stderr, "vornarium: cannot open display %s\n", DisplayNameForMessages());
        return 1;
    }

    int exitCode = 0;
    if (InitInstance(line)) {
        SetSessionEndSaves(true); // a lost display from here on saves the dialogs and ends
        exitCode = qtApp->exec();
        SetSessionEndSaves(false);
    }
    // The program ends, by Escape, possibly while the music or the background
    // dialog is shown: what was changed in them is saved. The background
    // dialog's pictures go while the tanks' contexts still hold them; the
    // music stops with its dialog, leaving a read that hangs to its thread.
    SaveDialogs();
    // Nothing below may keep a new copy from starting: a thread stuck in a
    // mount that stopped answering can hold this process up.
    ReleaseNamedLocks();
    StopPicturePrefetch(); // normally long done: start-up took every picture
    StopKeepingAwake();
    backgroundDlg.reset();
    musicDlg.reset();
    slideshow.reset();
    music.reset();
    CHyperlinkText::SetOpenedHandler(nullptr);
    stepBack.reset();
    tanks.reset();
    UninstallMessageBoxDialog();
    qtApp.reset();
    return exitCode;
}

bool CAquariumApp::InitInstance(const CommandLine& line) {
    // Another copy holds the first name: end at once, before Qt even opens
    // the display.
    if (AcquireNamedLock("TarnelScr") == NamedLockResult::HeldElsewhere)
        std::exit(0);
    if (AcquireNamedLock("VornaFishScr") == NamedLockResult::HeldElsewhere)
        return false;
    CatchEndingSignals(); // SIGTERM, SIGHUP, SIGINT end the run as Escape does
    // Both names stay held until the process ends; the profile lives in
    // the storage directory (platform/Profile.h). Holding them, this copy
    // clears what killed runs left there.
    // Start-up's messages (a storage folder that cannot be made or
    // written, pictures that fail) come in one box, once the saved pictures
    // have been tried; where the settings cannot be written the aquarium
    // runs on with them read-only and says so once.
    BeginMessageBatch();
    EnableStorageNotice(true);
    const std::string storage = FindStorageDirectory();
    CheckStorageWritable(storage);
    if (!storage.empty()) {
        for (const char* prefix : {".VornaSet.ini.", ".VornaProfile.ini.", kAssetFolderPrefix})
            RemoveStaleLeftovers(storage, prefix);
        RemoveStaleSaverFolders(FindSaverScratchBase()); // savers killed during their start-up
        // The first pictures are read while Qt starts and the window and
        // its rendering context are made.
        StartPicturePrefetch(storage, FindCacheDirectory());
    }

    qtApp = std::make_unique<QApplication>(argc, argv);
    QApplication::setApplicationName("VornaFishScr");
    QApplication::setApplicationVersion(VORNARIUM_VERSION);
    QApplication::setDesktopFileName("vornarium");  // ties the window to vornarium.desktop
    QApplication::setWindowIcon(ApplicationIcon()); // becomes _NET_WM_ICON of every window
    WatchForSessionEnd([] { QCoreApplication::exit(0); }, [this] { SaveDialogs(); });
    InstallMessageBoxDialog();
    SetAssetFailureHandler(EndRunAfterAssetFailure);
    SetUserPictureDecoder(DecodeUserPicture); // the slideshow decodes pictures with Qt
    // A tank closes when its screen goes; only Escape (or closing a tank)
    // ends the program.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    tanks = std::make_unique<TankSet>();
    QObject::connect(tanks.get(), &TankSet::firstSceneStarted, [this] { StartSessions(); });
    QObject::connect(tanks.get(), &TankSet::menuRequested,
                     [this](QScreen* screen, QPoint position) { RunMenu(screen, position); });
    QObject::connect(tanks.get(), &TankSet::endRequested, [] { QCoreApplication::exit(0); });
    // Whole milliseconds: the frame timer's unit.
    tanks->SetFrameOptions(line.showFps, (line.delayUs + 500) / 1000);
    tanks->Start();
    EndStartupMessagesWhenDone();
    StartKeepingAwake(*tanks);
    stepBack = std::make_unique<TankStepBack>(*tanks);
    CHyperlinkText::SetOpenedHandler([this] { stepBack->StepBack(); });
    return true;
}

namespace {

// The screen, or the primary one when it went meanwhile.
QScreen* LiveScreen(const QPointer<QScreen>& screen) {
    return screen ? screen.data() : QGuiApplication::primaryScreen();
}

void CentreOn(QWidget& dialog, const QScreen* screen) {
    if (screen != nullptr)
        PlaceDialog(dialog, screen); // where the user left it on this screen, else centred
}

} // namespace

// The user's music and background pictures, kept for the run. The music
// session starts the saved playlist when the own music is on, and reports
// the switch every 200 ms. The slideshow loads the saved pictures: they are
// decoded on a worker thread, and their textures are made and released with
// a tank's context current; every tank's context shares them. The dialogs
// that show them are made when first shown.
void CAquariumApp::StartSessions() {
    music = std::make_unique<MusicSession>();
    music->Start();
    slideshow = std::make_unique<SlideshowSession>(PictureTextureFunctions{
        [this](const std::string& path) {
            return tanks && tanks->MakeSharedContextCurrent() ? LoadUserPictureTexture(path) : 0u;
        },
        [this](unsigned int texture) {
            if (tanks && tanks->MakeSharedContextCurrent())
                ReleaseUserPictureTexture(texture);
        },
        DecodeWithInstalledDecoder,
        [this](const DecodedPicture& picture) {
            return tanks && tanks->MakeSharedContextCurrent() ? CreateUserPictureTexture(picture) : 0u;
        }});
    slideshow->Start();
}

void CAquariumApp::SaveDialogs() {
    if (musicDlg && musicDlg->isVisible())
        musicDlg->SavePlaylist();
    if (slideshow)
        slideshow->Slideshow().SaveIfChanged();
}

// The batch of start-up messages ends once the background dialog has tried
// every saved picture (a stalled one is passed over within seconds), or
// after kStartupMessagesMs at the latest, or at the user's first command.
void CAquariumApp::EndStartupMessagesWhenDone() {
    constexpr qint64 kStartupMessagesMs = 15000;
    auto* poll = new QTimer(qtApp.get());
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    QObject::connect(poll, &QTimer::timeout, poll, [this, poll, started] {
        const bool picturesTried = backgroundDlg && !backgroundDlg->Slideshow().LoadUnderWay();
        if (!picturesTried && started->elapsed() < kStartupMessagesMs && MessageBatchOpen())
            return;
        poll->deleteLater();
        EndMessageBatch();
    });
    poll->start(100);
}

// The menu runs its own loop, in which the frame timer keeps drawing.
void CAquariumApp::RunMenu(QScreen* screen, QPoint globalPosition) {
    const int command = RunAquariumPopupMenu(globalPosition, tanks->TankOn(screen));
    tanks->RestartTimer(); // timer 1 is set again, as after every menu
    if (command != 0)
        QMetaObject::invokeMethod(
            qtApp.get(),
            [this, command, clicked = QPointer<QScreen>(screen)] { OnCommand(command, LiveScreen(clicked)); },
            Qt::QueuedConnection);
}

// The command becomes the mode; the dialogs run, or Exit ends the program.
void CAquariumApp::OnCommand(int id, QScreen* screen) {
    EndMessageBatch(); // the user is at work: what start-up had to say comes now
    tanks->SetMode(id, false);
    if (id == ModeAddDeleteFish)
        RunFishSettingsDialog(screen); // mode stays: the pointer shows until the next command
    if (id == ModeAquariumSettings)
        RunAquariumSettingsDialog(screen);
    if (id == ModeCustomMusic)
        ShowMusicDialog(screen);
    if (id == ModeCustomBackground)
        ShowBackgroundDialog(screen);
    if (id == ModeAquariumSettings || id == ModeCustomMusic || id == ModeCustomBackground)
        tanks->SetMode(ModeIdle, true);
    if (id == ModeExit) {
        // The tanks' own teardown, then the process ends at once with code
        // 0; no dialog or frame is closed first. Static destruction is
        // skipped: it would tear Qt down from inside one of its handlers.
        SaveDialogs();
        ReleaseNamedLocks();
        StopKeepingAwake();
        tanks->TeardownAll();
        std::fflush(nullptr);
        std::_Exit(0);
    }
}

// The fish dialog runs modally; the frame timer keeps the tanks drawing
// behind it, and its saves reach them through the settings block.
void CAquariumApp::RunFishSettingsDialog(QScreen* screen) {
    CFishSettingsDlg dialog;
    CentreOn(dialog, screen);
    SetDialogOwner(dialog, tanks->TankOn(screen)); // stays above the tank clicked
    dialog.exec();
}

// The aquarium dialog runs modally over the clicked tank's frame, which owns
// it; its live changes and saves reach every tank through the settings block.
void CAquariumApp::RunAquariumSettingsDialog(QScreen* screen) {
    CAquariumSettingsDlg dialog;
    CentreOn(dialog, screen);
    SetDialogOwner(dialog, tanks->TankOn(screen));
    dialog.exec();
}

void CAquariumApp::ShowMusicDialog(QScreen* screen) {
    if (!music)
        return;
    if (!musicDlg)
        musicDlg = std::make_unique<CCustomMusicDlg>(*music);
    SetDialogOwner(*musicDlg, tanks->TankOn(screen)); // above this tank, whatever is clicked later
    musicDlg->ShowCentred(screen);
}

void CAquariumApp::ShowBackgroundDialog(QScreen* screen) {
    if (!slideshow)
        return;
    if (!backgroundDlg)
        backgroundDlg = std::make_unique<CCustomBackgroundDlg>(*slideshow);
    SetDialogOwner(*backgroundDlg, tanks->TankOn(screen));
    backgroundDlg->ShowCentred(screen);
}
