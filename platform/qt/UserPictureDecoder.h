// The decoder for the user's pictures: Qt's image reader, which handles
// progressive JPEG, 16-bit PNG and modern BMP headers and rejects damaged
// files without crashing. The windowed program installs it at start
// (SetUserPictureDecoder, assets/UserPicture.h).
//
// Memory stays bounded whatever the file claims: a picture is decoded only
// when its full pixel buffer fits in kDecodeLimitMiB, and a picture larger
// than kMaxPictureSide on a side is reduced to fit (JPEG decodes straight at
// the smaller size), so the copies made for the texture stay small too. A
// background behind the fish needs no more, and SOIL's compression of a
// larger texture would hold the window for seconds.
#pragma once

#include "platform/DecodedPicture.h"

#include <string>

inline constexpr int kDecodeLimitMiB = 128;
inline constexpr int kMaxPictureFileMiB = 256; // no picture file of a background comes near
inline constexpr int kMaxPictureSide = 2048;

// Decodes a picture into packed RGB or RGBA rows, top row first. The path
// is the file system's bytes; anything but a regular file is refused.
bool DecodeUserPicture(const std::string& path, DecodedPicture& picture);
