// The frame-rate display that --fps turns on: two short lines of small 2D
// text in the lower left corner, "FPS: 49.8" and "Load: 37%", drawn over a
// finished frame before it is presented, as screen-saver modules show
// theirs. The figures are the frames and the process's CPU time (all its
// threads) per second of wall time, measured over about one second.
//
// It draws outside the scene: the frame the scene drew is not changed
// except where the text lies, and every GL state it touches is put back.
// One meter per drawn surface; each window or tank that shows one owns its
// own.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class FTFont;

class FpsMeter {
public:
    FpsMeter();
    ~FpsMeter();
    FpsMeter(const FpsMeter&) = delete;
    FpsMeter& operator=(const FpsMeter&) = delete;

    // Counts the frame just drawn and draws the figures over it, into the
    // current GL context's width x height pixels whose bottom left corner
    // lies at (originX, originY) of the drawable.
    void DrawOver(int width, int height, int originX = 0, int originY = 0);

    // Counts one frame at the given wall-clock and process CPU times (in
    // microseconds, any origin) and updates the figures once a second has
    // passed since the last update. DrawOver calls it with the clocks' times.
    void CountFrame(std::int64_t wallUs, std::int64_t cpuUs);
    // The two lines as drawn: "FPS: -" and "Load: -" before the first
    // second is measured.
    std::string FpsLine() const;
    std::string LoadLine() const;

private:
    std::int64_t periodStartWallUs_ = -1;
    std::int64_t periodStartCpuUs_ = 0;
    int framesInPeriod_ = 0;
    double fps_ = -1;
    double loadPercent_ = -1;
    std::unique_ptr<FTFont> font_; // made at the first draw
    unsigned fontPixels_ = 0;      // its size; made again when the surface's height changes it
    bool fontMissing_ = false;     // no font file: the figures are not drawn
};
