// The screen-saver service this process offers where nobody else does:
// cookies held by callers on a private session bus, released by their
// holder only, and released with a holder that leaves the bus.
#include "platform/qt/ScreenSaverService.h"
#include "platform/qt/IdleSourceProbe.h"
#include "platform/qt/SessionInhibitors.h"
#include "tests/qt/PrivateSessionBus.h"
#include "tests/unit/TestFiles.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingReply>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

QDBusMessage Call(const QString& method, const QVariantList& arguments = {},
                  const QString& path = "/org/freedesktop/ScreenSaver") {
    QDBusMessage call = QDBusMessage::createMethodCall(ScreenSaverService::kServiceName, path,
                                                       "org.freedesktop.ScreenSaver", method);
    call.setArguments(arguments);
    return call;
}

// Inhibit from connection; the cookie, or 0 when the call failed.
uint InhibitFrom(QDBusConnection& connection, const QString& path = "/org/freedesktop/ScreenSaver") {
    QDBusPendingReply<uint> reply = connection.asyncCall(Call("Inhibit", {"player", "a film"}, path));
    if (!WaitFor(reply) || reply.isError())
        return 0;
    return reply.value();
}

// UnInhibit from connection; the error's name, "" on success.
QString UnInhibitFrom(QDBusConnection& connection, uint cookie) {
    QDBusPendingReply<> reply = connection.asyncCall(Call("UnInhibit", {cookie}));
    if (!WaitFor(reply))
        return "no answer";
    return reply.isError() ? reply.error().name() : QString();
}

class ScreenSaverServiceTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(bus.Address().isEmpty()) << "dbus-daemon did not start";
        ASSERT_TRUE(service.Start());
        ASSERT_TRUE(client.isConnected());
    }

    PrivateSessionBus bus;
    QDBusConnection watcher = bus.Connect("watcher");
    QDBusConnection client = bus.Connect("client");
    ScreenSaverService service{watcher};
};

TEST_F(ScreenSaverServiceTest, HeldWhileTheCallerKeepsItsCookie) {
    QSignalSpy changes(&service, &ScreenSaverService::inhibitedChanged);
    EXPECT_FALSE(service.Inhibited());
    const uint first = InhibitFrom(client);
    const uint second = InhibitFrom(client, "/ScreenSaver"); // the other path clients use
    ASSERT_NE(first, 0u);
    ASSERT_NE(second, 0u);
    EXPECT_NE(first, second);
    EXPECT_TRUE(service.Inhibited());

    EXPECT_EQ(UnInhibitFrom(client, first), "");
    EXPECT_TRUE(service.Inhibited()) << "the second cookie still holds";
    EXPECT_EQ(UnInhibitFrom(client, second), "");
    EXPECT_FALSE(service.Inhibited());
    EXPECT_EQ(UnInhibitFrom(client, second), "org.freedesktop.DBus.Error.InvalidArgs") << "released twice";
    ASSERT_EQ(changes.count(), 2);
    EXPECT_TRUE(changes[0][0].toBool());
    EXPECT_FALSE(changes[1][0].toBool());
}

TEST_F(ScreenSaverServiceTest, OnlyTheHolderReleasesItsCookie) {
    QDBusConnection stranger = bus.Connect("stranger");
    const uint cookie = InhibitFrom(client);
    ASSERT_NE(cookie, 0u);
    EXPECT_EQ(UnInhibitFrom(stranger, cookie), "org.freedesktop.DBus.Error.AccessDenied");
    EXPECT_TRUE(service.Inhibited());
    EXPECT_EQ(UnInhibitFrom(client, cookie), "");
    EXPECT_FALSE(service.Inhibited());
}

TEST_F(ScreenSaverServiceTest, ReleasedWhenTheHolderLeavesTheBus) {
    ASSERT_NE(InhibitFrom(client), 0u);
    ASSERT_NE(InhibitFrom(client), 0u);
    client = QDBusConnection(QString()); // the last reference goes, so the connection closes
    QDBusConnection::disconnectFromBus("client");
    EXPECT_TRUE(WaitFor([this] { return !service.Inhibited(); }));
    EXPECT_EQ(service.InhibitorCount(), 0);
}

// A real process that takes a cookie and ends: nothing may stay held.
TEST_F(ScreenSaverServiceTest, ReleasedWhenTheHoldingProcessEnds) {
    QProcess sender;
    sender.start("dbus-send", {"--bus=" + bus.Address(), "--print-reply",
                               "--dest=org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver",
                               "org.freedesktop.ScreenSaver.Inhibit", "string:player", "string:a film"});
    ASSERT_TRUE(WaitFor([&sender] { return sender.state() == QProcess::NotRunning; }));
    EXPECT_TRUE(sender.readAllStandardOutput().contains("uint32")) << "it got a cookie";
    EXPECT_TRUE(WaitFor([this] { return !service.Inhibited(); }));
}

TEST_F(ScreenSaverServiceTest, SimulatedActivityCountsAsInput) {
    QSignalSpy activity(&service, &ScreenSaverService::userActivity);
    QDBusPendingReply<> reply = client.asyncCall(Call("SimulateUserActivity"));
    ASSERT_TRUE(WaitFor(reply));
    EXPECT_FALSE(reply.isError());
    EXPECT_EQ(activity.count(), 1);

    service.SetActive(true);
    QDBusPendingReply<bool> active = client.asyncCall(Call("GetActive"));
    ASSERT_TRUE(WaitFor(active));
    EXPECT_TRUE(active.value());
}

// Where the desktop offers the service, this process leaves it alone, and
// the inhibitors it would have kept are the desktop's business.
TEST(ScreenSaverServiceOwner, LeavesAnOwnedNameAlone) {
    PrivateSessionBus bus;
    ASSERT_FALSE(bus.Address().isEmpty());
    QDBusConnection desktop = bus.Connect("desktop");
    ASSERT_TRUE(desktop.registerService(ScreenSaverService::kServiceName));
    QDBusConnection watcher = bus.Connect("watcher");
    SessionInhibitors inhibitors(watcher);
    inhibitors.Start();
    EXPECT_EQ(inhibitors.Service(), nullptr);
    EXPECT_FALSE(inhibitors.Inhibited()) << "no session manager on this bus either";
    EXPECT_EQ(watcher.interface()->serviceOwner(ScreenSaverService::kServiceName).value(),
              desktop.baseService());
}

} // namespace

namespace {

// A stand-in for GNOME's session manager: IsInhibited(flags) is true when
// flags share a bit with the flags it was started with.
constexpr const char* kFakeSessionManager = R"(
import sys
from gi.repository import Gio, GLib
node = Gio.DBusNodeInfo.new_for_xml('''<node><interface name="org.gnome.SessionManager">
  <method name="IsInhibited"><arg type="u" direction="in"/><arg type="b" direction="out"/></method>
</interface></node>''')
bus = Gio.DBusConnection.new_for_address_sync(sys.argv[1],
    Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
held = int(sys.argv[2])
def answer(connection, sender, path, interface, method, parameters, invocation):
    invocation.return_value(GLib.Variant('(b)', ((parameters.unpack()[0] & held) != 0,)))
bus.register_object('/org/gnome/SessionManager', node.interfaces[0], answer, None, None)
Gio.bus_own_name_on_connection(bus, 'org.gnome.SessionManager', 0, lambda *a: print('ready', flush=True), None)
GLib.MainLoop().run()
)";

TEST(SessionInhibitors, AsksTheGnomeSessionManagerForTheIdleFlag) {
    struct Case {
        int heldFlags; // what the session's inhibitors ask for
        bool inhibited;
    };
    // 4 is suspend, 8 idle: only an idle inhibitor keeps the tanks away.
    for (const Case& c : {Case{0, false}, Case{4, false}, Case{8, true}, Case{12, true}}) {
        PrivateSessionBus bus;
        ASSERT_FALSE(bus.Address().isEmpty());
        QProcess fake;
        fake.start("/usr/bin/python3",
                   {"-c", kFakeSessionManager, bus.Address(), QString::number(c.heldFlags)});
        ASSERT_TRUE(WaitFor([&fake] { return fake.canReadLine() || fake.state() == QProcess::NotRunning; }));
        ASSERT_EQ(fake.readLine().trimmed(), "ready") << fake.readAllStandardError().toStdString();
        QDBusConnection watcher = bus.Connect("watcher");
        SessionInhibitors inhibitors(watcher);
        inhibitors.Start();
        EXPECT_EQ(inhibitors.Inhibited(), c.inhibited) << "flags " << c.heldFlags;
        fake.kill();
        fake.waitForFinished();
    }
}

} // namespace

namespace {

// The settings window's line on the idle source, for the sessions a test
// can make: GNOME's monitor on the bus, an X server, a compositor that is
// not there, no display at all.
TEST(IdleSourceProbe, NamesTheSessionsIdleSource) {
    PrivateSessionBus bus;
    ASSERT_FALSE(bus.Address().isEmpty());
    QDBusConnection session = bus.Connect("session");
    const std::optional<std::string> x11 =
        std::getenv("DISPLAY") ? std::optional<std::string>(std::getenv("DISPLAY")) : std::nullopt;
    {
        QDBusConnection mutter = bus.Connect("mutter");
        ASSERT_TRUE(mutter.registerService("org.gnome.Mutter.IdleMonitor"));
        EXPECT_TRUE(DescribeIdleSource(session).contains("org.gnome.Mutter.IdleMonitor"));
        mutter.unregisterService("org.gnome.Mutter.IdleMonitor");
    }
    if (x11) { // the X server the end-to-end tests use has the extension
        ScopedEnvironment noWayland("WAYLAND_DISPLAY", std::nullopt);
        EXPECT_EQ(DescribeIdleSource(session), "Idle time from the X server (MIT-SCREEN-SAVER).");
        // With both set the program draws on X11, and so its idle time comes from there.
        ScopedEnvironment both("WAYLAND_DISPLAY", "vornarium-no-such-compositor");
        EXPECT_EQ(DescribeIdleSource(session), "Idle time from the X server (MIT-SCREEN-SAVER).");
    }
    {
        ScopedEnvironment noX("DISPLAY", std::nullopt);
        ScopedEnvironment gone("WAYLAND_DISPLAY", "vornarium-no-such-compositor");
        EXPECT_EQ(DescribeIdleSource(session),
                  "No idle source: no Wayland compositor answers at WAYLAND_DISPLAY.");
        ScopedEnvironment none("WAYLAND_DISPLAY", std::nullopt);
        EXPECT_TRUE(DescribeIdleSource(session).startsWith("No idle source: this session has no display"));
    }
}

} // namespace
