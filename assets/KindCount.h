// How many fish kinds there are: each has its skin picture in the asset
// store (kAssetFishBase + kind, assets/AssetStore.h) and its count in the
// settings block.
#pragma once

constexpr int kKindCount = 15; // fish kinds 0..14
