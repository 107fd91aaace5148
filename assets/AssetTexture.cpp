// Extract, load, delete: see the header.
#include "assets/AssetTexture.h"

#include "assets/AssetFile.h"
#include "assets/TextureLoader.h"

bool LoadAssetTexture(int id, const std::string& name, AssetLoader loader, unsigned int* texture) {
    const bool extracted = UseAsset(id, name, [&](const std::string& picture) {
        if (loader == AssetLoader::ColorKeyed)
            LoadColorKeyedTexture(picture, texture);
        else if (loader == AssetLoader::ColorKeyedLevelZero)
            LoadColorKeyedTexture(picture, texture, MipmapChain::Later);
        else
            LoadBitmapTexture(picture, texture);
    });
    if (!extracted) // the texture name exists whatever happened, as for a missing picture
        LoadBitmapTexture("", texture);
    return extracted;
}
