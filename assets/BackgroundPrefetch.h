// The built-in background picture, read on a worker thread while start-up
// still loads libraries, opens the window and makes the rendering context:
// the cached full-size level (assets/BackgroundCache.h) when there is one,
// else the picture itself (extracted, unscrambled and decoded). None of it
// needs GL, and all of it would otherwise sit on the way to the first frame.
//
// A prefetch that failed, or none at all, leaves start-up to read the
// picture itself, which reports any failure the usual way: the worker never
// reports anything.
#pragma once

#include "assets/BackgroundCache.h"
#include "assets/BitmapReader.h"

#include <cstdint>
#include <string>
#include <vector>

struct PrefetchedBackground {
    bool fromCache = false;
    CachedBackground level;         // when fromCache
    std::vector<std::uint8_t> rgba; // otherwise: as ReadBitmapRGBA gives it
    BitmapInfoHeader info{};
};

// Starts reading "BackGround0": from cacheDirectory when it holds the level
// ("" to skip the cache), else through a private folder of storage (which
// must already exist). While one prefetch waits to be taken, a second call
// does nothing.
void StartBackgroundPrefetch(const std::string& storage, const std::string& cacheDirectory);

// Waits for the prefetch and hands over what it read. False when none was
// started, it was taken already, or it failed.
bool TakePrefetchedBackground(PrefetchedBackground& out);
