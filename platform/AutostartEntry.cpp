#include "platform/AutostartEntry.h"

#include "platform/AtomicFile.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string ConfigHome() {
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config != nullptr && config[0] == '/')
        return config;
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/')
        return std::string(home) + "/.config";
    if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr)
        return std::string(entry->pw_dir) + "/.config";
    return {};
}

std::string AutostartFolder() {
    std::string base = ConfigHome();
    if (base.empty())
        return {};
    while (base.size() > 1 && base.back() == '/')
        base.pop_back();
    return base + "/autostart";
}

// mkdir -p; folders it makes get mode 0700, as the storage directory does.
bool MakeFolders(const std::string& path, std::string& error) {
    for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string prefix = path.substr(0, slash);
        if (mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST) {
            error = prefix + ": " + std::strerror(errno);
            return false;
        }
        if (slash == std::string::npos)
            break;
    }
    struct stat info {};
    if (stat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        error = path + ": not a folder";
        return false;
    }
    return true;
}

} // namespace

std::string AutostartEntryPath() {
    const std::string folder = AutostartFolder();
    return folder.empty() ? std::string() : folder + "/" + kAutostartFileName;
}

std::string AutostartEntryText() {
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Vornarium Screen Saver\n"
           "Comment=Shows the aquarium when the session has been idle for a while\n"
           "Icon=vornarium\n"
           "TryExec=vornarium\n"
           "Exec=vornarium --saver\n"
           "Terminal=false\n"
           "NoDisplay=true\n"
           "X-GNOME-Autostart-enabled=true\n";
}

bool AutostartEntryExists() {
    const std::string path = AutostartEntryPath();
    struct stat info {};
    return !path.empty() && lstat(path.c_str(), &info) == 0;
}

bool WriteAutostartEntry(std::string& error) {
    const std::string folder = AutostartFolder();
    if (folder.empty()) {
        error = "no configuration folder (neither XDG_CONFIG_HOME nor HOME is set)";
        return false;
    }
    if (!MakeFolders(folder, error))
        return false;
    return ReplaceFileAtomically(AutostartEntryPath(), AutostartEntryText(), error);
}

bool RemoveAutostartEntry(std::string& error) {
    const std::string path = AutostartEntryPath();
    if (path.empty() || unlink(path.c_str()) == 0 || errno == ENOENT)
        return true;
    error = path + ": " + std::strerror(errno);
    return false;
}
