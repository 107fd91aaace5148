// The built-in background picture becomes backgroundTexture. Its sides are
// not powers of two, so GLU resamples it and makes every smaller level at
// load. With the cheaper paths on, the resampled full-size level is kept in
// the cache directory after the first run, and later runs upload just that
// level; the smaller ones are made from it when a frame first shows the
// picture smaller than it is, exactly as GLU makes them.
#include "view/AquariumScene.h"

#include "assets/AssetStore.h"
#include "assets/AssetTexture.h"
#include "assets/BackgroundCache.h"
#include "assets/PicturePrefetch.h"
#include "assets/TextureLoader.h"
#include "platform/ReadOnlyRun.h"
#include "platform/StoragePaths.h"

#include <GL/gl.h>
#include <vector>

namespace {
GLint MaxTextureSize() {
    GLint size = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
    return size;
}

// What GLU made of the picture, for the next run.
void StoreResampledLevel(unsigned int texture, const std::string& cacheDirectory) {
    glBindTexture(GL_TEXTURE_2D, texture);
    GLint width = 0, height = 0, smaller = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 1, GL_TEXTURE_WIDTH, &smaller);
    if (smaller == 0 || width <= 0 || height <= 0)
        return; // uploaded as it is: nothing to save
    CachedBackground level;
    level.key = BackgroundCacheKey();
    level.maxTextureSize = MaxTextureSize();
    level.width = width;
    level.height = height;
    try {
        level.rgba.resize(static_cast<std::size_t>(width) * height * 4);
    } catch (const std::bad_alloc&) {
        return;
    }
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, level.rgba.data());
    WriteBackgroundCache(cacheDirectory, level);
}

// The cached level as the texture, when there is one made for this
// renderer: from the prefetch, or read now when nothing was prefetched
// (a prefetch that read the picture itself found no usable file).
bool UploadCachedLevel(PrefetchedBackground* ahead, const std::string& cacheDirectory,
                       unsigned int* texture) {
    CachedBackground level;
    if (ahead != nullptr) {
        if (!ahead->fromCache)
            return false;
        level = std::move(ahead->level);
    } else if (!ReadBackgroundCache(cacheDirectory, BackgroundCacheKey(), level)) {
        return false;
    }
    if (level.maxTextureSize != MaxTextureSize())
        return false;
    BitmapInfoHeader info{};
    info.width = level.width;
    info.height = level.height;
    UploadColorKeyedTexture(level.rgba, info, texture, MipmapChain::Later);
    return true;
}
// The full-size level's size, which the frame plans its filter with; read
// once here, at load, so no frame reads it back.
void TakeBackgroundSize(SceneGlObjects& objects) {
    objects.backgroundSize[0] = objects.backgroundSize[1] = 0;
    if (objects.backgroundTexture.Name() == 0)
        return;
    glBindTexture(GL_TEXTURE_2D, objects.backgroundTexture.Name());
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &objects.backgroundSize[0]);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &objects.backgroundSize[1]);
}
} // namespace

bool AquariumScene::LoadBackgroundTexture() {
    unsigned int backgroundTexture = 0; // the name made here, handed to glObjects
    PrefetchedBackground ahead;
    const bool prefetched = TakePrefetchedBackground(ahead);
    const std::string cacheDirectory = options.backgroundCache ? FindCacheDirectory() : std::string();
    if (!cacheDirectory.empty() &&
        UploadCachedLevel(prefetched ? &ahead : nullptr, cacheDirectory, &backgroundTexture)) {
        glObjects->backgroundTexture.Reset(backgroundTexture);
        TakeBackgroundSize(*glObjects);
        return true;
    }

    // The smaller levels wait, with the cheaper paths on, until a frame shows
    // the picture smaller than it is (for sides that are powers of two).
    bool loaded = true;
    if (prefetched && !ahead.fromCache)
        UploadColorKeyedTexture(ahead.rgba, ahead.info, &backgroundTexture,
                                options.lazyMipmaps ? MipmapChain::Later : MipmapChain::Now);
    else
        loaded =
            LoadAssetTexture(kAssetBackground, "BackGround0",
                             options.lazyMipmaps ? AssetLoader::ColorKeyedLevelZero : AssetLoader::ColorKeyed,
                             &backgroundTexture);
    glObjects->backgroundTexture.Reset(backgroundTexture);
    // A read-only run (the screen-saver mode) only reads the kept level.
    if (loaded && !cacheDirectory.empty() && !readOnlyRun)
        StoreResampledLevel(backgroundTexture, cacheDirectory);
    TakeBackgroundSize(*glObjects);
    return loaded;
}
