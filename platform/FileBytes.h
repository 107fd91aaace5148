// Reading a whole file into memory, for the picture readers and the asset
// packer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Replaces bytes with the file's content. False when the file cannot be
// opened or a read fails.
bool ReadFileBytes(const std::string& path, std::vector<std::uint8_t>& bytes);
