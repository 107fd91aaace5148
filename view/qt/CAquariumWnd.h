// The aquarium view of one tank: a native window with its own OpenGL context
// (sharing pictures with the first tank's), the only child of its tank's main
// frame. It runs the scene's start-up sequence and draws the first frame
// before it is first shown (or, shown without that, at its first expose),
// presents that frame when it appears, then draws one frame on every Tick
// while it is on screen and on every later expose. What a frame shows lives
// in the scene, which knows nothing of windows; this class creates the
// context, forwards to the scene, and passes the user's right clicks and F1
// on to the tank set, which applies them to every tank.
#pragma once

#include "ui/AquariumCommands.h"
#include "view/AquariumScene.h"
#include "view/FpsMeter.h"

#include <QElapsedTimer>
#include <QWindow>
#include <cstdint>
#include <memory>
#include <optional>

class QKeyEvent;
class QMouseEvent;
class QOpenGLContext;

class CAquariumWnd : public QWindow {
    Q_OBJECT

public:
    static constexpr int kFramePeriodMs = 20; // unless --delay gives another

    // Its scene draws from the process's generator (the first tank) or,
    // with ownSeed, from a generator of its own (view/TankGenerator.h).
    explicit CAquariumWnd(std::optional<std::uint32_t> ownSeed = std::nullopt);
    ~CAquariumWnd() override;

    // The started tank to share textures and display lists with; set before
    // Create. Null (the first tank) makes them of its own, and so does a
    // tank whose context the platform could not share.
    void ShareWith(CAquariumWnd* tank) { shareWith = tank; }

    // The start-up sequence, once, for a screen of the given pixels, and the
    // first frame. The frame calls it before it shows itself, with the view
    // already at its final size: the frame is drawn into the back buffer of
    // the window, which is not mapped yet, and set as its X background too,
    // so that the window appears with the tank in it instead of empty while
    // start-up runs. startedUp is emitted between the start-up and the
    // first frame when the start-up succeeded.
    void Create(QSize screenPixels);

    // --fps: the frame rate drawn over every frame of this tank.
    void ShowFps(bool show);

    // One tick of the frame loop: a frame when the view is on screen and
    // can be seen. True when it drew one.
    bool Tick();
    // Whether anyone can see the tank (not wholly covered, the monitor on,
    // the session unlocked): a tank nobody can see draws nothing, and its
    // scene stands still until it can be seen again.
    void SetCanBeSeen(bool seen) { canBeSeen = seen; }
    bool CanBeSeen() const { return canBeSeen; }
    // Releases the scene's GL objects and the context; safe to run twice.
    void Teardown();

    // The last command of the popup menu (ui/AquariumCommands.h): idle hides
    // the pointer, any other shows the arrow from the next pointer event on.
    void SetMode(int command) { mode = command; }
    void UpdatePointer();

    // F1 toggles the overlay; the Menu key and Shift+F10 open the menu at
    // the tank's centre, for those who cannot use a mouse. True when the key
    // was one of them. The frame passes on the keys it gets in the view's
    // stead (on Wayland the keyboard goes to the frame's window).
    bool HandleKey(const QKeyEvent& event);
    // A right click opens the menu at the pointer, a left click updates the
    // pointer; true for either. The frame passes on the presses it gets in
    // the view's stead (on Wayland until the view is first on screen).
    bool HandleMousePress(const QMouseEvent& event);

    AquariumScene& Scene() { return *scene; }
    bool HasContext() const { return context != nullptr; }
    bool StartedUp() const { return startedUpOk; } // the scene's start-up succeeded
    QOpenGLContext* Context() const { return context.get(); }
    // Makes the context current on this window; false without one.
    bool MakeCurrent();

signals:
    void startedUp();
    // A right click at a global position: the popup menu runs from the
    // handler, the frames going on meanwhile.
    void menuRequested(QPoint globalPosition);
    void overlayToggleRequested(); // F1, auto-repeats included

protected:
    bool event(QEvent* event) override;
    void exposeEvent(QExposeEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    explicit CAquariumWnd(std::unique_ptr<AquariumScene> ownScene);
    bool CreateContext();
    void DrawFirstFrame();
    void PresentFirstFrame(bool unexposed = false);
    void DrawFrame(bool unexposed = false);
    bool IsOnScreen() const;
    bool FrameShownWithoutView() const;
    void NudgeUnexposedSurface();

    // Fish, bubbles, flakes, textures, tank bounds, screen size, camera zoom,
    // emitter position, fish snapshot and the overlay switch.
    std::unique_ptr<AquariumScene> scene;
    int mode = ModeIdle;
    CAquariumWnd* shareWith = nullptr;
    std::unique_ptr<QOpenGLContext> context; // current on this window from start-up to teardown
    std::unique_ptr<FpsMeter> fpsMeter;      // --fps
    bool created = false;
    bool startedUpOk = false;
    bool canBeSeen = true;
    bool firstFramePending = false; // drawn by Create, not yet swapped to the screen
    bool everExposed = false;       // Qt has exposed the view at least once
    QSize firstFrameSize;           // the window's pixels when it was drawn
    QSize startupScreen;            // the screen size Create was given
    static constexpr int kNudgePeriodMs = 1000;
    QElapsedTimer lastNudge; // the last present of an unexposed Wayland view
};
