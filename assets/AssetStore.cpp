// Placeholder until the asset store lands.
#include "assets/AssetStore.h"

#include <cstdio>

int ExtractAsset(int, const std::string&, const std::string&) { return 0; }
void UnscrambleAsset(const std::string&, const std::string&) {}
void DeleteAssetFile(const std::string& path) { std::remove(path.c_str()); }
