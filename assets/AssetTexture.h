// The asset pattern for pictures in one call: extract an entry of the store
// into the storage directory, load the picture as a texture, delete both
// files. The directory is looked up afresh on every call.
#pragma once

#include <string>

enum class AssetLoader {
    ColorKeyed, // LoadColorKeyedTexture: the background picture
    Bitmap,     // LoadBitmapTexture: every other picture
};

// Extracts entry id as name + ".ad" / name + ".bmp", loads the ".bmp" into
// a new texture name stored in *texture, then deletes the ".ad" file and the
// ".bmp" file. A missing entry leaves the texture name without an image.
void LoadAssetTexture(int id, const std::string& name, AssetLoader loader, unsigned int* texture);
