#include "platform/qt/IdleSources.h"

#include <QGuiApplication>

std::unique_ptr<IdleSource> OpenIdleSource(std::string& whyNone) {
    if (auto source = OpenMutterIdleSource())
        return source;
    const QString platform = QGuiApplication::platformName();
    if (platform == "wayland") {
        if (auto source = OpenWaylandIdleSource())
            return source;
        whyNone = "no idle source answers: org.gnome.Mutter.IdleMonitor is not on the session bus and the "
                  "Wayland compositor offers neither ext_idle_notifier_v1 nor org_kde_kwin_idle";
        return nullptr;
    }
    if (platform == "xcb") {
        if (auto source = OpenX11IdleSource())
            return source;
        whyNone = "no idle source answers: org.gnome.Mutter.IdleMonitor is not on the session bus and the "
                  "X server has no MIT-SCREEN-SAVER extension";
        return nullptr;
    }
    whyNone = "no idle source answers: org.gnome.Mutter.IdleMonitor is not on the session bus, and the "
              "display platform '" +
              platform.toStdString() + "' is neither Wayland nor X11";
    return nullptr;
}
