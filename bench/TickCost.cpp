#include "bench/TickCost.h"

#include "platform/headless/OffscreenContext.h"
#include "view/AquariumScene.h"
#include "view/TankGenerator.h"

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

// The scenes of one tick, each started in its own size and drawn in turn.
struct Tank {
    std::unique_ptr<AquariumScene> scene;
    OffscreenContext* context; // made current before the scene draws
    Rect rect;
};

// Median CPU per tick of the tanks: warmed up, then timed tick by tick.
double MedianTickMs(std::vector<Tank>& tanks, bool scissor, int ticks) {
    for (Tank& tank : tanks) {
        const bool first = &tank == &tanks.front();
        tank.scene = std::make_unique<AquariumScene>(TankGenerator(first ? 0 : 1, 2u, false));
        if (!tank.context->ok() || !tank.context->MakeCurrent() ||
            !tank.scene->Startup(tank.rect.width, tank.rect.height,
                                 first ? nullptr : tanks.front().scene.get()))
            return -1;
        tank.scene->viewportX = tank.rect.x;
        tank.scene->viewportY = tank.rect.y;
    }
    if (scissor)
        for (Tank& tank : tanks)
            tank.scene->depthClearedByCaller = true;
    const auto tick = [&] {
        if (scissor)
            glClear(GL_DEPTH_BUFFER_BIT); // the whole drawable's, once a tick
        for (Tank& tank : tanks) {
            if (tanks.size() > 1)
                tank.context->MakeCurrent();
            if (scissor) {
                glEnable(GL_SCISSOR_TEST);
                glScissor(tank.rect.x, tank.rect.y, tank.rect.width, tank.rect.height);
            }
            tank.scene->DrawFrame();
            if (scissor)
                glDisable(GL_SCISSOR_TEST);
        }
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
    for (auto it = tanks.rbegin(); it != tanks.rend(); ++it) {
        it->context->MakeCurrent();
        it->scene->Shutdown();
    }
    return cpu[cpu.size() / 2];
}

constexpr Rect kLeft = {0, 0, 1920, 1080}, kRight = {1920, 56, 1280, 1024};

// One tank filling one 1920x1080 window.
double OneTank(int ticks) {
    OffscreenContext window(1920, 1080);
    std::vector<Tank> tanks(1);
    tanks[0].context = &window, tanks[0].rect = kLeft;
    return MedianTickMs(tanks, false, ticks);
}

// The windowed program on two monitors: a window and a context each, the
// contexts sharing their pictures and lists.
double TwoWindows(int ticks) {
    OffscreenContext left(1920, 1080);
    OffscreenContext right(1280, 1024, &left);
    std::vector<Tank> tanks(2);
    tanks[0].context = &left, tanks[0].rect = kLeft;
    tanks[1].context = &right, tanks[1].rect = {0, 0, 1280, 1024};
    return MedianTickMs(tanks, false, ticks);
}

// The screen-saver mode on two monitors: one root window and one context,
// each scene in its monitor's rectangle behind a scissor.
double TwoOnRoot(int ticks) {
    OffscreenContext root(3200, 1080);
    std::vector<Tank> tanks(2);
    tanks[0].context = tanks[1].context = &root;
    tanks[0].rect = kLeft, tanks[1].rect = kRight;
    return MedianTickMs(tanks, true, ticks);
}
} // namespace

void TimeTicks(int ticks) {
    const double one = OneTank(ticks), windows = TwoWindows(ticks), root = TwoOnRoot(ticks);
    std::printf("\nCPU per tick, whole scene (median of %d ticks):\n", ticks);
    std::printf("  one tank  1920x1080:                        %7.2f ms\n", one);
    std::printf("  two tanks 1920x1080 + 1280x1024, windows:   %7.2f ms (%+.0f %%)\n", windows,
                100 * (windows / one - 1));
    std::printf("  two tanks 1920x1080 + 1280x1024, root:      %7.2f ms (%+.0f %%)\n", root,
                100 * (root / one - 1));
}
