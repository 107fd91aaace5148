// What the system bus says about the machine's power and the user's
// session, as the tanks' rest needs it: UPower's OnBattery and its display
// device's Percentage (the whole machine's charge), and the session's
// LockedHint and Active from logind. One private connection, never
// blocking after it is made: the replies and the PropertiesChanged signals
// are read by Pump when the connection's descriptor is readable, so that
// the caller's own loop (Qt's or a plain poll) drives it. Without a system
// bus, or where a service is missing, that state stays unknown, which the
// callers take as mains power and a session in use.
#pragma once

#include "platform/PowerPolicy.h"

#include <cstdint>
#include <map>
#include <string>

struct DBusConnection;
struct DBusMessage;

struct SessionState {
    bool known = false;
    bool active = true;  // the session is the one on its seat's screen
    bool locked = false; // the screen locker is up
};

class SystemBusWatch {
public:
    // Connects to the system bus ($DBUS_SYSTEM_BUS_ADDRESS, else the
    // standard socket) and asks for the current state.
    SystemBusWatch();
    ~SystemBusWatch();
    SystemBusWatch(const SystemBusWatch&) = delete;
    SystemBusWatch& operator=(const SystemBusWatch&) = delete;

    // The connection's descriptor to wait on; -1 without a connection.
    int Fd() const;
    // Handles what arrived, without blocking. True when the power or the
    // session state changed.
    bool Pump();

    const PowerState& Power() const { return power; }
    const SessionState& Session() const { return session; }

private:
    enum class Reply {
        UPowerProperties,
        DisplayDeviceProperties,
        SessionPath,
        SessionPathAuto,
        SessionProperties
    };

    void Call(Reply reply, const char* destination, const char* path, const char* interface,
              const char* method, const char* argument);
    void AskPower();
    void AskSession();
    bool Handle(DBusMessage* message);
    bool ApplyProperties(const std::string& path, DBusMessage* message, bool isSignal);
    void Disconnect();

    DBusConnection* connection = nullptr;
    std::map<std::uint32_t, Reply> pending; // serial of a call -> what its reply answers
    std::string sessionPath;
    // The display device's charge counts only while a battery is present.
    double displayPercentage = -1;
    bool displayPresent = true;
    PowerState power;
    SessionState session;
};
