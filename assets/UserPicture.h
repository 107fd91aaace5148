// Textures from the user's own pictures (the background slideshow). The
// pictures are decoded by a maintained decoder that the windowed program
// installs (platform/qt/UserPictureDecoder.h); SOIL builds the texture with
// mipmaps, flipped rows, DXT compression and NTSC-safe colours.
#pragma once

#include "platform/DecodedPicture.h"

#include <string>

// Fills picture from the file at path; false when it cannot be decoded.
using UserPictureDecoder = bool (*)(const std::string& path, DecodedPicture& picture);

// Installs the decoder (nullptr removes it; then no picture can be loaded).
void SetUserPictureDecoder(UserPictureDecoder decoder);

// SOIL's flags for user pictures: mipmaps, invert y, DXT, NTSC-safe RGB.
constexpr unsigned int kUserPictureSoilFlags = 178;

// Decodes with the installed decoder; false without one. Safe on any thread
// (the pictures are decoded off the window's thread).
bool DecodeWithInstalledDecoder(const std::string& path, DecodedPicture& picture);

// A user's ".jpg", ".bmp" or ".png" picture as a new texture; 0 on failure.
unsigned int LoadUserPictureTexture(const std::string& path);
// Deletes a texture made by LoadUserPictureTexture (0 is ignored).
void ReleaseUserPictureTexture(unsigned int texture);
// The texture step alone: a new texture name, or 0 when SOIL fails or the
// picture is empty or malformed.
unsigned int CreateUserPictureTexture(const DecodedPicture& picture);
