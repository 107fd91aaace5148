#include "app/CAquariumApp.h"

#include "app/CMainFrame.h"
#include "assets/AssetFile.h"
#include "platform/Leftovers.h"
#include "platform/NamedLock.h"
#include "platform/StoragePaths.h"
#include "platform/qt/MessageBoxDialog.h"
#include "platform/qt/UserPictureDecoder.h"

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
    // the storage directory (platform/Profile.h). Holding them, this copy
    // clears what killed runs left there.
    const std::string storage = FindStorageDirectory();
    if (!storage.empty()) {
        for (const char* prefix : {".VornaSet.ini.", ".VornaProfile.ini.", kAssetFolderPrefix})
            RemoveStaleLeftovers(storage, prefix);
    }

    qtApp = std::make_unique<QApplication>(argc, argv);
    QApplication::setApplicationName("VornaFishScr");
    InstallMessageBoxDialog();
    SetAssetFailureHandler(EndRunAfterAssetFailure);
    InstallUserPictureDecoder(); // the slideshow decodes pictures with Qt
    mainWnd = std::make_unique<CMainFrame>();
    mainWnd->ShowCoveringScreen();
    return true;
}
