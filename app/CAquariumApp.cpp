#include "app/CAquariumApp.h"

#include "app/CMainFrame.h"
#include "platform/NamedLock.h"
#include "platform/qt/MessageBoxDialog.h"
#include "platform/qt/UserPictureDecoder.h"

#include <cstdlib>

CAquariumApp theApp;

CAquariumApp::CAquariumApp() = default;
CAquariumApp::~CAquariumApp() = default;

int CAquariumApp::Run(int argumentCount, char** arguments) {
    argc = argumentCount;
    argv = arguments;
    const int exitCode = InitInstance() ? qtApp->exec() : 0;
    mainWnd.reset();
    UninstallMessageBoxDialog();
    qtApp.reset();
    return exitCode;
}

bool CAquariumApp::InitInstance() {
    // Another copy holds the first name: end at once, before Qt even opens
    // the display.
    if (AcquireNamedLock("TarnelScr") == NamedLockResult::HeldElsewhere)
        std::exit(0);
    if (AcquireNamedLock("VornaFishScr") == NamedLockResult::HeldElsewhere)
        return false;
    // Both names stay held until the process ends; the profile lives in
    // the storage directory (platform/Profile.h).

    qtApp = std::make_unique<QApplication>(argc, argv);
    QApplication::setApplicationName("VornaFishScr");
    InstallMessageBoxDialog();
    InstallUserPictureDecoder(); // the slideshow decodes pictures with Qt
    mainWnd = std::make_unique<CMainFrame>();
    mainWnd->ShowCoveringScreen();
    return true;
}
