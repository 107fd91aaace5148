// The built-in background's full-size texture level, kept between runs.
//
// The picture's sides are not powers of two, so GLU resamples it to the
// next ones before it becomes a texture: about 120 ms on the way to every
// first frame, for a result that only changes with the picture, the GLU
// library and the renderer's largest texture size. The first run stores the
// level it got from GLU in the cache directory; later runs upload it as it
// is and make the smaller levels only when a frame needs them, exactly as
// GLU makes them. A file that does not match in every respect is ignored
// and written anew.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct CachedBackground {
    std::uint64_t key = 0;     // what the level was made from
    int maxTextureSize = 0;    // the renderer's limit when it was made
    int width = 0, height = 0; // powers of two
    std::vector<std::uint8_t> rgba;
};

// The key of the current picture and GLU library (no GL needed).
std::uint64_t BackgroundCacheKey();

// The cached level in directory (ending in "/"), when a well-formed file
// with this key is there. No GL needed: safe on a worker thread.
bool ReadBackgroundCache(const std::string& directory, std::uint64_t key, CachedBackground& out);

// Stores the level, replacing the file atomically, so that a reader never
// sees half a file. Failures only mean a slower next start.
void WriteBackgroundCache(const std::string& directory, const CachedBackground& level);
