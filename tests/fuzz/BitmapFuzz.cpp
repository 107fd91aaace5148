// Fuzz target for the BMP readers and the power-of-two resampler. Besides
// the sanitizers' own checks it asserts the sizes that the texture uploads
// rely on: whatever a reader accepts, the GL calls that follow must find
// every byte they read inside the buffer.
#include "assets/BitmapReader.h"
#include "assets/TextureLoader.h"
#include "platform/headless/OffscreenContext.h"

#include <GL/gl.h>
#include <cstdint>
#include <cstdlib>

namespace {
void Require(bool condition) {
    if (!condition)
        std::abort();
}
} // namespace

// The GL context lives until exit; what OSMesa keeps for it is not ours.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libOSMesa.so\n";
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static OffscreenContext context(4, 4); // ScaleToPowerOfTwo asks GL for its size limit
    Require(context.ok());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    BitmapInfoHeader info;
    const std::vector<std::uint8_t> rgba = ParseBitmapRGBA(data, size, info);
    if (!rgba.empty()) // the mipmap builder reads width * height * 4 bytes
        Require(rgba.size() / 4 >=
                static_cast<std::size_t>(info.width) * static_cast<std::size_t>(info.height));

    BitmapImage image;
    if (!ParseBitmapFile(data, size, image))
        return 0;
    Require(image.pixelOffset + image.pixelBytes <= image.data.size());
    TextureImage texture;
    if (ScaleToPowerOfTwo(image, texture)) {
        Require(texture.width >= 2 && texture.height >= 2 && texture.width <= 512 && texture.height <= 512);
        Require(texture.pixels.size() >= RowStride(8 * texture.components, texture.width) * texture.height);
    } else if (image.info.bitCount != 8) {
        // The unscaled upload reads the picture's own rows.
        Require(RowStride(8 * texture.components, texture.width) * texture.height <= image.pixelBytes);
    }
    return 0;
}
