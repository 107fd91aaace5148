/*
 * Looks for signs of a session bus first, and only then lets Qt connect.
 */
#include "platform/qt/SessionBus.h"

#include <cstdlib>
#include <string>
#include <sys/stat.h>

QDBusConnection SessionBusIfRunning() {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    bool named = address != nullptr && *address != '\0';
    if (!named) {
        const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        struct stat info {};
        // The path must be absolute and lead to a socket; a plain file does not count.
        named = runtime != nullptr && *runtime == '/' &&
                stat((std::string(runtime) + "/bus").c_str(), &info) == 0 && S_ISSOCK(info.st_mode);
    }
    return named ? QDBusConnection::sessionBus() : QDBusConnection(QString());
}
