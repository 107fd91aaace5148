// Picture files into GL textures. The built-in pictures are BMP files read
// by our own readers; the user's pictures go through a maintained decoder.
#pragma once

#include <string>

// 24-bit BMP, pure black made transparent, full mipmap chain (the background).
void LoadColorKeyedTexture(const std::string& path, unsigned int* texture);
// 8/24/32-bit BMP resampled to power-of-two sides, one level (fish, sprites).
void LoadBitmapTexture(const std::string& path, unsigned int* texture);
// A user's ".jpg", ".bmp" or ".png" picture; 0 on failure.
unsigned int LoadUserPictureTexture(const std::string& path);
