#include "bench/TickCost.h"

#include "platform/headless/OffscreenContext.h"
#include "view/AquariumScene.h"

#include <GL/gl.h>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

namespace {

constexpr int kWarmUpTicks = 120; // past the overlay and the first flake drop

struct Rect {
    int x, y, width, height; // from the drawable's bottom left
};

double CpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Median CPU per tick of the scenes in the rectangles of one w x h drawable.
double MedianTickMs(int w, int h, const std::vector<Rect>& rects, int ticks) {
    OffscreenContext context(w, h);
    std::vector<std::unique_ptr<AquariumScene>> scenes;
    for (const Rect& r : rects) {
        const bool first = scenes.empty();
        scenes.push_back(first ? std::make_unique<AquariumScene>() : std::make_unique<AquariumScene>(2u));
        if (!context.ok() ||
            !scenes.back()->Startup(r.width, r.height, first ? nullptr : scenes.front().get()))
            return -1;
        scenes.back()->viewportX = r.x;
        scenes.back()->viewportY = r.y;
    }
    const bool scissor = rects.size() > 1;
    const auto tick = [&] {
        if (scissor)
            glEnable(GL_SCISSOR_TEST);
        for (size_t i = 0; i < scenes.size(); ++i) {
            if (scissor)
                glScissor(rects[i].x, rects[i].y, rects[i].width, rects[i].height);
            scenes[i]->DrawFrame();
        }
        if (scissor)
            glDisable(GL_SCISSOR_TEST);
    };
    for (int i = 0; i < kWarmUpTicks; ++i)
        tick();
    std::vector<double> cpu;
    for (int i = 0; i < ticks; ++i) {
        const double c0 = CpuMs();
        tick();
        cpu.push_back(CpuMs() - c0);
    }
    std::nth_element(cpu.begin(), cpu.begin() + cpu.size() / 2, cpu.end());
    for (auto& scene : scenes)
        scene->Shutdown();
    return cpu[cpu.size() / 2];
}

} // namespace

void TimeTicks(int ticks) {
    const double one = MedianTickMs(1920, 1080, {{0, 0, 1920, 1080}}, ticks);
    const double two = MedianTickMs(3200, 1080, {{0, 0, 1920, 1080}, {1920, 56, 1280, 1024}}, ticks);
    std::printf("\nCPU per tick, whole scene (median of %d ticks):\n", ticks);
    std::printf("  one tank  1920x1080:             %7.2f ms\n", one);
    std::printf("  two tanks 1920x1080 + 1280x1024: %7.2f ms (%+.0f %%)\n", two, 100 * (two / one - 1));
}
