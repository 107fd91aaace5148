// The session's org.freedesktop.ScreenSaver service, for sessions where
// nobody else offers it (a plain X11 session without a desktop's own screen
// saver). Programs that want the screen kept on (video players, slide
// shows, browsers playing video) call Inhibit(application, reason) and get
// a cookie; UnInhibit(cookie) releases it. Only the bus connection that got
// a cookie may release it, and every cookie of a connection that leaves the
// bus is released with it, so a crashed player cannot keep the screen on.
// SimulateUserActivity counts as input.
//
// The object is served at /org/freedesktop/ScreenSaver and at /ScreenSaver,
// the two paths clients use.
#pragma once

#include "platform/IdleInhibit.h"

#include "platform/qt/SessionBus.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QString>
#include <map>

class QDBusServiceWatcher;

class ScreenSaverService : public QObject, protected QDBusContext, public IdleInhibitors {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

public:
    static constexpr const char* kServiceName = "org.freedesktop.ScreenSaver";

    explicit ScreenSaverService(QDBusConnection connection = SessionBusIfRunning(),
                                QObject* parent = nullptr);
    ~ScreenSaverService() override;

    // Takes the service name when nobody owns it (never queues for it or
    // replaces an owner) and serves the object. False when someone else
    // offers the service already, or there is no bus.
    bool Start();
    bool Serving() const { return serving; }

    // True while any caller holds a cookie.
    bool Inhibited() override { return !holders.empty(); }
    int InhibitorCount() const { return static_cast<int>(holders.size()); }

    // Whether the tanks are shown: GetActive answers it, ActiveChanged
    // tells the bus when it changes.
    void SetActive(bool shown);

public slots:
    Q_SCRIPTABLE uint Inhibit(const QString& applicationName, const QString& reasonForInhibit);
    Q_SCRIPTABLE void UnInhibit(uint cookie);
    Q_SCRIPTABLE void SimulateUserActivity();
    Q_SCRIPTABLE bool GetActive();

signals:
    Q_SCRIPTABLE void ActiveChanged(bool newValue);
    // SimulateUserActivity was called: treat it as the user's input.
    void userActivity();
    // The first cookie was taken, or the last one released.
    void inhibitedChanged(bool inhibited);

private:
    struct Holder {
        QString owner; // the unique bus name that took the cookie
        QString application;
        QString reason;
    };
    void ReleaseOwner(const QString& owner);
    void Changed(bool wasInhibited);

    QDBusConnection connection;
    QDBusServiceWatcher* ownerWatcher = nullptr;
    std::map<uint, Holder> holders;
    uint lastCookie = 0;
    bool serving = false;
    bool active = false;
};
