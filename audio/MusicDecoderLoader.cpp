#include "audio/MusicDecoderLoader.h"

#include <cstdio>
#include <dlfcn.h>
#include <mutex>
#include <unistd.h>

namespace {

std::mutex guard;
std::string moduleFile = kMusicDecoderModule;
bool tried = false;
const VornariumMusicDecoderTable* table = nullptr;

// The module's full path: a name with a folder as it is, a bare name in the
// installed module folder or else beside the executable; "" when neither
// holds it.
std::string Locate(const std::string& file) {
    if (file.find('/') != std::string::npos)
        return file;
    char self[4096];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0)
        return {};
    const std::string executable(self, static_cast<size_t>(n));
    const std::string folder = executable.substr(0, executable.rfind('/') + 1);
    for (const std::string& candidate : {folder + VORNARIUM_MODULE_FROM_BINDIR + "/" + file, folder + file})
        if (access(candidate.c_str(), F_OK) == 0)
            return candidate;
    return {};
}

std::string LoadError(const std::string& file) {
    const char* error = dlerror();
    return error != nullptr ? error : file + ": cannot be loaded";
}

// Loads file and checks its table; the answer and, when there is none, why.
// A module once loaded stays, even a rejected one: FFmpeg's libraries are
// not made to be unloaded, and tracks opened through it may still play.
const VornariumMusicDecoderTable* Load(const std::string& name, std::string& why) {
    const std::string file = Locate(name);
    if (file.empty()) {
        why = name + ": not found beside the program nor in its module folder";
        return nullptr;
    }
    // RTLD_LOCAL: FFmpeg's symbols stay out of the program's namespace.
    void* module = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        why = LoadError(file);
        return nullptr;
    }
    auto entry = reinterpret_cast<VornariumMusicDecoderEntry>(dlsym(module, VORNARIUM_MUSIC_DECODER_ENTRY));
    if (entry == nullptr) {
        why = LoadError(file);
        return nullptr;
    }
    const VornariumMusicDecoderTable* loaded = entry();
    if (loaded == nullptr || loaded->version != kMusicDecoderVersion) {
        why = file + ": version " + (loaded != nullptr ? std::to_string(loaded->version) : "none") +
              ", this program needs version " + std::to_string(kMusicDecoderVersion);
        return nullptr;
    }
    return loaded;
}

} // namespace

const VornariumMusicDecoderTable* MusicDecoder() {
    std::lock_guard lock(guard);
    if (!tried) {
        tried = true;
        std::string why;
        table = Load(moduleFile, why);
        if (table == nullptr)
            std::fprintf(stderr, "vornarium: music decoding unavailable: %s\n", why.c_str());
    }
    return table;
}

void UseMusicDecoderModule(const std::string& file) {
    std::lock_guard lock(guard);
    moduleFile = file;
    tried = false;
    table = nullptr;
}
