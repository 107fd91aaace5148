/*
 * Hands out numbered cookies over D-Bus and keeps them in one map, each with the bus name that
 * took it. Bus callers reach the object once Start has succeeded. Inhibit and UnInhibit answer
 * calls, and ReleaseOwner runs when the watcher reports a name gone; between these calls a name is
 * watched just as long as the map has a cookie of it. Each of the three notes Inhibited() before
 * changing the map and passes it to Changed, which signals a difference.
 */
#include "platform/qt/ScreenSaverService.h"

#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusServiceWatcher>

namespace {

constexpr const char* kPaths[] = {"/org/freedesktop/ScreenSaver", "/ScreenSaver"};

} // namespace

ScreenSaverService::ScreenSaverService(QDBusConnection bus, QObject* parent)
    : QObject(parent), connection(std::move(bus)) {
    ownerWatcher = new QDBusServiceWatcher(this);
    ownerWatcher->setConnection(connection);
    ownerWatcher->setWatchMode(QDBusServiceWatcher::WatchForUnregistration);
    connect(ownerWatcher, &QDBusServiceWatcher::serviceUnregistered, this, &ScreenSaverService::ReleaseOwner);
}

ScreenSaverService::~ScreenSaverService() {
    // A failed Start has already withdrawn its paths, and the name may then be another program's.
    if (!serving)
        return;
    for (const char* path : kPaths)
        connection.unregisterObject(path);
    connection.unregisterService(kServiceName);
}

bool ScreenSaverService::Start() {
    if (serving)
        return true;
    QDBusConnectionInterface* bus = connection.isConnected() ? connection.interface() : nullptr;
    if (bus == nullptr)
        return false;
    // The object first, so that a call arriving right after the name is
    // taken finds it.
    for (const char* path : kPaths) {
        if (!connection.registerObject(path, this,
                                       QDBusConnection::ExportScriptableSlots |
                                           QDBusConnection::ExportScriptableSignals)) {
            for (const char* registered : kPaths)
                connection.unregisterObject(registered);
            return false;
        }
    }
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply =
        bus->registerService(kServiceName, QDBusConnectionInterface::DontQueueService,
                             QDBusConnectionInterface::DontAllowReplacement);
    if (!reply.isValid() || reply.value() != QDBusConnectionInterface::ServiceRegistered) {
        for (const char* path : kPaths)
            connection.unregisterObject(path);
        return false;
    }
    serving = true;
    return true;
}

void ScreenSaverService::SetActive(bool shown) {
    if (shown == active)
        return;
    active = shown;
    // Before Start succeeds the state is only stored; GetActive gives it to later callers.
    if (serving)
        emit ActiveChanged(active);
}

uint ScreenSaverService::Inhibit(const QString& applicationName, const QString& reasonForInhibit) {
    // message() has meaning only during a D-Bus call, hence the test first; a direct C++ call ends
    // with an empty owner and gets 0.
    const QString owner = calledFromDBus() ? message().service() : QString();
    if (owner.isEmpty()) {
        if (calledFromDBus())
            sendErrorReply(QDBusError::AccessDenied, "The caller has no bus name");
        return 0;
    }
    // Watch the caller before checking that it is still there, so that it
    // cannot leave unnoticed between the two.
    const bool firstOfOwner = !ownerWatcher->watchedServices().contains(owner);
    if (firstOfOwner) {
        ownerWatcher->addWatchedService(owner);
        if (!connection.interface()->isServiceRegistered(owner).value()) {
            ownerWatcher->removeWatchedService(owner);
            return 0; // gone already: nothing to keep
        }
    }
    const bool wasInhibited = Inhibited();
    // The counter is unsigned and wraps: after 4294967295 comes 0, which is skipped, then 1,
    // skipped too if a long-lived caller still holds it.
    do
        ++lastCookie;
    while (lastCookie == 0 || holders.count(lastCookie) != 0); // 0 is never a cookie
    holders[lastCookie] = Holder{owner, applicationName, reasonForInhibit};
    Changed(wasInhibited);
    return lastCookie;
}

void ScreenSaverService::UnInhibit(uint cookie) {
    const auto found = holders.find(cookie);
    const QString caller = calledFromDBus() ? message().service() : QString();
    if (found == holders.end()) {
        if (calledFromDBus())
            sendErrorReply(QDBusError::InvalidArgs, "No inhibitor holds this cookie");
        return;
    }
    // Inhibit never stores an empty owner, so a direct C++ call, whose caller is empty, can
    // release nothing and returns here without an error reply.
    if (found->second.owner != caller) {
        if (calledFromDBus())
            sendErrorReply(QDBusError::AccessDenied, "The cookie belongs to another caller");
        return;
    }
    const bool wasInhibited = Inhibited();
    holders.erase(found);
    // The watch must outlive all but the caller's last cookie: with 1 and 2 held, releasing 1
    // keeps it and releasing 2 ends it.
    bool ownerHoldsMore = false;
    for (const auto& [other, holder] : holders)
        ownerHoldsMore = ownerHoldsMore || holder.owner == caller;
    if (!ownerHoldsMore)
        ownerWatcher->removeWatchedService(caller);
    Changed(wasInhibited);
}

void ScreenSaverService::SimulateUserActivity() {
    emit userActivity();
}

bool ScreenSaverService::GetActive() {
    return active;
}

void ScreenSaverService::ReleaseOwner(const QString& owner) {
    const bool wasInhibited = Inhibited();
    std::erase_if(holders, [&owner](const auto& entry) { return entry.second.owner == owner; });
    ownerWatcher->removeWatchedService(owner);
    Changed(wasInhibited);
}

// A second cookie beside a first goes from true to true and emits nothing.
void ScreenSaverService::Changed(bool wasInhibited) {
    if (Inhibited() != wasInhibited)
        emit inhibitedChanged(Inhibited());
}
