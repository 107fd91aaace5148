// The pictures and the sound that ship with the program, embedded in the
// executable in scrambled form and looked up by integer id. A client
// extracts an entry to a file in the storage directory, has it unscrambled
// beside it, loads or plays that file and deletes both files at once.
#pragma once

#include <string>

// Writes directory + name + ".ad" from entry id and unscrambles it into
// directory + name + ".bmp" (".wav" when name is exactly "Music").
// Returns 1 when the entry exists, 0 when it does not (nothing is written).
int ExtractAsset(int id, const std::string& directory, const std::string& name);
void UnscrambleAsset(const std::string& directory, const std::string& name);
// Deletes one file; a missing file is harmless.
void DeleteAssetFile(const std::string& path);
