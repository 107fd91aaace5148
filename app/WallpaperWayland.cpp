// The wallpaper on Wayland: for every output a plain wl_surface with the
// role of a background-layer surface (wlr-layer-shell), anchored to all four
// edges, without keyboard focus and with an empty input region, so that
// every click goes past it. One EGL context with desktop OpenGL draws every
// surface. An output's tank draws when the compositor has asked for its next
// frame (the frame callback of the last one arrived): a compositor that
// shows nothing of a surface asks for none, and its tank rests meanwhile.
// Every tank rests while the session is locked or not the active one, and
// on battery the frames come at half the pace, below 20 % charge not at all
// (app/LoopRest.h). While no tank may draw, the loop sleeps on the
// compositor's connection and the system bus.
#include "app/Wallpaper.h"

#include "app/LoopRest.h"
#include "app/ScreenSaver.h"

#include "platform/FrameCountFile.h"
#include "platform/TickSchedule.h"
#include "view/AquariumScene.h"
#include "view/FpsMeter.h"

// The protocol names an argument "namespace", a keyword of C++.
#define namespace layer_namespace
#include "wlr-layer-shell-unstable-v1-client-protocol.h"
#undef namespace

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <poll.h>
#include <string>
#include <unistd.h>
#include <vector>
#include <wayland-client.h>
#include <wayland-egl.h>

namespace {

std::int64_t NowUs() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

// One output and the tank on it.
struct OutputTank {
    std::uint32_t globalName = 0; // the registry's name of the wl_output
    wl_output* output = nullptr;
    wl_surface* surface = nullptr;
    zwlr_layer_surface_v1* layer = nullptr;
    wl_egl_window* eglWindow = nullptr;
    EGLSurface eglSurface = EGL_NO_SURFACE;
    wl_callback* frameCallback = nullptr; // the last frame's; null once the compositor wants the next
    int width = 0, height = 0;            // the last configured size; 0 before the first configure
    int scale = 1;                        // the output's scale: pixels per unit of that size
    int pendingScale = 1;                 // announced, applied at the output's done event
    bool resized = false;                 // size or scale changed since the last frame
    bool closed = false;                  // the compositor will show the surface no more
    bool failed = false;                  // its scene could not start
    std::unique_ptr<AquariumScene> scene;
    std::unique_ptr<FpsMeter> fpsMeter;
};

class WaylandWallpaper {
public:
    explicit WaylandWallpaper(wl_display* display, bool showFps) : display(display), showFps(showFps) {}

    // The globals: compositor, layer shell and outputs. False when the
    // display answered nothing.
    bool Bind() {
        registry = wl_display_get_registry(display);
        wl_registry_add_listener(registry, &kRegistryListener, this);
        return wl_display_roundtrip(display) >= 0;
    }
    bool HasLayerShell() const { return compositor != nullptr && layerShell != nullptr; }
    bool HasGnomeShell() const { return gnomeShell; }

    bool MakeContext() {
        egl = eglGetPlatformDisplay(EGL_PLATFORM_WAYLAND_KHR, display, nullptr);
        if (egl == EGL_NO_DISPLAY || !eglInitialize(egl, nullptr, nullptr) || !eglBindAPI(EGL_OPENGL_API))
            return false;
        const EGLint wanted[] = {EGL_SURFACE_TYPE,
                                 EGL_WINDOW_BIT,
                                 EGL_RENDERABLE_TYPE,
                                 EGL_OPENGL_BIT,
                                 EGL_RED_SIZE,
                                 8,
                                 EGL_GREEN_SIZE,
                                 8,
                                 EGL_BLUE_SIZE,
                                 8,
                                 EGL_DEPTH_SIZE,
                                 24,
                                 EGL_NONE};
        EGLint count = 0;
        if (!eglChooseConfig(egl, wanted, &config, 1, &count) || count < 1)
            return false;
        // The default context: Mesa's compatibility profile, which the
        // scene's fixed-function drawing needs.
        context = eglCreateContext(egl, config, EGL_NO_CONTEXT, nullptr);
        return context != EGL_NO_CONTEXT;
    }

    // Gives every output its surface (those that came before the context).
    void SetUpOutputs() {
        for (auto& tank : tanks)
            if (tank->surface == nullptr)
                SetUpSurface(*tank);
    }

    // Returns when the compositor goes (0), or 1 when a scene could not
    // start and no other tank runs (its start-up said why).
    int Run(int delayUs) {
        // No X here: only the session and the power count; one entry stands
        // for every output, which the frame callbacks tell apart.
        LoopRest rest(nullptr, DrawingMode::Wallpaper, true);
        rest.SetTanks({StackingCover::Tank{}}, false);
        FrameCountFile frameCount; // for tests: $VORNARIUM_FRAME_COUNT_FILE
        const int fd = wl_display_get_fd(display);
        const std::int64_t origin = NowUs();
        std::int64_t nextTick = origin;
        for (;;) {
            while (wl_display_prepare_read(display) != 0)
                if (wl_display_dispatch_pending(display) < 0)
                    return 0;
            if (wl_display_flush(display) < 0 && errno != EAGAIN) {
                wl_display_cancel_read(display);
                return 0;
            }
            rest.Update(NowUs());
            const std::int64_t periodUs = rest.PeriodUs(delayUs);
            const bool mayDraw = periodUs > 0 && rest.CanBeSeen(0);
            // Drawing: until the next tick. Resting, or every output still
            // owing its frame callback: until an event or the next slow check.
            const std::int64_t now = NowUs();
            const std::int64_t until = mayDraw && AnyWantsFrame() ? nextTick : rest.NextCheckUs();
            const int waitMs = static_cast<int>(std::max<std::int64_t>(0, (until - now + 999) / 1000));
            pollfd connections[2] = {{fd, POLLIN, 0}, {rest.BusFd(), POLLIN, 0}};
            const int ready = poll(connections, connections[1].fd >= 0 ? 2 : 1, waitMs);
            if (ready > 0 && (connections[0].revents & POLLIN) != 0) {
                if (wl_display_read_events(display) < 0)
                    return 0;
            } else {
                wl_display_cancel_read(display);
                if ((connections[0].revents & (POLLHUP | POLLERR)) != 0)
                    return 0;
            }
            if (wl_display_dispatch_pending(display) < 0)
                return 0;
            Prune();
            if (mayDraw && NowUs() >= nextTick) {
                frameCount.Add(Draw());
                const bool failed =
                    std::any_of(tanks.begin(), tanks.end(), [](const auto& t) { return t->failed; });
                const bool running = std::any_of(tanks.begin(), tanks.end(),
                                                 [](const auto& t) { return t->scene != nullptr; });
                if (failed && !running)
                    return 1;
                nextTick = NextTickTime(origin, periodUs, NowUs());
            }
        }
    }

private:
    // Drops the tanks of outputs gone or closed.
    void Prune() {
        for (size_t i = 0; i < tanks.size();) {
            if (tanks[i]->closed) {
                Remove(*tanks[i]);
                tanks.erase(tanks.begin() + static_cast<long>(i));
            } else {
                ++i;
            }
        }
    }

    // Whether a tank is configured and its compositor wants its next frame.
    static bool WantsFrame(const OutputTank& tank) {
        return tank.width != 0 && !tank.failed && tank.frameCallback == nullptr;
    }
    bool AnyWantsFrame() const {
        return std::any_of(tanks.begin(), tanks.end(), [](const auto& t) { return WantsFrame(*t); });
    }

    // Starts the scenes of newly configured outputs and draws every tank
    // whose output wants a frame. Returns the number of tanks drawn.
    int Draw() {
        int drawn = 0;
        for (auto& tank : tanks) {
            if (!WantsFrame(*tank))
                continue;
            if (!tank->scene && !Start(*tank))
                continue;
            if (tank->resized)
                ApplySize(*tank);
            if (!eglMakeCurrent(egl, tank->eglSurface, tank->eglSurface, context))
                continue;
            tank->scene->DrawFrame(); // ends with glFinish
            if (tank->fpsMeter)
                tank->fpsMeter->DrawOver(tank->scene->screenWidth, tank->scene->screenHeight);
            tank->frameCallback = wl_surface_frame(tank->surface);
            wl_callback_add_listener(tank->frameCallback, &kFrameListener, tank.get());
            eglSwapBuffers(egl, tank->eglSurface); // commits the surface
            ++drawn;
        }
        return drawn;
    }

    // The drawing at the output's own pixels: a surface of scale 2 draws
    // twice as many in each direction as its configured size.
    static void ApplySize(OutputTank& tank) {
        tank.resized = false;
        wl_surface_set_buffer_scale(tank.surface, tank.scale);
        if (tank.eglWindow)
            wl_egl_window_resize(tank.eglWindow, tank.width * tank.scale, tank.height * tank.scale, 0, 0);
        if (tank.scene) {
            tank.scene->screenWidth = tank.width * tank.scale;
            tank.scene->screenHeight = tank.height * tank.scale;
        }
    }

    bool Start(OutputTank& tank) {
        tank.resized = false;
        wl_surface_set_buffer_scale(tank.surface, tank.scale);
        tank.eglWindow =
            wl_egl_window_create(tank.surface, tank.width * tank.scale, tank.height * tank.scale);
        tank.eglSurface = tank.eglWindow
                              ? eglCreatePlatformWindowSurface(egl, config, tank.eglWindow, nullptr)
                              : EGL_NO_SURFACE;
        if (tank.eglSurface == EGL_NO_SURFACE ||
            !eglMakeCurrent(egl, tank.eglSurface, tank.eglSurface, context)) {
            std::fprintf(stderr, "vornarium: cannot draw with OpenGL on a Wayland output\n");
            tank.failed = true;
            return false;
        }
        eglSwapInterval(egl, 0); // the frame callbacks pace the drawing, not the swap
        const AquariumScene* sharesWith = nullptr;
        for (const auto& other : tanks)
            if (other->scene)
                sharesWith = other->scene.get();
        tank.scene = StartWallpaperScene(tank.width * tank.scale, tank.height * tank.scale, sharesWith,
                                         {0, 0, tank.width, tank.height});
        if (!tank.scene) {
            tank.failed = true;
            return false;
        }
        if (showFps)
            tank.fpsMeter = std::make_unique<FpsMeter>();
        return true;
    }

    void SetUpSurface(OutputTank& tank) {
        tank.surface = wl_compositor_create_surface(compositor);
        wl_region* nothing = wl_compositor_create_region(compositor);
        wl_surface_set_input_region(tank.surface, nothing); // clicks go past the wallpaper
        wl_region_destroy(nothing);
        tank.layer = zwlr_layer_shell_v1_get_layer_surface(layerShell, tank.surface, tank.output,
                                                           ZWLR_LAYER_SHELL_V1_LAYER_BACKGROUND, "wallpaper");
        zwlr_layer_surface_v1_add_listener(tank.layer, &kLayerListener, &tank);
        zwlr_layer_surface_v1_set_anchor(
            tank.layer, ZWLR_LAYER_SURFACE_V1_ANCHOR_TOP | ZWLR_LAYER_SURFACE_V1_ANCHOR_BOTTOM |
                            ZWLR_LAYER_SURFACE_V1_ANCHOR_LEFT | ZWLR_LAYER_SURFACE_V1_ANCHOR_RIGHT);
        zwlr_layer_surface_v1_set_size(tank.layer, 0, 0);         // the whole output
        zwlr_layer_surface_v1_set_exclusive_zone(tank.layer, -1); // under panels too
        zwlr_layer_surface_v1_set_keyboard_interactivity(tank.layer,
                                                         ZWLR_LAYER_SURFACE_V1_KEYBOARD_INTERACTIVITY_NONE);
        wl_surface_commit(tank.surface); // no buffer yet: the compositor answers with a configure
    }

    // Everything of one tank, its scene with its own surface current.
    void Remove(OutputTank& tank) {
        if (tank.scene && eglMakeCurrent(egl, tank.eglSurface, tank.eglSurface, context)) {
            tank.fpsMeter.reset();
            tank.scene->Shutdown();
        }
        tank.scene.reset();
        eglMakeCurrent(egl, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        if (tank.frameCallback)
            wl_callback_destroy(tank.frameCallback);
        if (tank.eglSurface != EGL_NO_SURFACE)
            eglDestroySurface(egl, tank.eglSurface);
        if (tank.eglWindow)
            wl_egl_window_destroy(tank.eglWindow);
        if (tank.layer)
            zwlr_layer_surface_v1_destroy(tank.layer);
        if (tank.surface)
            wl_surface_destroy(tank.surface);
        if (tank.output)
            wl_output_destroy(tank.output);
    }

    static void OnGlobal(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
                         std::uint32_t version) {
        auto* self = static_cast<WaylandWallpaper*>(data);
        if (std::strcmp(interface, wl_compositor_interface.name) == 0) {
            self->compositor = static_cast<wl_compositor*>(
                wl_registry_bind(registry, name, &wl_compositor_interface, std::min(version, 4u)));
        } else if (std::strcmp(interface, zwlr_layer_shell_v1_interface.name) == 0) {
            self->layerShell = static_cast<zwlr_layer_shell_v1*>(
                wl_registry_bind(registry, name, &zwlr_layer_shell_v1_interface, 1));
        } else if (std::strcmp(interface, "gtk_shell1") == 0) {
            self->gnomeShell = true; // GNOME's compositor offers it
        } else if (std::strcmp(interface, wl_output_interface.name) == 0) {
            auto tank = std::make_unique<OutputTank>();
            tank->globalName = name;
            tank->output = static_cast<wl_output*>(
                wl_registry_bind(registry, name, &wl_output_interface, std::min(version, 2u)));
            wl_output_add_listener(tank->output, &kOutputListener, tank.get());
            if (self->context != EGL_NO_CONTEXT) // a monitor plugged in while the wallpaper runs
                self->SetUpSurface(*tank);
            self->tanks.push_back(std::move(tank));
        }
    }
    static void OnGlobalRemove(void* data, wl_registry*, std::uint32_t name) {
        for (auto& tank : static_cast<WaylandWallpaper*>(data)->tanks)
            if (tank->globalName == name)
                tank->closed = true;
    }
    static constexpr wl_registry_listener kRegistryListener{OnGlobal, OnGlobalRemove};

    static void OnConfigure(void* data, zwlr_layer_surface_v1* layer, std::uint32_t serial,
                            std::uint32_t width, std::uint32_t height) {
        auto* tank = static_cast<OutputTank*>(data);
        zwlr_layer_surface_v1_ack_configure(layer, serial);
        if (width == 0 || height == 0)
            return;
        tank->width = static_cast<int>(width);
        tank->height = static_cast<int>(height);
        tank->resized = true;
    }
    static void OnClosed(void* data, zwlr_layer_surface_v1*) {
        static_cast<OutputTank*>(data)->closed = true;
    }
    static constexpr zwlr_layer_surface_v1_listener kLayerListener{OnConfigure, OnClosed};

    static void OnOutputGeometry(void*, wl_output*, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                                 std::int32_t, const char*, const char*, std::int32_t) {}
    static void OnOutputMode(void*, wl_output*, std::uint32_t, std::int32_t, std::int32_t, std::int32_t) {}
    static void OnOutputDone(void* data, wl_output*) {
        auto* tank = static_cast<OutputTank*>(data);
        if (tank->pendingScale != tank->scale) {
            tank->scale = tank->pendingScale;
            tank->resized = true;
        }
    }
    static void OnOutputScale(void* data, wl_output*, std::int32_t factor) {
        static_cast<OutputTank*>(data)->pendingScale = std::max(factor, 1);
    }
    // name and description are version 4 events: the output is bound at version 2 at most.
    static constexpr wl_output_listener kOutputListener{OnOutputGeometry, OnOutputMode, OnOutputDone,
                                                        OnOutputScale,    nullptr,      nullptr};

    static void OnFrameDone(void* data, wl_callback* callback, std::uint32_t) {
        auto* tank = static_cast<OutputTank*>(data);
        wl_callback_destroy(callback);
        tank->frameCallback = nullptr;
    }
    static constexpr wl_callback_listener kFrameListener{OnFrameDone};

    wl_display* display;
    bool showFps;
    wl_registry* registry = nullptr;
    wl_compositor* compositor = nullptr;
    zwlr_layer_shell_v1* layerShell = nullptr;
    bool gnomeShell = false;
    EGLDisplay egl = EGL_NO_DISPLAY;
    EGLConfig config = nullptr;
    EGLContext context = EGL_NO_CONTEXT;
    std::vector<std::unique_ptr<OutputTank>> tanks; // stable addresses: listeners hold them
};

// The desktop's name for the message: what the session says it is (the
// last of a list such as "ubuntu:GNOME"), else GNOME where its compositor's
// own global shows, else none.
std::string DesktopName(bool gnomeShell) {
    for (const char* variable : {"XDG_CURRENT_DESKTOP", "XDG_SESSION_DESKTOP"}) {
        const std::string value = std::getenv(variable) != nullptr ? std::getenv(variable) : "";
        const std::string last = value.substr(value.rfind(':') + 1);
        if (!last.empty())
            return last;
    }
    return gnomeShell ? "GNOME" : "";
}

} // namespace

int RunWaylandWallpaper(bool showFps, int delayUs) {
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr)
        return -1;
    WaylandWallpaper wallpaper(display, showFps);
    if (!wallpaper.Bind())
        return -1;
    if (!wallpaper.HasLayerShell()) {
        const std::string desktop = DesktopName(wallpaper.HasGnomeShell());
        std::fprintf(
            stderr,
            "vornarium: --wallpaper cannot run on %s: its Wayland compositor has no background layer "
            "(wlr-layer-shell); it runs on X11, sway, Hyprland and KDE Plasma\n",
            desktop.empty() ? "this desktop" : desktop.c_str());
        return 2;
    }
    if (!wallpaper.MakeContext()) {
        std::fprintf(stderr, "vornarium: cannot draw with OpenGL (EGL) on Wayland\n");
        return 1;
    }
    wallpaper.SetUpOutputs();
    ReleaseEndingSignals(); // before the first output's start-up too
    const int code = wallpaper.Run(delayUs);
    // The system reclaims the context and the surfaces with the process.
    std::fflush(nullptr);
    _exit(code);
}
