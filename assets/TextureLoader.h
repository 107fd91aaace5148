// Picture files into GL textures. The built-in pictures are BMP files read
// by our own readers (assets/BitmapReader.h); the user's pictures are decoded
// by a decoder the windowed program installs (assets/UserPicture.h).
// Every call needs a current GL context. A picture that cannot be read
// leaves its texture name in existence without an image.
#pragma once

#include "assets/BitmapReader.h"
#include "assets/UserPicture.h" // LoadUserPictureTexture

#include <cstdint>
#include <string>
#include <vector>

// When LoadColorKeyedTexture makes the smaller levels of its picture.
enum class MipmapChain {
    Now,   // all levels at load, the minifying filter mipmapped
    Later, // the full-size level only, filtered GL_LINEAR until EnsureMipmapChain
};

// 24-bit BMP, pure black made transparent, full mipmap chain, repeat wrap
// (the background picture). A picture whose sides are not powers of two
// always gets its chain at load.
void LoadColorKeyedTexture(const std::string& path, unsigned int* texture,
                           MipmapChain chain = MipmapChain::Now);
// The same for a picture already read with ReadBitmapRGBA (an empty one
// leaves the texture without an image).
void UploadColorKeyedTexture(const std::vector<std::uint8_t>& rgba, const BitmapInfoHeader& info,
                             unsigned int* texture, MipmapChain chain = MipmapChain::Now);
// Gives the bound texture the mipmap chain it was loaded without, built from
// its full-size level exactly as LoadColorKeyedTexture builds it at load.
// Does nothing when the chain exists.
void EnsureMipmapChain();
// 8/24/32-bit BMP resampled to power-of-two sides up to 512, one level,
// linear filters (fish, sprites and the other built-in pictures).
void LoadBitmapTexture(const std::string& path, unsigned int* texture);
// Fills the bound texture from a BMP file as LoadBitmapTexture does.
void UploadBitmapFile(const std::string& path);
// The same two for a picture already read with ReadBitmapFile.
void LoadBitmapImageTexture(const BitmapImage& image, unsigned int* texture);
void UploadBitmapImage(const BitmapImage& image);

// A picture ready for glTexImage2D.
struct TextureImage {
    unsigned int format = 0; // GL_BGR_EXT or GL_BGRA_EXT
    int components = 0;      // 3 or 4
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels; // resampled pixels, rows 4-byte aligned; only when resampled
};

// Resamples a picture to power-of-two sides (at least 2, at most the GL
// maximum capped at 512). False when the picture can be uploaded as it is
// (then format and components describe it) or when no buffer could be made.
// 8-bit pictures are always expanded through their palette and resampled.
bool ScaleToPowerOfTwo(const BitmapImage& image, TextureImage& out);
