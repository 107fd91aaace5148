// Extract, load, delete: see the header.
#include "assets/AssetTexture.h"

#include "assets/AssetStore.h"
#include "assets/TextureLoader.h"
#include "settings/AquariumSettings.h"

void LoadAssetTexture(int id, const std::string& name, AssetLoader loader, unsigned int* texture) {
    const std::string directory = GetStorageDirectory();
    ExtractAsset(id, directory, name);
    const std::string picture = directory + name + ".bmp";
    if (loader == AssetLoader::ColorKeyed)
        LoadColorKeyedTexture(picture, texture);
    else
        LoadBitmapTexture(picture, texture);
    DeleteAssetFile(directory + name + ".ad");
    DeleteAssetFile(picture);
}
