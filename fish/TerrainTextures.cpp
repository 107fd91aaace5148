// The three textures that start-up loads beside the floor grid: "DiXing"
// (the background picture's entry a second time), "Water" and "GuangXian".
// Nothing draws them; they are loaded, like every built-in picture, by
// extracting, loading and deleting the asset.
#include "assets/AssetStore.h"
#include "assets/AssetTexture.h"
#include "fish/FloorGrid.h"

#include <GL/gl.h>

void CTerrain::LoadTextures() {
    LoadAssetTexture(kAssetBackground, "DiXing", AssetLoader::Bitmap, &groundTexture);
    LoadAssetTexture(kAssetWater, "Water", AssetLoader::Bitmap, &waterTexture);
    LoadAssetTexture(kAssetLightRays, "GuangXian", AssetLoader::Bitmap, &lightTexture);
}

void CTerrain::ReleaseTextures() {
    const unsigned int textures[] = {groundTexture, waterTexture, lightTexture};
    glDeleteTextures(3, textures);
    groundTexture = waterTexture = lightTexture = 0;
}
