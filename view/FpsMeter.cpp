#include "view/FpsMeter.h"

#include "platform/FontFile.h"

#include <FTGL/ftgl.h>
#include <GL/gl.h>
#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

constexpr std::int64_t kPeriodUs = 1000000; // the figures change once a second
constexpr int kMarginPixels = 8;

std::int64_t ClockUs(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

// Text height in pixels for a surface: readable on a small preview window,
// still small on a large screen.
unsigned FontPixelsFor(int height) {
    return static_cast<unsigned>(std::clamp(height / 60, 10, 24));
}

} // namespace

FpsMeter::FpsMeter() = default;
FpsMeter::~FpsMeter() = default;

void FpsMeter::CountFrame(std::int64_t wallUs, std::int64_t cpuUs) {
    if (periodStartWallUs_ < 0) {
        periodStartWallUs_ = wallUs;
        periodStartCpuUs_ = cpuUs;
        framesInPeriod_ = 0;
        return;
    }
    ++framesInPeriod_;
    const std::int64_t elapsed = wallUs - periodStartWallUs_;
    if (elapsed < kPeriodUs)
        return;
    fps_ = framesInPeriod_ * 1e6 / static_cast<double>(elapsed);
    loadPercent_ =
        std::max<std::int64_t>(cpuUs - periodStartCpuUs_, 0) * 100.0 / static_cast<double>(elapsed);
    periodStartWallUs_ = wallUs;
    periodStartCpuUs_ = cpuUs;
    framesInPeriod_ = 0;
}

std::string FpsMeter::FpsLine() const {
    if (fps_ < 0)
        return "FPS: -";
    char text[32];
    std::snprintf(text, sizeof text, "FPS: %.1f", fps_);
    return text;
}

std::string FpsMeter::LoadLine() const {
    if (loadPercent_ < 0)
        return "Load: -";
    char text[32];
    std::snprintf(text, sizeof text, "Load: %.0f%%", loadPercent_);
    return text;
}

void FpsMeter::DrawOver(int width, int height, int originX, int originY) {
    CountFrame(ClockUs(CLOCK_MONOTONIC), ClockUs(CLOCK_PROCESS_CPUTIME_ID));
    if (fontMissing_ || width <= 0 || height <= 0)
        return;
    const unsigned pixels = FontPixelsFor(height);
    if (!font_) {
        const std::string path = FindOutlineFont("sans");
        if (!path.empty())
            font_ = std::make_unique<FTPixmapFont>(path.c_str());
        if (!font_ || font_->Error() != 0) {
            font_.reset();
            fontMissing_ = true;
            std::fprintf(stderr, "Vornarium: no sans-serif font found; the frame rate is not shown\n");
            return;
        }
    }
    if (pixels != fontPixels_) {
        font_->FaceSize(pixels);
        fontPixels_ = pixels;
    }

    // Pixel coordinates over the whole surface, nothing between the text
    // and the frame buffer but blending (which FTGL sets for its glyphs).
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glDisable(GL_LIGHTING);
    glDisable(GL_FOG);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_CULL_FACE);
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_SCISSOR_TEST);
    glViewport(originX, originY, width, height);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0, width, 0, height, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();

    const std::string lines[2] = {FpsLine(), LoadLine()};
    const int lineHeight = static_cast<int>(pixels * 1.25f + 0.5f);
    const int bottom = kMarginPixels + static_cast<int>(pixels) / 4; // room for descenders
    for (int line = 0; line < 2; ++line) {
        const int y = bottom + (1 - line) * lineHeight; // the load under the frame rate
        // A dark shadow one pixel down and right keeps the text legible over light water.
        glColor3f(0.0f, 0.0f, 0.0f);
        glRasterPos2i(kMarginPixels + 1, y - 1);
        font_->Render(lines[line].c_str());
        glColor3f(1.0f, 1.0f, 0.4f);
        glRasterPos2i(kMarginPixels, y);
        font_->Render(lines[line].c_str());
    }

    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopAttrib();
}
