#include "platform/qt/SessionInhibitors.h"

#include <QDBusMessage>
#include <QDBusReply>

SessionInhibitors::SessionInhibitors(QDBusConnection bus) : connection(std::move(bus)) {}

SessionInhibitors::~SessionInhibitors() = default;

void SessionInhibitors::Start() {
    if (!connection.isConnected())
        return;
    service = std::make_unique<ScreenSaverService>(connection);
    service->Start(); // does nothing when the desktop offers it
}

bool SessionInhibitors::Inhibited() {
    if (Service() != nullptr && Service()->Inhibited())
        return true;
    return SessionManagerInhibits();
}

// Asked afresh each time: the watcher asks only when the idle time has
// passed, and the session manager answers from memory.
bool SessionInhibitors::SessionManagerInhibits() {
    if (!connection.isConnected())
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall(
        "org.gnome.SessionManager", "/org/gnome/SessionManager", "org.gnome.SessionManager", "IsInhibited");
    call << kInhibitIdle;
    call.setAutoStartService(false); // never start a session manager just to ask it
    const QDBusReply<bool> reply = connection.call(call, QDBus::Block, kCallTimeoutMs);
    return reply.isValid() && reply.value();
}
