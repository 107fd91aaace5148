// The Wayland compositor's idle notification: ext_idle_notifier_v1 (KDE
// Plasma 5.27, sway 1.8 on, Hyprland) or the older org_kde_kwin_idle
// (sway 1.7, KWin), whichever the probe found. Both are bound through Qt's Wayland client extensions on
// Qt's own connection; one notification object per watch, made for the seat
// Qt uses, idle and resumed arriving as its events. The compositor applies
// its idle inhibitors to them. A compositor that goes away ends Qt's
// connection, which ends the program (see the watcher).
#include "platform/qt/IdleSources.h"

#include "qwayland-ext-idle-notify-v1.h"
#include "qwayland-idle.h"

#include <QGuiApplication>
#include <QWaylandClientExtensionTemplate>
#include <memory>
#include <qpa/qplatformnativeinterface.h>

namespace {

wl_seat* QtSeat() {
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    return native != nullptr ? static_cast<wl_seat*>(native->nativeResourceForIntegration("wl_seat"))
                             : nullptr;
}

// Forwards a notification's two events to the source that made it.
struct Reports {
    std::function<void()> idle, active;
};

class ExtNotification final : public QtWayland::ext_idle_notification_v1 {
public:
    ExtNotification(::ext_idle_notification_v1* object, Reports reports) : reports(std::move(reports)) {
        init(object);
    }
    ~ExtNotification() override { destroy(); }

protected:
    void ext_idle_notification_v1_idled() override { reports.idle(); }
    void ext_idle_notification_v1_resumed() override { reports.active(); }

private:
    Reports reports;
};

class ExtNotifier final : public QWaylandClientExtensionTemplate<ExtNotifier>,
                          public QtWayland::ext_idle_notifier_v1 {
public:
    ExtNotifier() : QWaylandClientExtensionTemplate<ExtNotifier>(1) { initialize(); }
    ~ExtNotifier() override {
        if (isActive())
            destroy();
    }
};

class KdeTimeout final : public QtWayland::org_kde_kwin_idle_timeout {
public:
    KdeTimeout(::org_kde_kwin_idle_timeout* object, Reports reports) : reports(std::move(reports)) {
        init(object);
    }
    ~KdeTimeout() override { release(); }

protected:
    void org_kde_kwin_idle_timeout_idle() override { reports.idle(); }
    void org_kde_kwin_idle_timeout_resumed() override { reports.active(); }

private:
    Reports reports;
};

class KdeIdle final : public QWaylandClientExtensionTemplate<KdeIdle>, public QtWayland::org_kde_kwin_idle {
public:
    KdeIdle() : QWaylandClientExtensionTemplate<KdeIdle>(1) { initialize(); }
    // org_kde_kwin_idle has no destructor request: the proxy goes with Qt's
    // connection.
};

template <typename Manager, typename Notification> class WaylandIdleSource final : public IdleSource {
public:
    WaylandIdleSource(std::unique_ptr<Manager> manager, wl_seat* seat, const char* name)
        : manager(std::move(manager)), seat(seat), name(name) {}

    std::string Name() const override { return name; }

    void Watch(std::chrono::milliseconds timeout) override {
        notification.reset();
        const auto ms = static_cast<uint32_t>(timeout.count());
        Reports reports{[this] { ReportIdle(); }, [this] { ReportActive(); }};
        if constexpr (std::is_same_v<Manager, ExtNotifier>)
            notification = std::make_unique<Notification>(manager->get_idle_notification(ms, seat), reports);
        else
            notification = std::make_unique<Notification>(manager->get_idle_timeout(seat, ms), reports);
    }

private:
    std::unique_ptr<Manager> manager;
    std::unique_ptr<Notification> notification; // after the manager: it goes first
    wl_seat* seat;
    const char* name;
};

} // namespace

std::unique_ptr<IdleSource> OpenWaylandIdleSource(IdleSourceKind kind) {
    wl_seat* seat = QtSeat();
    if (seat == nullptr)
        return nullptr;
    if (kind == IdleSourceKind::ExtIdleNotify) {
        if (auto ext = std::make_unique<ExtNotifier>(); ext->isActive())
            return std::make_unique<WaylandIdleSource<ExtNotifier, ExtNotification>>(
                std::move(ext), seat, "Wayland ext_idle_notifier_v1");
    } else if (kind == IdleSourceKind::KdeIdle) {
        if (auto kde = std::make_unique<KdeIdle>(); kde->isActive())
            return std::make_unique<WaylandIdleSource<KdeIdle, KdeTimeout>>(std::move(kde), seat,
                                                                            "Wayland org_kde_kwin_idle");
    }
    return nullptr;
}
