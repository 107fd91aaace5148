// The narrow C interface between the program and its music decoder module,
// vornarium-ffmpeg.so (audio/ffmpeg/), which holds every FFmpeg call. The
// program links no FFmpeg itself, so it starts without resolving the ninety
// libraries that libavformat brings; the module is loaded when music is first
// opened (audio/MusicDecoderLoader.h).
//
// The module exports one C function, vornarium_music_decoder, returning its
// table. `version` stays the first member for good: the program reads it
// before anything else and uses the table only when it equals
// kMusicDecoderVersion. Change the version with any change to the table's
// layout or to what a member does.
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" {

// One open track, owned by the module.
struct VornariumMusicDecoder;

struct VornariumMusicDecoderTable {
    int version;
    // Reads the file open for reading at fd (the module owns it from here
    // on, and closes it with the track or at once when null is returned),
    // finds its first audio stream and readies its decoder, with output in
    // signed 16-bit interleaved stereo at rate frames a second. name (the
    // file's name; may be null) only hints at the format by its extension:
    // the file is never opened again by name. Null for an unreadable or
    // soundless file, including one whose first many megabytes give no sound.
    // Other streams (video) are never decoded.
    VornariumMusicDecoder* (*open)(int fd, const char* name, int rate);
    // The container's length in milliseconds: the audio stream's own if it
    // has one, else the whole file's; 0 when unknown.
    int (*lengthMs)(const VornariumMusicDecoder* decoder);
    // Decodes until some sound is ready: 1 with *samples pointing at *frames
    // frames (valid until the next call on this decoder), or 0 once the
    // stream has ended (and on every call after that, until a seek). Many
    // megabytes read without any sound also end the stream.
    int (*decode)(VornariumMusicDecoder* decoder, const std::int16_t** samples, std::size_t* frames);
    // Moves so that the next sound decoded starts at ms from the start of
    // the track (or as near as the file allows).
    void (*seek)(VornariumMusicDecoder* decoder, int ms);
    // Frees everything the track holds; null is allowed.
    void (*close)(VornariumMusicDecoder* decoder);
};

// The module's one export, by this name.
using VornariumMusicDecoderEntry = const VornariumMusicDecoderTable* (*)();
#define VORNARIUM_MUSIC_DECODER_ENTRY "vornarium_music_decoder"
}

constexpr int kMusicDecoderVersion = 2;
