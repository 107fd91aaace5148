// The aquarium view: a native window with its own OpenGL context, the only
// child of the main frame. It runs the start-up sequence and draws the first
// frame before it is first shown (or, shown without that, at its first
// expose), presents that frame when it appears, then draws one frame on
// every tick of timer 1 (20 ms) and on every later expose. What a frame
// shows lives in the scene, which knows nothing of windows; this class
// creates the context, forwards to the scene and owns the loop.
#pragma once

#include "platform/qt/FrameTimer.h"
#include "ui/AquariumCommands.h"
#include "view/AquariumScene.h"
#include "view/FpsMeter.h"

#include <QWindow>
#include <memory>

class QOpenGLContext;
class CCustomMusicDlg;
class CCustomBackgroundDlg;

class CAquariumWnd : public QWindow {
    Q_OBJECT

public:
    static constexpr int kFrameTimerId = 1;
    static constexpr int kFramePeriodMs = 20; // unless --delay gives another

    CAquariumWnd();
    ~CAquariumWnd() override;

    // The start-up sequence, once, and the first frame. The frame calls it
    // before it shows itself, with the view already at its final size: the
    // frame is drawn into the back buffer of the window, which is not mapped
    // yet, and set as its X background too, so that the window appears
    // with the tank in it instead of empty while start-up runs.
    void Create();

    // --fps and --delay: whether the frame rate is drawn over every frame,
    // and the frame timer's period. Set before Create.
    void SetFrameOptions(bool showFps, int periodMs);

    // A command of the popup menu.
    void OnCommand(int id);

    AquariumScene& Scene() { return scene; }
    bool HasContext() const { return context != nullptr; }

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
    bool CreateContext();
    void DrawFirstFrame();
    void PresentFirstFrame();
    void CreateDialogs();
    void OnTimer(int id);
    void DrawFrame();
    bool IsOnScreen() const;
    void UpdatePointer();
    void Teardown();

    // Input and commands.
    void OnRightButtonDown(const QPoint& position);
    // The commands' dialogs. Each is an empty seam until its dialog lands:
    // the command then only changes the mode (and with it the pointer). The
    // fish and aquarium dialogs are to run modally; the music and background
    // dialogs, to be created hidden at start-up, are to be shown centred.
    void RunFishSettingsDialog();
    void RunAquariumSettingsDialog();
    void ShowMusicDialog();
    void ShowBackgroundDialog();

    // Fish, bubbles, flakes, textures, tank bounds, screen size, camera zoom,
    // emitter position, fish snapshot and the overlay switch.
    AquariumScene scene;
    CCustomMusicDlg* musicDlg = nullptr;                 // created hidden at start-up
    std::unique_ptr<CCustomBackgroundDlg> backgroundDlg; // created hidden at start-up
    int mode = ModeIdle;
    std::unique_ptr<QOpenGLContext> context; // current on this window from start-up to teardown
    FrameTimer timer;
    int framePeriodMs = kFramePeriodMs;
    std::unique_ptr<FpsMeter> fpsMeter; // --fps
    bool created = false;
    bool firstFramePending = false; // drawn by Create, not yet swapped to the screen
    QSize firstFrameSize;           // the window's pixels when it was drawn
};
