// The decoder for the user's pictures: Qt's image reader, which handles
// progressive JPEG, 16-bit PNG and modern BMP headers and rejects damaged
// files without crashing. The windowed program installs it at start.
#pragma once

#include "assets/UserPicture.h"

#include <string>

// Decodes a picture into packed RGB or RGBA rows, top row first.
bool DecodeUserPicture(const std::string& path, DecodedPicture& picture);
// SetUserPictureDecoder(DecodeUserPicture).
void InstallUserPictureDecoder();
