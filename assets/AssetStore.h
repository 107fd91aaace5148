// The pictures and the sound that ship with the program, embedded in the
// executable in scrambled form and looked up by integer id. A client
// extracts an entry to a file in the storage directory, has it unscrambled
// beside it, loads or plays that file and deletes both files at once.
#pragma once

#include <cstddef>
#include <string>

// Ids of the store's entries (all of type "RCAD").
constexpr int kAssetBackground = 154; // "BackGround0", extracted a second time as "DiXing"
constexpr int kAssetLightRays = 164;  // "GuangXian"
constexpr int kAssetWater = 165;      // "Water"
constexpr int kAssetParticle = 166;   // "Particle1", the bubble sprite
constexpr int kAssetMusic = 227;      // "Music", the ambient loop (a WAVE file)
constexpr int kAssetFishBase = 10000; // "fish0" ... "fish14" at 10000 + kind

// One entry of the store: a whole file in scrambled form.
struct AssetEntry {
    const char* type; // "RCAD"
    int id;
    const unsigned char* bytes;
    std::size_t size;
};

// The entry with this type and id, or nullptr when the store has none.
const AssetEntry* FindAssetEntry(int id, const char* type = "RCAD");

// Writes directory + name + ".ad" from entry id and unscrambles it into
// directory + name + ".bmp" (".wav" when name is exactly "Music").
// Returns 1 when the entry exists, 0 when it does not (nothing is written).
// An existing ".ad" file is overwritten from its start but not truncated.
int ExtractAsset(int id, const std::string& directory, const std::string& name);
// Unscrambles directory + name + ".ad" into the output file. When either
// file cannot be opened it writes the reason on standard error and ends the
// process with exit code 1: start-up cannot go on without its assets.
void UnscrambleAsset(const std::string& directory, const std::string& name);
// Deletes one file; a missing file is harmless.
void DeleteAssetFile(const std::string& path);
