#include "platform/StoragePaths.h"

#include "platform/ReadOnlyRun.h"

#include <cerrno>
#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* kProgramFolder = "vornarium";

// The value of an XDG-style variable when it names an absolute path.
std::string AbsoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || value[0] != '/')
        return {};
    return value;
}

std::string HomeDirectory() {
    std::string home = AbsoluteFromEnvironment("HOME");
    if (home.empty()) {
        if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr)
            home = entry->pw_dir;
    }
    return home;
}

// mkdir -p with mode 0700 for every directory it creates. True when path
// ends up being a directory.
bool MakeDirectories(const std::string& path) {
    for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string prefix = path.substr(0, slash);
        if (mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST)
            return false;
        if (slash == std::string::npos)
            break;
    }
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// base/vornarium/ created when needed, or "" when that fails.
std::string ProgramDirectoryUnder(const std::string& base) {
    if (base.empty())
        return {};
    std::string directory = base;
    while (directory.size() > 1 && directory.back() == '/')
        directory.pop_back();
    directory += '/';
    directory += kProgramFolder;
    if (readOnlyRun)
        return directory + '/';
    if (!MakeDirectories(directory))
        return {};
    return directory + '/';
}

// base/vornarium/ where base is the XDG variable's value, or the home
// directory's folder that stands in for it when the variable is not usable.
std::string ProgramDirectoryUnderXdg(const char* variable, const char* homeFolder) {
    std::string base = AbsoluteFromEnvironment(variable);
    if (base.empty()) {
        const std::string home = HomeDirectory();
        if (home.empty())
            return {};
        base = home + homeFolder;
    }
    return ProgramDirectoryUnder(base);
}

} // namespace

std::string FindStorageDirectory() {
    return ProgramDirectoryUnderXdg("XDG_CONFIG_HOME", "/.config");
}

std::string FindCacheDirectory() {
    return ProgramDirectoryUnderXdg("XDG_CACHE_HOME", "/.cache");
}

std::string FindSaverScratchBase() {
    for (const char* variable : {"XDG_RUNTIME_DIR", "TMPDIR"}) {
        std::string base = AbsoluteFromEnvironment(variable);
        struct stat info {};
        if (!base.empty() && stat(base.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
            access(base.c_str(), W_OK | X_OK) == 0)
            return base.back() == '/' ? base : base + '/';
    }
    return "/tmp/";
}

std::string FindLockDirectory() {
    std::string directory = ProgramDirectoryUnder(AbsoluteFromEnvironment("XDG_RUNTIME_DIR"));
    if (directory.empty() || access(directory.c_str(), W_OK | X_OK) != 0)
        directory = FindStorageDirectory();
    return directory;
}
