#include "audio/MusicDecoderLoader.h"

#include <cstdio>
#include <dlfcn.h>
#include <mutex>

namespace {

std::mutex guard;
std::string moduleFile = kMusicDecoderModule;
bool tried = false;
const VornariumMusicDecoderTable* table = nullptr;

std::string LoadError(const std::string& file) {
    const char* error = dlerror();
    return error != nullptr ? error : file + ": cannot be loaded";
}

// Loads file and checks its table; the answer and, when there is none, why.
// A module once loaded stays, even a rejected one: FFmpeg's libraries are
// not made to be unloaded, and tracks opened through it may still play.
const VornariumMusicDecoderTable* Load(const std::string& file, std::string& why) {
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
