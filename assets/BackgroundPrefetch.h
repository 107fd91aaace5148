// The built-in background picture, read on a worker thread while start-up
// still loads libraries, opens the window and makes the rendering context:
// extraction, unscrambling and decoding need no GL and would otherwise sit
// on the way to the first frame. Start-up then only uploads it.
//
// A prefetch that failed, or none at all, leaves start-up to read the
// picture itself, which reports any failure the usual way: the worker never
// reports anything.
#pragma once

#include "assets/BitmapReader.h"

#include <cstdint>
#include <string>
#include <vector>

// Starts reading "BackGround0" into a private folder of storage (which
// must already exist). While one is waiting to be taken, a second call
// does nothing.
void StartBackgroundPrefetch(const std::string& storage);

// Waits for the prefetch and hands over its picture (RGBA, black made
// transparent, as ReadBitmapRGBA gives it). False when none was started,
// it was taken already, or it failed.
bool TakePrefetchedBackground(std::vector<std::uint8_t>& rgba, BitmapInfoHeader& info);
