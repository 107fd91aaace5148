// A music decoder module of another version than the program's, for the
// loader's test: the program must refuse its table without calling into it.
#include "audio/MusicDecoderAbi.h"

extern "C" __attribute__((visibility("default"))) const VornariumMusicDecoderTable*
vornarium_music_decoder() {
    static const VornariumMusicDecoderTable table{
        kMusicDecoderVersion + 1, nullptr, nullptr, nullptr, nullptr, nullptr};
    return &table;
}
