/*
 * Follows power and session state over libdbus by asking once for everything and then listening
 * for changes. The constructor connects, subscribes and sends the first calls. Each call leaves
 * its serial in a table, and when Pump pops a reply, Handle looks the serial up to learn what was
 * asked. Replies and change signals end in one parser, which updates the cached state and reports
 * whether a value differs. The session takes two steps, since its object path must be known before
 * its properties can be asked for.
 */
#include "platform/dbus/SystemBusWatch.h"

#include <cstdlib>
#include <cstring>
#include <dbus/dbus.h>
#include <unistd.h>

namespace {

constexpr const char* kUPower = "org.freedesktop.UPower";
constexpr const char* kUPowerPath = "/org/freedesktop/UPower";
constexpr const char* kDisplayDevicePath = "/org/freedesktop/UPower/devices/DisplayDevice";
constexpr const char* kDeviceInterface = "org.freedesktop.UPower.Device";
constexpr const char* kLogin = "org.freedesktop.login1";
constexpr const char* kLoginPath = "/org/freedesktop/login1";
constexpr const char* kManagerInterface = "org.freedesktop.login1.Manager";
constexpr const char* kSessionInterface = "org.freedesktop.login1.Session";
constexpr const char* kProperties = "org.freedesktop.DBus.Properties";

// The value inside a variant (or a variant in it): a boolean or a number,
// as a double.
bool ReadVariant(DBusMessageIter* variant, double* value, int depth = 0) {
    // Opens one variant level per call. The depth limit bounds the recursion on data from the bus:
    // a value inside five nested variants is still read, a sixth level is refused. For types other
    // than these, value stays untouched and the caller skips the property.
    DBusMessageIter inner;
    dbus_message_iter_recurse(variant, &inner);
    switch (dbus_message_iter_get_arg_type(&inner)) {
    case DBUS_TYPE_VARIANT:
        return depth < 4 && ReadVariant(&inner, value, depth + 1);
    case DBUS_TYPE_BOOLEAN: {
        // libdbus writes a whole dbus_bool_t, so the boolean needs a variable of that type before
        // it becomes 1 or 0.
        dbus_bool_t b = FALSE;
        dbus_message_iter_get_basic(&inner, &b);
        *value = b ? 1 : 0;
        return true;
    }
    case DBUS_TYPE_DOUBLE:
        dbus_message_iter_get_basic(&inner, value);
        return true;
    default:
        return false;
    }
}

} // namespace

SystemBusWatch::SystemBusWatch() {
    DBusError error;
    dbus_error_init(&error);
    // A private connection is not shared with other libdbus users in the process, so its messages
    // can be popped and the connection closed here without disturbing them.
    connection = dbus_bus_get_private(DBUS_BUS_SYSTEM, &error);
    dbus_error_free(&error);
    if (connection == nullptr)
        return;
    // Connections from dbus_bus_get_private end the process by default when the bus drops them.
    // Turned off, the loss reaches Pump as an ordinary state change.
    dbus_connection_set_exit_on_disconnect(connection, FALSE);
    // Without an error to fill, the match rules are sent without waiting.
    const std::string changed =
        std::string("type='signal',interface='") + kProperties + "',member='PropertiesChanged',sender='";
    // The rules go out before the first questions, so a change that happens after a GetAll answer
    // was made still arrives as a signal.
    dbus_bus_add_match(connection, (changed + kUPower + "'").c_str(), nullptr);
    dbus_bus_add_match(connection, (changed + kLogin + "'").c_str(), nullptr);
    // A power daemon started (or started again) later is asked anew.
    dbus_bus_add_match(connection,
                       "type='signal',sender='org.freedesktop.DBus',member='NameOwnerChanged',arg0='"
                       "org.freedesktop.UPower'",
                       nullptr);
    AskPower();
    AskSession();
}

SystemBusWatch::~SystemBusWatch() {
    Disconnect();
}

void SystemBusWatch::Disconnect() {
    if (connection == nullptr)
        return;
    // A private connection must be closed before its last reference is dropped. Clearing the
    // pointer makes a second call harmless, as when the destructor runs after Pump has already
    // disconnected.
    dbus_connection_close(connection);
    dbus_connection_unref(connection);
    connection = nullptr;
}

int SystemBusWatch::Fd() const {
    int fd = -1;
    if (connection == nullptr || !dbus_connection_get_unix_fd(connection, &fd))
        return -1;
    return fd;
}

// Sends a method call with at most one string argument and returns without waiting; the answer
// comes back through Handle. If the message can't be made or queued, nothing is recorded and that
// state keeps its present value.
void SystemBusWatch::Call(Reply reply, const char* destination, const char* path, const char* interface,
                          const char* method, const char* argument) {
    DBusMessage* message = dbus_message_new_method_call(destination, path, interface, method);
    if (message == nullptr)
        return;
    if (argument != nullptr)
        dbus_message_append_args(message, DBUS_TYPE_STRING, &argument, DBUS_TYPE_INVALID);
    dbus_uint32_t serial = 0;
    // The serial is known only after sending. Recording it then is early enough, because replies
    // are taken from the queue only by Pump.
    if (dbus_connection_send(connection, message, &serial))
        pending[serial] = reply;
    dbus_message_unref(message);
    // Sending only queues the message. The flush writes it out now, as the caller may not run Pump
    // again until the descriptor has something to read.
    dbus_connection_flush(connection);
}

void SystemBusWatch::AskPower() {
    Call(Reply::UPowerProperties, kUPower, kUPowerPath, kProperties, "GetAll", kUPower);
    Call(Reply::DisplayDeviceProperties, kUPower, kDisplayDevicePath, kProperties, "GetAll",
         kDeviceInterface);
}

// The session this process runs in: the one the login named, else the one
// logind finds for this process, else its "auto" choice.
void SystemBusWatch::AskSession() {
    if (const char* id = std::getenv("XDG_SESSION_ID"); id != nullptr && *id != '\0') {
        Call(Reply::SessionPath, kLogin, kLoginPath, kManagerInterface, "GetSession", id);
        return;
    }
    // Built by hand because this method takes a 32-bit number, while Call appends only strings.
    // The reply is registered under the same kind as GetSession's, so an error from either leads
    // to the "auto" request in Handle.
    DBusMessage* message =
        dbus_message_new_method_call(kLogin, kLoginPath, kManagerInterface, "GetSessionByPID");
    if (message == nullptr)
        return;
    const dbus_uint32_t pid = static_cast<dbus_uint32_t>(getpid());
    dbus_message_append_args(message, DBUS_TYPE_UINT32, &pid, DBUS_TYPE_INVALID);
    dbus_uint32_t serial = 0;
    if (dbus_connection_send(connection, message, &serial))
        pending[serial] = Reply::SessionPath;
    dbus_message_unref(message);
    dbus_connection_flush(connection);
}

bool SystemBusWatch::Pump() {
    if (connection == nullptr)
        return false;
    // The zero timeout reads what is there and returns at once. After a disconnect the states go
    // back to their defaults and the change is reported once; later calls stop at the null check
    // above, as nothing here connects again.
    if (!dbus_connection_read_write(connection, 0) || !dbus_connection_get_is_connected(connection)) {
        Disconnect(); // the bus went away: every state unknown from now on
        const bool changed = power.known || session.known;
        power = {};
        session = {};
        return changed;
    }
    bool changed = false;
    while (DBusMessage* message = dbus_connection_pop_message(connection)) {
        // Handle stands on the right of |=, so it runs for every message even when an earlier one
        // already set changed. The popped message belongs to this loop, which must release it.
        changed |= Handle(message);
        dbus_message_unref(message);
    }
    return changed;
}

bool SystemBusWatch::Handle(DBusMessage* message) {
    const int type = dbus_message_get_type(message);
    if (type == DBUS_MESSAGE_TYPE_SIGNAL) {
        if (dbus_message_is_signal(message, "org.freedesktop.DBus", "NameOwnerChanged")) {
            // Only questions are sent here, so nothing has changed yet; the replies will report
            // any difference.
            AskPower();
            return false;
        }
        if (!dbus_message_is_signal(message, kProperties, "PropertiesChanged"))
            return false;
        const char* path = dbus_message_get_path(message);
        return path != nullptr && ApplyProperties(path, message, true);
    }
    if (type != DBUS_MESSAGE_TYPE_METHOD_RETURN && type != DBUS_MESSAGE_TYPE_ERROR)
        return false;
    const auto found = pending.find(dbus_message_get_reply_serial(message));
    if (found == pending.end())
        return false;
    // The kind is copied before its entry is erased. Erasing first thing means that one serial is
    // answered once, whether by a result or an error.
    const Reply reply = found->second;
    pending.erase(found);
    if (type == DBUS_MESSAGE_TYPE_ERROR) {
        // No session for this process: logind may still choose one.
        if (reply == Reply::SessionPath)
            Call(Reply::SessionPathAuto, kLogin, kLoginPath, kManagerInterface, "GetSession", "auto");
        return false;
    }
    switch (reply) {
    case Reply::UPowerProperties:
        return ApplyProperties(kUPowerPath, message, false);
    case Reply::DisplayDeviceProperties:
        return ApplyProperties(kDisplayDevicePath, message, false);
    case Reply::SessionPath:
    case Reply::SessionPathAuto: {
        const char* path = nullptr;
        if (!dbus_message_get_args(message, nullptr, DBUS_TYPE_OBJECT_PATH, &path, DBUS_TYPE_INVALID))
            return false;
        // The path text lives inside the message, so it is copied. It must be stored before the
        // properties arrive, since ApplyProperties recognises the session's replies and signals by
        // it.
        sessionPath = path;
        Call(Reply::SessionProperties, kLogin, path, kProperties, "GetAll", kSessionInterface);
        return false;
    }
    case Reply::SessionProperties:
        return ApplyProperties(sessionPath, message, false);
    }
    return false;
}

// A GetAll reply (a{sv}) or a PropertiesChanged signal (s a{sv} as): the
// properties this watch follows, taken from the object they belong to.
bool SystemBusWatch::ApplyProperties(const std::string& path, DBusMessage* message, bool isSignal) {
    const bool isUPower = path == kUPowerPath, isDisplay = path == kDisplayDevicePath;
    // Until logind has named the session, no path counts as the session's.
    const bool isSession = !sessionPath.empty() && path == sessionPath;
    if (!isUPower && !isDisplay && !isSession)
        return false;
    DBusMessageIter args, dict;
    if (!dbus_message_iter_init(message, &args))
        return false;
    if (isSignal) {
        if (dbus_message_iter_get_arg_type(&args) != DBUS_TYPE_STRING)
            return false;
        const char* interface = nullptr;
        dbus_message_iter_get_basic(&args, &interface);
        // An object can announce changes of several interfaces, so the signal's first argument
        // must name the one followed here. Stepping past it leaves the iterator at the property
        // array, where a GetAll reply begins, and the rest is common to both.
        const char* wanted = isUPower ? kUPower : isDisplay ? kDeviceInterface : kSessionInterface;
        if (std::strcmp(interface, wanted) != 0 || !dbus_message_iter_next(&args))
            return false;
    }
    if (dbus_message_iter_get_arg_type(&args) != DBUS_TYPE_ARRAY)
        return false;
    // Copies for the comparison at the end. A first reply counts as a change even if it holds only
    // default values, because known turns true.
    const PowerState powerBefore = power;
    const SessionState sessionBefore = session;
    if (isUPower && !isSignal)
        power.known = true; // the daemon answered: its absent values mean mains
    if (isSession && !isSignal)
        session.known = true;
    dbus_message_iter_recurse(&args, &dict);
    for (; dbus_message_iter_get_arg_type(&dict) == DBUS_TYPE_DICT_ENTRY; dbus_message_iter_next(&dict)) {
        DBusMessageIter entry;
        dbus_message_iter_recurse(&dict, &entry);
        if (dbus_message_iter_get_arg_type(&entry) != DBUS_TYPE_STRING)
            continue;
        const char* name = nullptr;
        dbus_message_iter_get_basic(&entry, &name);
        double value = 0;
        // Moves from the key to its value. Entries whose value isn't a boolean or a double are
        // passed over.
        if (!dbus_message_iter_next(&entry) || dbus_message_iter_get_arg_type(&entry) != DBUS_TYPE_VARIANT ||
            !ReadVariant(&entry, &value))
            continue;
        const std::string key = name;
        if (isUPower && key == "OnBattery") {
            power.known = true;
            power.onBattery = value != 0;
        } else if (isDisplay && key == "Percentage") {
            displayPercentage = value;
        } else if (isDisplay && key == "IsPresent") {
            displayPresent = value != 0;
        } else if (isSession && key == "Active") {
            session.active = value != 0;
        } else if (isSession && key == "LockedHint") {
            session.locked = value != 0;
        }
    }
    // Worked out anew each time because the two inputs can arrive in separate messages. With 80
    // stored, a signal that IsPresent is false gives -1, and a later one that it is true gives 80
    // again without a new Percentage.
    power.percentage = displayPresent ? displayPercentage : -1;
    return powerBefore.known != power.known || powerBefore.onBattery != power.onBattery ||
           powerBefore.percentage != power.percentage || sessionBefore.known != session.known ||
           sessionBefore.active != session.active || sessionBefore.locked != session.locked;
}
