// Every way this session can ask the screen to stay on, behind one
// question. On GNOME the session manager keeps the inhibitors
// (org.gnome.SessionManager, IsInhibited with the idle flag); where nobody
// offers org.freedesktop.ScreenSaver, this process serves it and keeps the
// cookies itself. On Wayland compositors the idle notifications already
// leave out the time an inhibitor is held, so nothing is asked there.
#pragma once

#include "platform/IdleInhibit.h"
#include "platform/qt/ScreenSaverService.h"

#include "platform/qt/SessionBus.h"

#include <QDBusConnection>
#include <memory>

class SessionInhibitors : public IdleInhibitors {
public:
    // The session manager's flag for "do not go idle".
    static constexpr uint kInhibitIdle = 8;
    // How long a question to the session manager may take.
    static constexpr int kCallTimeoutMs = 500;

    explicit SessionInhibitors(QDBusConnection connection = SessionBusIfRunning());
    ~SessionInhibitors() override;

    // Starts serving org.freedesktop.ScreenSaver when nobody offers it.
    void Start();
    bool Inhibited() override;

    // The service, when this process serves it (else nullptr): the watcher
    // hears SimulateUserActivity there and tells it when the tanks show.
    ScreenSaverService* Service() const { return service && service->Serving() ? service.get() : nullptr; }

private:
    bool SessionManagerInhibits();

    QDBusConnection connection;
    std::unique_ptr<ScreenSaverService> service;
};
