#include "app/SaverSettingsMain.h"

#include "app/SaverPreview.h"
#include "app/ScreenSaver.h"
#include "platform/qt/DisplayChoice.h"
#include "platform/qt/IdleSourceProbe.h"
#include "platform/qt/MessageBoxDialog.h"
#include "ui/CSaverSettingsDlg.h"

#include <QApplication>
#include <QIcon>
#include <cstdio>

int RunSaverSettings(int argc, char** argv) {
    ChooseWaylandWithoutX();
    // On X, a display that does not answer is one line and exit code 1, as
    // for the aquarium, rather than Qt's abort.
    if (X11DisplayMissing()) {
        std::fprintf(stderr, "vornarium: cannot open display %s\n", DisplayNameForMessages());
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName("VornaFishScr");
    QApplication::setDesktopFileName("vornarium-saver-settings"); // ties the window to its menu entry
    QApplication::setWindowIcon(QIcon::fromTheme("vornarium"));
    InstallMessageBoxDialog();
    int exitCode = 0;
    {
        CSaverSettingsDlg dialog(DescribeIdleSource(), StartSaverPreview);
        dialog.show();
        QObject::connect(&dialog, &QDialog::finished, &app, [] { QCoreApplication::quit(); });
        exitCode = app.exec();
    }
    UninstallMessageBoxDialog();
    return exitCode;
}
