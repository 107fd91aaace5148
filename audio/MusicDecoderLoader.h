// Finds the music decoder module (audio/MusicDecoderAbi.h) when music is
// first opened, so that FFmpeg's libraries stay out of the program's start.
//
// The module, kMusicDecoderModule, is loaded from the folder it is installed
// in, <libdir>/vornarium/, found from the running executable's own folder,
// or else from that folder itself, where it sits in the build tree. The
// full path is worked out here rather than left to the dynamic loader's run
// path, which does not apply when a sanitizer's runtime makes the call. It
// is never looked up in the current folder nor at a path from the settings.
//
// When it cannot be loaded (missing, not a module, another version) music is
// not played, and one line saying why goes to stderr, once.
#pragma once

#include "audio/MusicDecoderAbi.h"

#include <string>

inline constexpr const char* kMusicDecoderModule = "vornarium-ffmpeg.so";

// The module's table, loaded at the first call; null when it is unavailable.
// Later calls answer at once, with the same table (the module stays loaded
// for the life of the process).
const VornariumMusicDecoderTable* MusicDecoder();

// Names the module that MusicDecoder loads from now on and forgets the
// earlier answer. For tests (a missing or wrong module); the program itself
// never calls it.
void UseMusicDecoderModule(const std::string& file);
