#include "app/CAquariumApp.h"

#include "app/CMainFrame.h"
#include "app/CommandLine.h"
#include "app/ScreenSaver.h"
#include "assets/AssetFile.h"
#include "assets/PicturePrefetch.h"
#include "platform/Leftovers.h"
#include "platform/NamedLock.h"
#include "platform/StoragePaths.h"
#include "platform/qt/MessageBoxDialog.h"
#include "platform/qt/UserPictureDecoder.h"

#include <QIcon>
#include <X11/Xlib.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>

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

namespace {

// True when Qt is going to talk to an X server and none answers at $DISPLAY:
// the program then says so in one line instead of letting Qt abort.
bool XDisplayMissing() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform != nullptr && *platform != '\0' && std::strncmp(platform, "xcb", 3) != 0)
        return false;
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return true;
    XCloseDisplay(display);
    return false;
}

} // namespace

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
    const CommandLine line = ParseCommandLine(argc, argv, std::getenv("XSCREENSAVER_WINDOW"));
    switch (line.action) {
    case CommandLine::Action::ShowHelp:
        std::fputs(Usage().c_str(), stdout);
        return 0;
    case CommandLine::Action::ShowVersion:
        std::printf("vornarium %s\n", VORNARIUM_VERSION);
        return 0;
    case CommandLine::Action::Error:
        std::fprintf(stderr, "vornarium: %s (try --help)\n", line.error.c_str());
        return 2;
    case CommandLine::Action::RunScreenSaver:
        return RunScreenSaver(line.targetWindow, line.showFps, line.delayUs);
    case CommandLine::Action::RunWindowed:
        break;
    }
    // A Wayland session without an X server: Qt draws on Wayland (its own
    // choice would be X unless the session type says otherwise).
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((platform == nullptr || *platform == '\0') && (x11 == nullptr || *x11 == '\0') &&
        wayland != nullptr && *wayland != '\0')
        setenv("QT_QPA_PLATFORM", "wayland", 1);
    if (XDisplayMissing()) {
        std::fprintf(stderr, "vornarium: cannot open display %s\n", DisplayNameForMessages());
        return 1;
    }

    const int exitCode = InitInstance(line) ? qtApp->exec() : 0;
    StopPicturePrefetch(); // normally long done: start-up took every picture
    mainWnd.reset();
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
    // Both names stay held until the process ends; the profile lives in
    // the storage directory (platform/Profile.h). Holding them, this copy
    // clears what killed runs left there.
    const std::string storage = FindStorageDirectory();
    if (!storage.empty()) {
        for (const char* prefix : {".VornaSet.ini.", ".VornaProfile.ini.", kAssetFolderPrefix})
            RemoveStaleLeftovers(storage, prefix);
        RemoveStaleSaverFolders(FindLockDirectory()); // savers killed during their start-up
        // The first pictures are read while Qt starts and the window and
        // its rendering context are made.
        StartPicturePrefetch(storage, FindCacheDirectory());
    }

    qtApp = std::make_unique<QApplication>(argc, argv);
    QApplication::setApplicationName("VornaFishScr");
    QApplication::setApplicationVersion(VORNARIUM_VERSION);
    QApplication::setDesktopFileName("vornarium");  // ties the window to vornarium.desktop
    QApplication::setWindowIcon(ApplicationIcon()); // becomes _NET_WM_ICON of every window
    InstallMessageBoxDialog();
    SetAssetFailureHandler(EndRunAfterAssetFailure);
    InstallUserPictureDecoder(); // the slideshow decodes pictures with Qt
    mainWnd = std::make_unique<CMainFrame>();
    if (CAquariumWnd* view = mainWnd->AquariumWnd()) // whole milliseconds: the frame timer's unit
        view->SetFrameOptions(line.showFps, (line.delayUs + 500) / 1000);
    mainWnd->ShowCoveringScreen();
    return true;
}
