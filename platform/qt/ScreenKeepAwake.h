// Keeps the session from blanking the screen or starting a screen saver
// while the aquarium is watched. While at least one tank window is shown
// (visible, not minimised, exposed) it holds:
// - an org.freedesktop.ScreenSaver inhibitor, where someone owns that name
//   on the session bus (desktops' own screen savers, or the watcher of
//   `vornarium --saver` on plain X11);
// - an org.freedesktop.portal.Inhibit request with the idle flag, where the
//   desktop portal exists (sandboxed and Wayland desktops route it to the
//   session manager);
// - on Wayland, a zwp_idle_inhibitor_v1 on the surface of every shown tank,
//   which the compositor honours while that surface is visible.
// Everything is released when no tank is shown any more and at Release.
// Requests are sent without waiting; only Release waits (briefly) for the
// bus, so that a program about to end has really given its inhibitors back.
#pragma once

#include "platform/qt/SessionBus.h"

#include <QDBusConnection>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QDBusMessage;
class QDBusPendingCallWatcher;
class QWindow;
class IdleInhibitManager;
struct zwp_idle_inhibitor_v1;

class ScreenKeepAwake : public QObject {
    Q_OBJECT
public:
    static constexpr uint kPortalInhibitIdle = 8;
    // The longest a request may go unanswered, and the longest Release
    // waits for each release it sends.
    static constexpr int kRequestTimeoutMs = 2000;
    static constexpr int kReleaseTimeoutMs = 1000;

    using WindowList = std::function<std::vector<QWindow*>()>;

    explicit ScreenKeepAwake(WindowList tankWindows, QDBusConnection connection = SessionBusIfRunning());
    ~ScreenKeepAwake() override; // Release()

    // Follows the tank windows from now on.
    void Start();
    // Gives everything back, waiting for the bus; Start again to follow anew.
    void Release();

    // What is held now, for tests and the report of a run.
    bool HoldsScreenSaverCookie() const { return cookie != 0; }
    bool HoldsPortalRequest() const { return !portalRequest.isEmpty(); }
    int WaylandInhibitors() const { return static_cast<int>(surfaceInhibitors.size()); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ScheduleUpdate();
    void Update();
    void HoldBus();
    void DropBus(bool wait);
    enum class ReplyKind { Cookie, PortalRequest };
    void Send(const QDBusMessage& call, ReplyKind kind);
    void TakeReply(QDBusPendingCallWatcher* watcher);
    bool Pending(ReplyKind kind) const;
    void UpdateWayland(const std::vector<QWindow*>& shown);
    void DropWayland();

    WindowList tankWindows;
    QDBusConnection connection;
    bool following = false;
    bool updatePending = false;
    bool busHeld = false; // whether the bus inhibitors are wanted
    std::vector<std::pair<QDBusPendingCallWatcher*, ReplyKind>> pending; // replies still to come
    uint cookie = 0;       // org.freedesktop.ScreenSaver's cookie, 0: none
    QString portalRequest; // the portal's request object, "": none
    std::unique_ptr<IdleInhibitManager> inhibitManager;
    struct SurfaceInhibitor {
        void* surface; // the wl_surface it was made for
        zwp_idle_inhibitor_v1* inhibitor;
    };
    std::map<QWindow*, SurfaceInhibitor> surfaceInhibitors;
};
