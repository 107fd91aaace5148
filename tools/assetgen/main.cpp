// vornarium-assetgen: paints the program's built-in pictures and makes its
// ambient sound, deterministically, into one directory:
//
//   vornarium-assetgen OUTPUT_DIR
//
// BackGround0.bmp, fish0.bmp ... fish14.bmp, Water.bmp, GuangXian.bmp,
// Particle1.bmp and Music.wav. The build packs them into the asset store.
#include "Artwork.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
        return 2;
    }
    const std::string dir = std::string(argv[1]) + "/";
    bool ok = art::WriteBmp24(dir + "BackGround0.bmp", art::PaintBackground(), true);
    for (int kind = 0; kind < 15; ++kind)
        ok =
            art::WriteBmp24(dir + "fish" + std::to_string(kind) + ".bmp", art::PaintFishSheet(kind), false) &&
            ok;
    ok = art::WriteBmp24(dir + "Water.bmp", art::PaintWaterTile(), false) && ok;
    ok = art::WriteBmp24(dir + "GuangXian.bmp", art::PaintLightRays(), false) && ok;
    ok = art::WriteBmp24(dir + "Particle1.bmp", art::PaintBubble(), false) && ok;
    ok = art::WriteAmbientLoop(dir + "Music.wav") && ok;
    if (!ok) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
