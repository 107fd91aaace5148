// A plain-text description of the scene's state, one record per line, for
// comparing whole runs: the generator, the counts, the emitter, every fish
// slot and every flake slot. New records are added at the end.
#pragma once

#include <string>

class AquariumScene;

// Writes the dump to path; false when the file cannot be written.
bool WriteSceneDump(const AquariumScene& scene, const std::string& path);
