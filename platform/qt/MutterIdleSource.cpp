// GNOME's idle monitor on the session bus (org.gnome.Mutter.IdleMonitor), on
// Wayland and on X11. An idle watch fires when the idle time reaches the
// watched time, a user-active watch at the next input; mutter drops both
// when this connection closes. The bus is asked once a second whether it is
// still there: a bus that goes away sends nothing more.
#include "platform/qt/IdleSources.h"

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>
#include <QDBusServiceWatcher>
#include <QTimer>

namespace {

const QString kService = "org.gnome.Mutter.IdleMonitor";
const QString kPath = "/org/gnome/Mutter/IdleMonitor/Core";
const QString kInterface = "org.gnome.Mutter.IdleMonitor";

class MutterIdleSource final : public QObject, public IdleSource {
    Q_OBJECT

public:
    MutterIdleSource()
        : bus(QDBusConnection::sessionBus()), monitor(kService, kPath, kInterface, bus),
          owner(kService, bus, QDBusServiceWatcher::WatchForUnregistration) {
        bus.connect(kService, kPath, kInterface, "WatchFired", this, SLOT(OnWatchFired(uint)));
        // The bus itself going away takes the monitor's name with it.
        connect(&owner, &QDBusServiceWatcher::serviceUnregistered, this, [this] {
            Lose(bus.isConnected() ? "vornarium: GNOME's idle monitor left the session bus"
                                   : "vornarium: the session bus went away");
        });
        connect(&busCheck, &QTimer::timeout, this, [this] {
            if (!bus.isConnected())
                Lose("vornarium: the session bus went away");
        });
        busCheck.start(1000);
        atOnce.setSingleShot(true);
        connect(&atOnce, &QTimer::timeout, this, [this] { Fire(idleWatch); });
    }
    ~MutterIdleSource() override { RemoveWatches(); }

    std::string Name() const override { return "GNOME org.gnome.Mutter.IdleMonitor"; }

    void Watch(std::chrono::milliseconds timeout) override {
        if (gone)
            return;
        RemoveWatches();
        const QDBusReply<uint> added = monitor.call("AddIdleWatch", quint64(timeout.count()));
        if (!added.isValid())
            return Lose("vornarium: GNOME's idle monitor does not answer: " +
                        added.error().message().toStdString());
        idleWatch = added.value();
        // A watch added while the session is idle that long already fires
        // only after the next input and idle time: report it now.
        const QDBusReply<quint64> idleTime = monitor.call("GetIdletime");
        if (idleTime.isValid() && idleTime.value() >= quint64(timeout.count()))
            atOnce.start(0);
    }

private slots:
    void OnWatchFired(uint id) { Fire(id); }

private:
    void Fire(uint id) {
        if (gone || id == 0)
            return;
        if (id == idleWatch && activeWatch == 0) {
            const QDBusReply<uint> added = monitor.call("AddUserActiveWatch");
            if (!added.isValid())
                return Lose("vornarium: GNOME's idle monitor does not answer: " +
                            added.error().message().toStdString());
            activeWatch = added.value();
            ReportIdle();
        } else if (id == activeWatch) {
            activeWatch = 0; // a user-active watch fires once
            ReportActive();
        }
    }

    void RemoveWatches() {
        atOnce.stop();
        for (uint* watch : {&idleWatch, &activeWatch}) {
            if (*watch != 0 && !gone)
                monitor.call(QDBus::NoBlock, "RemoveWatch", *watch);
            *watch = 0;
        }
    }

    void Lose(const std::string& line) {
        if (gone)
            return;
        gone = true;
        busCheck.stop();
        atOnce.stop();
        ReportLost(line);
    }

    QDBusConnection bus;
    QDBusInterface monitor;
    QDBusServiceWatcher owner;
    QTimer busCheck;
    QTimer atOnce;
    uint idleWatch = 0;
    uint activeWatch = 0;
    bool gone = false;
};

} // namespace

std::unique_ptr<IdleSource> OpenMutterIdleSource() {
    if (!QDBusConnection::sessionBus().isConnected())
        return nullptr;
    return std::make_unique<MutterIdleSource>();
}

#include "MutterIdleSource.moc"
