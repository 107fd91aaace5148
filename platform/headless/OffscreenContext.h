// An OSMesa rendering context with its own RGBA colour buffer, for running
// the scene without a window: tests, the benchmark and the snapshot tool.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class OffscreenContext {
public:
    // Creates a context with 24 depth bits and makes it current. ok() tells
    // whether that worked. With sharesWith, the new context shares its
    // textures and display lists with that one, as two windows' contexts do.
    OffscreenContext(int width, int height, const OffscreenContext* sharesWith = nullptr);
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    bool ok() const { return context_ != nullptr; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Makes the context current again (after another context was used).
    bool MakeCurrent();
    // The colour buffer, RGBA, bottom row first (GL order).
    const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
    // Writes the colour buffer as a PNG file, top row first. False on failure.
    bool WritePng(const std::string& path) const;

private:
    void* context_ = nullptr; // OSMesaContext
    int width_, height_;
    std::vector<std::uint8_t> pixels_;
};
