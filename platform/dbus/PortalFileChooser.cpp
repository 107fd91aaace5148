// The portal's file chooser over libdbus (see the header).
#include "platform/dbus/PortalFileChooser.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <dbus/dbus.h>
#include <random>
#include <sys/stat.h>

namespace {

constexpr const char* kPortal = "org.freedesktop.portal.Desktop";
constexpr const char* kPortalPath = "/org/freedesktop/portal/desktop";
constexpr const char* kChooser = "org.freedesktop.portal.FileChooser";
constexpr int kCallTimeoutMs = 5000; // the portal hands back its request at once

// Adds one {sv} entry to the options. libdbus takes the address of the value, which for a string
// is the address of the char pointer. Each inner container must be closed before the one around
// it.
void AppendStringVariant(DBusMessageIter* dict, const char* key, const char* value) {
    DBusMessageIter entry, variant;
    dbus_message_iter_open_container(dict, DBUS_TYPE_DICT_ENTRY, nullptr, &entry);
    dbus_message_iter_append_basic(&entry, DBUS_TYPE_STRING, &key);
    dbus_message_iter_open_container(&entry, DBUS_TYPE_VARIANT, "s", &variant);
    dbus_message_iter_append_basic(&variant, DBUS_TYPE_STRING, &value);
    dbus_message_iter_close_container(&entry, &variant);
    dbus_message_iter_close_container(dict, &entry);
}

void AppendBoolVariant(DBusMessageIter* dict, const char* key, bool on) {
    DBusMessageIter entry, variant;
    // A D-Bus boolean is read through a 32-bit dbus_bool_t, so the address of a one-byte bool
    // would not do.
    dbus_bool_t value = on ? TRUE : FALSE;
    dbus_message_iter_open_container(dict, DBUS_TYPE_DICT_ENTRY, nullptr, &entry);
    dbus_message_iter_append_basic(&entry, DBUS_TYPE_STRING, &key);
    dbus_message_iter_open_container(&entry, DBUS_TYPE_VARIANT, "b", &variant);
    dbus_message_iter_append_basic(&variant, DBUS_TYPE_BOOLEAN, &value);
    dbus_message_iter_close_container(&entry, &variant);
    dbus_message_iter_close_container(dict, &entry);
}

// "current_folder": the folder's bytes with a closing NUL, as the portal wants.
void AppendFolder(DBusMessageIter* dict, const std::string& folder) {
    DBusMessageIter entry, variant, bytes;
    const char* key = "current_folder";
    dbus_message_iter_open_container(dict, DBUS_TYPE_DICT_ENTRY, nullptr, &entry);
    dbus_message_iter_append_basic(&entry, DBUS_TYPE_STRING, &key);
    dbus_message_iter_open_container(&entry, DBUS_TYPE_VARIANT, "ay", &variant);
    dbus_message_iter_open_container(&variant, DBUS_TYPE_ARRAY, "y", &bytes);
    // The array call takes the address of the data pointer and a count of elements. "/home" goes
    // out as 6 bytes, the NUL included.
    const char* data = folder.c_str(); // with its NUL
    dbus_message_iter_append_fixed_array(&bytes, DBUS_TYPE_BYTE, &data, static_cast<int>(folder.size() + 1));
    dbus_message_iter_close_container(&variant, &bytes);
    dbus_message_iter_close_container(&entry, &variant);
    dbus_message_iter_close_container(dict, &entry);
}

// "filters": one filter, a name and glob patterns: a(sa(us)).
void AppendFilter(DBusMessageIter* dict, const std::string& name, const std::vector<std::string>& patterns) {
    // The iterators nest from outside in: entry, variant, array of filters, one filter struct, its
    // list of patterns. The name "Images" with the pattern "*.png" becomes [("Images", [(0,
    // "*.png")])]. The signature given to each container has to match what is then appended.
    DBusMessageIter entry, variant, filters, filter, list, pattern;
    const char* key = "filters";
    dbus_message_iter_open_container(dict, DBUS_TYPE_DICT_ENTRY, nullptr, &entry);
    dbus_message_iter_append_basic(&entry, DBUS_TYPE_STRING, &key);
    dbus_message_iter_open_container(&entry, DBUS_TYPE_VARIANT, "a(sa(us))", &variant);
    dbus_message_iter_open_container(&variant, DBUS_TYPE_ARRAY, "(sa(us))", &filters);
    dbus_message_iter_open_container(&filters, DBUS_TYPE_STRUCT, nullptr, &filter);
    const char* filterName = name.c_str();
    dbus_message_iter_append_basic(&filter, DBUS_TYPE_STRING, &filterName);
    dbus_message_iter_open_container(&filter, DBUS_TYPE_ARRAY, "(us)", &list);
    for (const std::string& glob : patterns) {
        dbus_uint32_t kind = 0; // a glob, not a MIME type
        const char* text = glob.c_str();
        dbus_message_iter_open_container(&list, DBUS_TYPE_STRUCT, nullptr, &pattern);
        dbus_message_iter_append_basic(&pattern, DBUS_TYPE_UINT32, &kind);
        dbus_message_iter_append_basic(&pattern, DBUS_TYPE_STRING, &text);
        dbus_message_iter_close_container(&list, &pattern);
    }
    dbus_message_iter_close_container(&filter, &list);
    dbus_message_iter_close_container(&filters, &filter);
    dbus_message_iter_close_container(&variant, &filters);
    dbus_message_iter_close_container(&entry, &variant);
    dbus_message_iter_close_container(dict, &entry);
}

// The first of "uris" in the Response's results, a{sv}.
std::string FirstUri(DBusMessageIter* results) {
    // Types are checked before each descent or read, because libdbus does not allow recursing into
    // a basic value or reading a basic value from a container.
    if (dbus_message_iter_get_arg_type(results) != DBUS_TYPE_ARRAY)
        return {};
    DBusMessageIter dict;
    for (dbus_message_iter_recurse(results, &dict);
         dbus_message_iter_get_arg_type(&dict) == DBUS_TYPE_DICT_ENTRY; dbus_message_iter_next(&dict)) {
        DBusMessageIter entry, variant, uris;
        dbus_message_iter_recurse(&dict, &entry);
        const char* key = nullptr;
        dbus_message_iter_get_basic(&entry, &key);
        // The step from the key to its variant is part of the condition, so it is taken only for
        // "uris", and an entry without a value is skipped.
        if (key == nullptr || std::strcmp(key, "uris") != 0 || !dbus_message_iter_next(&entry))
            continue;
        dbus_message_iter_recurse(&entry, &variant);
        if (dbus_message_iter_get_arg_type(&variant) != DBUS_TYPE_ARRAY)
            continue;
        dbus_message_iter_recurse(&variant, &uris);
        // An empty list has no string at its first position and ends up here, so the result stays
        // empty.
        if (dbus_message_iter_get_arg_type(&uris) != DBUS_TYPE_STRING)
            continue;
        const char* uri = nullptr;
        dbus_message_iter_get_basic(&uris, &uri);
        // The characters belong to the message; returning a std::string copies them, so the caller
        // may release the message afterwards.
        return uri != nullptr ? uri : "";
    }
    return {};
}

// Owns the private bus connection, so that each return of ChooseWithPortal gives it up. A private
// connection must be closed before its last reference is dropped.
struct Connection {
    DBusConnection* bus = nullptr;
    ~Connection() {
        if (bus != nullptr) {
            dbus_connection_close(bus);
            dbus_connection_unref(bus);
        }
    }
};

// The value of a hexadecimal digit in either case, or -1, which PathOfFileUri uses to tell an
// escape from a plain percent sign.
int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

std::string PathOfFileUri(const std::string& uri) {
    constexpr std::string_view kScheme = "file://";
    if (uri.compare(0, kScheme.size(), kScheme) != 0)
        return {};
    std::string rest = uri.substr(kScheme.size());
    const std::size_t slash = rest.find('/'); // past an optional host ("localhost")
    if (slash == std::string::npos)
        return {};
    rest.erase(0, slash);
    std::string path;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        // An incomplete or non-hexadecimal escape such as "%2" at the end or "%zz" is kept as
        // written. Decoded characters are not scanned again, so "%2541" gives "%41".
        if (rest[i] == '%' && i + 2 < rest.size() && HexValue(rest[i + 1]) >= 0 &&
            HexValue(rest[i + 2]) >= 0) {
            path += static_cast<char>(HexValue(rest[i + 1]) * 16 + HexValue(rest[i + 2]));
            i += 2;
        } else {
            path += rest[i];
        }
    }
    return path;
}

// A session bus is named, or stands where the user's bus stands: without
// one libdbus would start a bus of its own (autolaunch) just to ask.
bool SessionBusNamed() {
    // A non-empty address is enough here; whether a bus answers there shows when ChooseWithPortal
    // connects.
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (address != nullptr && *address != '\0')
        return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    struct stat info {};
    return runtime != nullptr && *runtime == '/' &&
           stat((std::string(runtime) + "/bus").c_str(), &info) == 0 && S_ISSOCK(info.st_mode);
}

// Blocks the calling thread until the portal answers, the bus fails or abandon is set. It sends
// OpenFile, then polls its own connection for the Response signal of that request. The chosen
// string is written only once a Response arrives and holds a usable path only with
// PortalAnswer::Chosen; Unavailable tells the caller that the portal could not do the job.
PortalAnswer ChooseWithPortal(const PortalChoice& choice, std::string& chosen,
                              const std::atomic<bool>& abandon) {
    if (!SessionBusNamed())
        return PortalAnswer::Unavailable;
    DBusError error;
    dbus_error_init(&error);
    Connection connection;
    // The loop below pops and discards messages, which on a shared connection would take them from
    // other users of it. A private one also may be closed when done.
    connection.bus = dbus_bus_get_private(DBUS_BUS_SESSION, &error);
    if (connection.bus == nullptr) {
        dbus_error_free(&error);
        return PortalAnswer::Unavailable;
    }
    // libdbus by default ends the process when a bus connection obtained this way is lost; here
    // the loop sees the loss and returns instead.
    dbus_connection_set_exit_on_disconnect(connection.bus, FALSE);

    // The request's object path follows from our name and a token of our
    // own; its Response is listened for before the call, so it cannot be missed.
    std::string sender = dbus_bus_get_unique_name(connection.bus);
    // The leading colon goes and dots become underscores, since an object path element allows only
    // letters, digits and underscores: ":1.42" becomes "1_42".
    sender.erase(0, sender.find_first_not_of(':'));
    for (char& c : sender)
        c = c == '.' ? '_' : c;
    // The mask keeps 24 bits, 0 to 16777215. Letters and digits alone keep the token valid as a
    // path element, and the random part keeps requests apart.
    const std::string token = "vornarium" + std::to_string(std::random_device{}() & 0xFFFFFF);
    const std::string handle = std::string(kPortalPath) + "/request/" + sender + "/" + token;
    const std::string match =
        "type='signal',interface='org.freedesktop.portal.Request',member='Response',path='" + handle + "'";
    // With an error argument this call waits for the bus to confirm, so the match is in place
    // before OpenFile is sent.
    dbus_bus_add_match(connection.bus, match.c_str(), &error);
    if (dbus_error_is_set(&error)) {
        dbus_error_free(&error);
        return PortalAnswer::Unavailable;
    }

    DBusMessage* call = dbus_message_new_method_call(kPortal, kPortalPath, kChooser, "OpenFile");
    DBusMessageIter args, dict;
    dbus_message_iter_init_append(call, &args);
    const char* parent = choice.parentWindow.c_str();
    const char* title = choice.title.c_str();
    dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &parent);
    dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &title);
    dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "{sv}", &dict);
    // The portal builds the request path from this token, so it must be the same one that went
    // into handle, or no Response would match.
    AppendStringVariant(&dict, "handle_token", token.c_str());
    AppendBoolVariant(&dict, "modal", true);
    AppendBoolVariant(&dict, "multiple", false);
    if (!choice.patterns.empty())
        AppendFilter(&dict, choice.filterName, choice.patterns);
    if (!choice.currentFolder.empty())
        AppendFolder(&dict, choice.currentFolder);
    dbus_message_iter_close_container(&args, &dict);
    // Waits for the method reply only, not for the user. Signals that come in meanwhile stay
    // queued on the connection for the loop below.
    DBusMessage* reply =
        dbus_connection_send_with_reply_and_block(connection.bus, call, kCallTimeoutMs, &error);
    dbus_message_unref(call);
    if (reply == nullptr) { // no portal, or one without a file chooser
        dbus_error_free(&error);
        return PortalAnswer::Unavailable;
    }
    dbus_message_unref(reply);
    const auto asked = std::chrono::steady_clock::now();

    // The user chooses for as long as it takes; the caller may give up.
    while (!abandon.load()) {
        // The wait ends after 200 ms even when nothing arrives, which bounds how long a set
        // abandon flag goes unnoticed.
        if (!dbus_connection_read_write(connection.bus, 200))
            return PortalAnswer::Unavailable; // the bus went away
        // Empties the queue before waiting again. Each popped message is owned here and must be
        // released, whether or not it is the Response.
        while (DBusMessage* message = dbus_connection_pop_message(connection.bus)) {
            const bool response =
                dbus_message_is_signal(message, "org.freedesktop.portal.Request", "Response") &&
                dbus_message_has_path(message, handle.c_str());
            if (!response) {
                dbus_message_unref(message);
                continue;
            }
            DBusMessageIter results;
            // The portal's codes are 0 for success, 1 for cancelled by the user and 2 for any
            // other ending. Starting at 2 makes a Response without a readable code count as the
            // last.
            dbus_uint32_t code = 2;
            std::string uri;
            if (dbus_message_iter_init(message, &results) &&
                dbus_message_iter_get_arg_type(&results) == DBUS_TYPE_UINT32) {
                dbus_message_iter_get_basic(&results, &code);
                if (dbus_message_iter_next(&results))
                    uri = FirstUri(&results);
            }
            dbus_message_unref(message);
            chosen = PathOfFileUri(uri);
            if (code == 0 && !chosen.empty())
                return PortalAnswer::Chosen;
            // A portal without a chooser of its own fails at once ("other"):
            // the program's chooser takes over. A user cancels later.
            const bool atOnce = std::chrono::steady_clock::now() - asked < std::chrono::seconds(1);
            // Code 2 after 0.2 seconds gives Unavailable, code 2 after 5 seconds gives Cancelled,
            // and code 1 gives Cancelled however early it comes.
            return code == 2 && atOnce ? PortalAnswer::Unavailable : PortalAnswer::Cancelled;
        }
    }
    // Giving up counts as a cancel, not as Unavailable, which would call for the program's own
    // chooser.
    return PortalAnswer::Cancelled;
}
