/*
 * Asks the session bus and the Wayland compositor not to go idle for as long as a tank window is
 * on screen. Window events seen by an application-wide filter queue a single Update, which lists
 * the shown windows and compares them with what is held. The bus requests are shared by all tanks
 * and change only between none shown and some shown, whereas Wayland inhibitors are kept per
 * surface. Bus replies arrive later and are matched through pending, so a hold can end before its
 * answer is in. Nothing happens until Start, and Release undoes it.
 */
#include "platform/qt/ScreenKeepAwake.h"

#include "qwayland-idle-inhibit-unstable-v1.h"
#include "wayland-idle-inhibit-unstable-v1-client-protocol.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QEvent>
#include <QGuiApplication>
#include <QWaylandClientExtensionTemplate>
#include <QWindow>
#include <algorithm>
#include <qpa/qplatformnativeinterface.h>

// The compositor's idle-inhibit manager, bound when the compositor offers it.
class IdleInhibitManager : public QWaylandClientExtensionTemplate<IdleInhibitManager>,
                           public QtWayland::zwp_idle_inhibit_manager_v1 {
public:
    IdleInhibitManager() : QWaylandClientExtensionTemplate<IdleInhibitManager>(1) {}
    // destroy() sends a request on the bound object, so it may run only if the compositor's global
    // was really bound.
    ~IdleInhibitManager() override {
        if (isInitialized())
            destroy();
    }
};

namespace {

constexpr const char* kScreenSaverName = "org.freedesktop.ScreenSaver";
constexpr const char* kPortalName = "org.freedesktop.portal.Desktop";
constexpr const char* kApplication = "Vornarium";
constexpr const char* kReason = "Showing the aquarium";

bool Shown(const QWindow* window) {
    return window != nullptr && window->isVisible() && window->isExposed() &&
           !(window->windowStates() & Qt::WindowMinimized);
}

bool OnWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// The portal's name for the parent window: "x11:" and the window id in hex
// on X11; on Wayland it would need an exported handle, so none is given.
QString PortalWindow(const std::vector<QWindow*>& windows) {
    if (windows.empty() || QGuiApplication::platformName() != QLatin1String("xcb"))
        return {};
    // Base 16 without a prefix: window id 54525959 gives "x11:3400007".
    return QStringLiteral("x11:%1").arg(windows.front()->winId(), 0, 16);
}

} // namespace

ScreenKeepAwake::ScreenKeepAwake(WindowList windows, QDBusConnection bus)
    : tankWindows(std::move(windows)), connection(std::move(bus)) {}

ScreenKeepAwake::~ScreenKeepAwake() {
    Release();
}

void ScreenKeepAwake::Start() {
    if (following)
        return;
    following = true;
    // Tanks come and go with the screens: every window's showing, hiding
    // and exposure is heard here.
    QCoreApplication::instance()->installEventFilter(this);
    // The manager outlives Release and is reused by a later Start. Its binding may come after the
    // first update, so activeChanged asks for another look, as it does when the compositor
    // withdraws the global.
    if (OnWayland() && !inhibitManager) {
        inhibitManager = std::make_unique<IdleInhibitManager>();
        connect(inhibitManager.get(), &QWaylandClientExtension::activeChanged, this,
                &ScreenKeepAwake::ScheduleUpdate);
    }
    ScheduleUpdate();
}

void ScreenKeepAwake::Release() {
    if (following)
        QCoreApplication::instance()->removeEventFilter(this);
    // Cleared before anything is dropped: an update still in the queue then finds following false
    // and cannot take the inhibitors again.
    following = false;
    DropWayland();
    DropBus(true);
}

bool ScreenKeepAwake::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Expose:
    case QEvent::WindowStateChange:
    case QEvent::PlatformSurface:
        if (watched->isWindowType())
            ScheduleUpdate();
        break;
    default:
        break;
    }
    // The filter only listens; returning false lets each event go on to its window.
    return false;
}

// Many events arrive together (a tank shown is a show, an expose and a
// surface): one look after them.
void ScreenKeepAwake::ScheduleUpdate() {
    if (updatePending || !following)
        return;
    updatePending = true;
    // The filter runs before the window handles its event, so looking at once could see the old
    // state. The queued call runs after the handler has returned.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Reset before Update, so that an event raised during it can queue another look.
            updatePending = false;
            Update();
        },
        Qt::QueuedConnection);
}

void ScreenKeepAwake::Update() {
    if (!following)
        return;
    std::vector<QWindow*> shown;
    for (QWindow* window : tankWindows())
        if (Shown(window))
            shown.push_back(window);
    // Only the change between no tank and some tank matters to the bus. Going from three shown
    // tanks to two sends nothing here, while UpdateWayland still has one surface to let go.
    if (!shown.empty() && !busHeld)
        HoldBus();
    else if (shown.empty() && busHeld)
        DropBus(false);
    UpdateWayland(shown);
}

void ScreenKeepAwake::HoldBus() {
    // Notes the wish, even if nothing can be sent. A reply that arrives later checks it to decide
    // whether what it brought is kept.
    busHeld = true;
    if (!connection.isConnected())
        return;
    QDBusConnectionInterface* bus = connection.interface();
    // A request still on its way counts as held: its answer is kept.
    if (cookie == 0 && !Pending(ReplyKind::Cookie) && bus->isServiceRegistered(kScreenSaverName).value()) {
        QDBusMessage call = QDBusMessage::createMethodCall(kScreenSaverName, "/org/freedesktop/ScreenSaver",
                                                           "org.freedesktop.ScreenSaver", "Inhibit");
        call << QString::fromLatin1(kApplication) << QString::fromLatin1(kReason);
        Send(call, ReplyKind::Cookie);
    }
    // The portal also counts when the bus can merely start it, since the method call then launches
    // it. The screen saver name above must already have an owner.
    const bool portal = bus->isServiceRegistered(kPortalName).value() ||
                        bus->activatableServiceNames().value().contains(kPortalName);
    if (portalRequest.isEmpty() && !Pending(ReplyKind::PortalRequest) && portal) {
        QDBusMessage call = QDBusMessage::createMethodCall(kPortalName, "/org/freedesktop/portal/desktop",
                                                           "org.freedesktop.portal.Inhibit", "Inhibit");
        QVariantMap options;
        options.insert("reason", QString::fromLatin1(kReason));
        // The argument types form the D-Bus signature: string, unsigned int, then a map of
        // variants. Changing the constant's type from uint would make the call mismatch.
        call << PortalWindow(tankWindows()) << kPortalInhibitIdle << options;
        Send(call, ReplyKind::PortalRequest);
    }
}

bool ScreenKeepAwake::Pending(ReplyKind kind) const {
    return std::any_of(pending.begin(), pending.end(),
                       [kind](const auto& entry) { return entry.second == kind; });
}

void ScreenKeepAwake::Send(const QDBusMessage& call, ReplyKind kind) {
    auto* watcher = new QDBusPendingCallWatcher(connection.asyncCall(call, kRequestTimeoutMs), this);
    pending.emplace_back(watcher, kind);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* reply) {
        TakeReply(reply);
        // The request could not be given back earlier because its cookie or path was unknown; now
        // it can. If a tank has reappeared meanwhile, busHeld is true again and the answer serves
        // the new hold.
        if (!busHeld) // every tank went while the request was on its way
            DropBus(false);
    });
}

// What a request handed out, noted once, whichever comes first: its
// finished signal or Release waiting for it.
void ScreenKeepAwake::TakeReply(QDBusPendingCallWatcher* watcher) {
    const auto found = std::find_if(pending.begin(), pending.end(),
                                    [watcher](const auto& entry) { return entry.first == watcher; });
    // Already taken by the waiting loop in DropBus; the finished signal that follows has nothing
    // left to do.
    if (found == pending.end())
        return;
    const ReplyKind kind = found->second;
    pending.erase(found);
    watcher->deleteLater();
    // A refused or timed-out request leaves cookie at 0 or portalRequest empty, which means
    // nothing to give back.
    if (watcher->isError())
        return;
    if (kind == ReplyKind::Cookie)
        cookie = QDBusPendingReply<uint>(*watcher).value();
    else
        portalRequest = QDBusPendingReply<QDBusObjectPath>(*watcher).value().path();
}

void ScreenKeepAwake::DropBus(bool wait) {
    busHeld = false;
    if (!connection.isConnected())
        return;
    if (wait) {
        // Requests still on their way are awaited, so that what they hand
        // out can be given back before the program ends.
        while (!pending.empty()) {
            // TakeReply removes the front entry, so the loop ends. Each wait is bounded by the
            // kRequestTimeoutMs the request was sent with.
            QDBusPendingCallWatcher* watcher = pending.front().first;
            watcher->waitForFinished();
            TakeReply(watcher);
        }
    }
    std::vector<QDBusMessage> calls;
    if (cookie != 0) {
        QDBusMessage call = QDBusMessage::createMethodCall(kScreenSaverName, "/org/freedesktop/ScreenSaver",
                                                           "org.freedesktop.ScreenSaver", "UnInhibit");
        call << cookie;
        calls.push_back(call);
        // Forgotten as soon as the release is prepared, so a second DropBus cannot give the same
        // cookie back twice.
        cookie = 0;
    }
    if (!portalRequest.isEmpty()) {
        calls.push_back(QDBusMessage::createMethodCall(kPortalName, portalRequest,
                                                       "org.freedesktop.portal.Request", "Close"));
        portalRequest.clear();
    }
    for (const QDBusMessage& call : calls) {
        // Blocking makes sure the release was delivered before the program may exit. With both
        // held, that is at most two waits of kReleaseTimeoutMs, 2 seconds together.
        if (wait)
            connection.call(call, QDBus::Block, kReleaseTimeoutMs);
        else
            connection.asyncCall(call);
    }
}

void ScreenKeepAwake::UpdateWayland(const std::vector<QWindow*>& shown) {
    if (!inhibitManager || !inhibitManager->isActive()) {
        DropWayland();
        return;
    }
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    // Entries still valid move from surfaceInhibitors to kept, and what stays behind is stale.
    // With A and B held and B and C shown, B moves over, C gets a new inhibitor, and A is
    // destroyed by DropWayland.
    std::map<QWindow*, SurfaceInhibitor> kept;
    for (QWindow* window : shown) {
        auto* surface = static_cast<::wl_surface*>(native->nativeResourceForWindow("surface", window));
        // No surface yet, so nothing to inhibit; the window's later surface or expose event brings
        // another update.
        if (surface == nullptr)
            continue;
        const auto found = surfaceInhibitors.find(window);
        // A window hidden and shown again may have a new wl_surface, and an inhibitor belongs to
        // the surface it was created for, so the window alone is not enough to match.
        if (found != surfaceInhibitors.end() && found->second.surface == surface) {
            kept.insert(*found);
            surfaceInhibitors.erase(found);
            continue;
        }
        kept[window] = SurfaceInhibitor{surface, inhibitManager->create_inhibitor(surface)};
    }
    DropWayland(); // those of windows no longer shown, or of surfaces made anew
    surfaceInhibitors = std::move(kept);
}

void ScreenKeepAwake::DropWayland() {
    // The window pointer serves only as a key and is not followed here, as the window may already
    // be gone.
    for (const auto& [window, held] : surfaceInhibitors)
        if (held.inhibitor != nullptr)
            zwp_idle_inhibitor_v1_destroy(held.inhibitor);
    surfaceInhibitors.clear();
}
