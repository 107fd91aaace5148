// The pictures and the sound that ship with the program, embedded in the
// executable in scrambled form and looked up by integer id. A client
// extracts an entry to a file, has it unscrambled beside it, loads or plays
// that file and deletes both files at once. Clients go through UseAsset
// (assets/AssetFile.h), which does all of that in a private folder.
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

// Lets the kernel drop the entry's pages from memory once they have been
// read (they are file pages of the executable, fetched again if needed).
void ReleaseAssetEntryPages(const AssetEntry& entry);

// The unscrambled file of an asset: directory + name + ".bmp", or ".wav"
// when name is exactly "Music".
std::string AssetOutputPath(const std::string& directory, const std::string& name);

// Writes directory + name + ".ad" from entry id and unscrambles it into the
// output file. Both files are created new: an existing file or a symbolic
// link at either name is never opened, so a planted link cannot redirect
// the write. Returns 1 when the entry was extracted, 0 when the store has no
// such entry (nothing is written), -1 on failure, with the file and the
// reason in *error when error is given.
int ExtractAsset(int id, const std::string& directory, const std::string& name, std::string* error = nullptr);
// Unscrambles directory + name + ".ad" into a new output file. False, with
// the file and the reason in *error, when either file cannot be opened or
// the output cannot be written.
bool UnscrambleAsset(const std::string& directory, const std::string& name, std::string* error = nullptr);
// Deletes one file; a missing file is harmless.
void DeleteAssetFile(const std::string& path);
