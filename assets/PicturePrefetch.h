// The pictures start-up needs first, read on a worker thread while start-up
// still loads libraries, opens the window and makes the rendering context:
// the background (its cached full-size level, assets/BackgroundCache.h, when
// there is one, else the picture itself) and then the fifteen fish pictures,
// each extracted, unscrambled and decoded as start-up would. None of it
// needs GL, and all of it would otherwise sit on the way to the first frame.
//
// Each picture is handed over as soon as the worker has read it: start-up
// waits for the picture it asks for, not for the ones after it. A picture
// the worker could not read is left to start-up, which reads it itself and
// reports any failure the usual way: the worker never reports.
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

// Starts reading: the background from cacheDirectory when it holds the level
// ("" to skip the cache), every picture else through private folders of
// storage (which must already exist). While a prefetch is running, a second
// call does nothing; one started later drops what the last one left untaken.
void StartPicturePrefetch(const std::string& storage, const std::string& cacheDirectory);

// Wait until the worker is done with one picture and hand it over, once.
// False when no prefetch was started, the picture was taken already, or it
// failed.
bool TakePrefetchedBackground(PrefetchedBackground& out);
bool TakePrefetchedKindPicture(int kind, BitmapImage& out);

// Ends the prefetch: the worker stops after the picture it is reading, is
// joined, and what it left untaken is dropped. The program calls it at
// shutdown, before static destruction; safe to call at any time and twice.
void StopPicturePrefetch();
