// A session bus of the test's own: a dbus-daemon started for the fixture and
// ended with it, which starts no services (the machine's desktop portal
// must not answer in a stand-in's place), and a helper that waits for an asynchronous call while the
// event loop runs (the services under test answer on this same thread).
#pragma once

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusPendingCall>
#include <QDeadlineTimer>
#include <QProcess>
#include <QString>
#include <QTemporaryFile>
#include <functional>

class PrivateSessionBus {
public:
    PrivateSessionBus() {
        if (!config.open())
            return;
        config.write("<busconfig><type>session</type><listen>unix:tmpdir=/tmp</listen><auth>EXTERNAL</auth>"
                     "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                     "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n");
        config.flush();
        daemon.setProgram("dbus-daemon");
        daemon.setArguments(
            {"--config-file=" + config.fileName(), "--nofork", "--nopidfile", "--print-address=1"});
        daemon.start();
        if (daemon.waitForStarted(5000) && daemon.waitForReadyRead(5000))
            address = QString::fromUtf8(daemon.readLine()).trimmed();
    }
    ~PrivateSessionBus() {
        for (const QString& name : names)
            QDBusConnection::disconnectFromBus(name);
        daemon.terminate();
        daemon.waitForFinished(5000);
    }
    PrivateSessionBus(const PrivateSessionBus&) = delete;
    PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;

    const QString& Address() const { return address; }

    // A new connection of this process, known by name until disconnected.
    QDBusConnection Connect(const QString& name) {
        names << name;
        return QDBusConnection::connectToBus(address, name);
    }

private:
    QTemporaryFile config;
    QProcess daemon;
    QString address;
    QStringList names;
};

// Runs the event loop until condition holds or budgetMs pass.
inline bool WaitFor(const std::function<bool()>& condition, int budgetMs = 5000) {
    const QDeadlineTimer deadline(budgetMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

inline bool WaitFor(QDBusPendingCall& call, int budgetMs = 5000) {
    return WaitFor([&call] { return call.isFinished(); }, budgetMs);
}
