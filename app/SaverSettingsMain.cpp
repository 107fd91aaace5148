#include "app/SaverSettingsMain.h"

#include "app/SaverPreview.h"
#include "platform/qt/IdleSourceProbe.h"
#include "platform/qt/MessageBoxDialog.h"
#include "ui/CSaverSettingsDlg.h"

#include <QApplication>
#include <QIcon>
#include <cstdlib>

int RunSaverSettings(int argc, char** argv) {
    // A Wayland session without an X server: the window goes to Wayland.
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((platform == nullptr || *platform == '\0') && (x11 == nullptr || *x11 == '\0') &&
        wayland != nullptr && *wayland != '\0')
        setenv("QT_QPA_PLATFORM", "wayland", 1);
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
