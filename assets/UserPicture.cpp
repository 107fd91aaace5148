// User pictures: decoding is delegated to the installed decoder, the texture
// is made by SOIL from the decoded pixels.
#include "assets/UserPicture.h"

#include <GL/gl.h>
#include <SOIL/SOIL.h>

namespace {
// Null until a decoder is installed; until then each load returns 0 before reaching SOIL or GL.
UserPictureDecoder installedDecoder = nullptr;
} // namespace

void SetUserPictureDecoder(UserPictureDecoder decoder) {
    installedDecoder = decoder;
}

unsigned int CreateUserPictureTexture(const DecodedPicture& picture) {
    // Must precede the casts below, which would turn a negative side into a huge size.
    if (picture.width <= 0 || picture.height <= 0 || (picture.channels != 3 && picture.channels != 4))
        return 0;
    // Widened before multiplying: 40000 x 20000 x 3 is 2.4 billion, too large for a 32-bit int.
    const std::size_t expected =
        static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height) * picture.channels;
    // SOIL receives no buffer length, so the size must match exactly: a 2 x 2 RGB picture needs 12
    // bytes, and rows padded to 8 bytes (16 in all) are refused.
    if (picture.pixels.size() != expected)
        return 0;
    return SOIL_create_OGL_texture(picture.pixels.data(), picture.width, picture.height, picture.channels,
                                   SOIL_CREATE_NEW_ID, kUserPictureSoilFlags);
}

bool DecodeWithInstalledDecoder(const std::string& path, DecodedPicture& picture) {
    return installedDecoder && installedDecoder(path, picture);
}

unsigned int LoadUserPictureTexture(const std::string& path) {
    DecodedPicture picture;
    if (!DecodeWithInstalledDecoder(path, picture))
        return 0;
    return CreateUserPictureTexture(picture);
}

void ReleaseUserPictureTexture(unsigned int texture) {
    if (texture != 0)
        glDeleteTextures(1, &texture);
}
