// The asset pattern for pictures in one call: extract an entry of the store,
// load the picture as a texture, delete the files (assets/AssetFile.h).
#pragma once

#include <string>

enum class AssetLoader {
    ColorKeyed,          // LoadColorKeyedTexture: the background picture
    ColorKeyedLevelZero, // the same, its mipmap chain made later (MipmapChain::Later)
    Bitmap,              // LoadBitmapTexture: every other picture
};

// Loads entry id, extracted under name, into a new texture name stored in
// *texture. A missing entry leaves the texture name without an image. False
// when the asset could not be extracted (reported as UseAsset says); the
// texture name then exists without an image too.
bool LoadAssetTexture(int id, const std::string& name, AssetLoader loader, unsigned int* texture);
