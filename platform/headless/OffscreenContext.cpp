#include "platform/headless/OffscreenContext.h"

#include <GL/osmesa.h>
#include <cstdio>
#include <zlib.h>

OffscreenContext::OffscreenContext(int width, int height, const OffscreenContext* sharesWith)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height * 4) {
    OSMesaContext shared = sharesWith ? static_cast<OSMesaContext>(sharesWith->context_) : nullptr;
    OSMesaContext ctx = OSMesaCreateContextExt(OSMESA_RGBA, 24, 0, 0, shared);
    if (!ctx)
        return;
    context_ = ctx;
    if (!MakeCurrent()) {
        OSMesaDestroyContext(ctx);
        context_ = nullptr;
    }
}

OffscreenContext::~OffscreenContext() {
    if (!context_)
        return;
    // llvmpipe may still be rasterising into our buffer: destroying the
    // context under running work crashes, so let it finish first.
    if (MakeCurrent())
        glFinish();
    OSMesaDestroyContext(static_cast<OSMesaContext>(context_));
}

bool OffscreenContext::MakeCurrent() {
    return context_ && OSMesaMakeCurrent(static_cast<OSMesaContext>(context_), pixels_.data(),
                                         GL_UNSIGNED_BYTE, width_, height_);
}

// SOIL looks up glCompressedTexImage2D through glXGetProcAddressARB. In a
// headless program there is no GLX, so the lookup is answered by OSMesa;
// without this the compressed upload would silently do nothing.
extern "C" void (*glXGetProcAddressARB(const unsigned char* name))() {
    return reinterpret_cast<void (*)()>(OSMesaGetProcAddress(reinterpret_cast<const char*>(name)));
}

namespace {
void PutBigEndian32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(v >> shift));
}

void PutChunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data) {
    PutBigEndian32(out, static_cast<std::uint32_t>(data.size()));
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(out.size() - start));
    PutBigEndian32(out, static_cast<std::uint32_t>(crc));
}
} // namespace

bool OffscreenContext::WritePng(const std::string& path) const {
    // Rows top first, each prefixed by filter byte 0; RGB only.
    std::vector<std::uint8_t> raw;
    raw.reserve(static_cast<size_t>(height_) * (width_ * 3 + 1));
    for (int y = height_ - 1; y >= 0; --y) {
        raw.push_back(0);
        const std::uint8_t* row = pixels_.data() + static_cast<size_t>(y) * width_ * 4;
        for (int x = 0; x < width_; ++x)
            raw.insert(raw.end(), row + x * 4, row + x * 4 + 3);
    }
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 6) != Z_OK)
        return false;
    packed.resize(packedSize);

    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    PutBigEndian32(header, static_cast<std::uint32_t>(width_));
    PutBigEndian32(header, static_cast<std::uint32_t>(height_));
    header.insert(header.end(), {8, 2, 0, 0, 0}); // 8-bit RGB, deflate, no filter set, no interlace
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", packed);
    PutChunk(png, "IEND", {});

    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    const bool written = std::fwrite(png.data(), 1, png.size(), f) == png.size();
    return std::fclose(f) == 0 && written;
}
