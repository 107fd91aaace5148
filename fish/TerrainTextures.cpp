// The three textures that start-up loads beside the floor grid: "DiXing"
// (the background picture's entry a second time), "Water" and "GuangXian".
// Nothing draws them; they are loaded, like every built-in picture, by
// extracting, loading and deleting the asset.
#include "assets/AssetStore.h"
#include "assets/AssetTexture.h"
#include "fish/FloorGrid.h"

namespace {
void Load(int id, const char* name, GlTexture& texture) {
    unsigned int made = 0;
    LoadAssetTexture(id, name, AssetLoader::Bitmap, &made);
    texture.Reset(made);
}
} // namespace

void CTerrain::LoadTextures() {
    Load(kAssetBackground, "DiXing", groundTexture);
    Load(kAssetWater, "Water", waterTexture);
    Load(kAssetLightRays, "GuangXian", lightTexture);
}

void CTerrain::ReleaseTextures() {
    groundTexture.Reset();
    waterTexture.Reset();
    lightTexture.Reset();
}
