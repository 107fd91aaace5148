// The table of the store's entries. The build generates its definition from
// the program's artwork and sound (tools/assetpack), already scrambled.
#pragma once

#include "assets/AssetStore.h"

#include <cstddef>

extern const AssetEntry kAssetEntries[];
extern const std::size_t kAssetEntryCount;
