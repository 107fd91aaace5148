#include "app/SaverSettingsMain.h"

#include "app/SaverPreview.h"
#include "app/ScreenSaver.h"
#include "platform/qt/IdleSourceProbe.h"
#include "platform/qt/MessageBoxDialog.h"
#include "ui/CSaverSettingsDlg.h"

#include <QApplication>
#include <QIcon>
#include <X11/Xlib.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int RunSaverSettings(int argc, char** argv) {
    // A Wayland session without an X server: the window goes to Wayland.
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((platform == nullptr || *platform == '\0') && (x11 == nullptr || *x11 == '\0') &&
        wayland != nullptr && *wayland != '\0')
        setenv("QT_QPA_PLATFORM", "wayland", 1);
    // On X, a display that does not answer is one line and exit code 1, as
    // for the aquarium, rather than Qt's abort.
    platform = std::getenv("QT_QPA_PLATFORM");
    if (platform == nullptr || *platform == '\0' || std::strncmp(platform, "xcb", 3) == 0) {
        Display* display = XOpenDisplay(nullptr);
        if (display == nullptr) {
            std::fprintf(stderr, "vornarium: cannot open display %s\n", DisplayNameForMessages());
            return 1;
        }
        XCloseDisplay(display);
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
