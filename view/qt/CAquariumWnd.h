// The aquarium view: a native window with its own OpenGL context, the only
// child of the main frame. It runs the start-up sequence when it is first
// shown, then draws one frame on every tick of timer 1 (20 ms) and on every
// expose. What a frame shows lives in the scene, which knows nothing of
// windows; this class creates the context, forwards to the scene and owns
// the loop.
#pragma once

#include "platform/qt/FrameTimer.h"
#include "ui/AquariumCommands.h"
#include "view/AquariumScene.h"

#include <QWindow>
#include <memory>

class QOpenGLContext;
class CCustomMusicDlg;
class CCustomBackgroundDlg;

class CAquariumWnd : public QWindow {
    Q_OBJECT

public:
    static constexpr int kFrameTimerId = 1;
    static constexpr int kFramePeriodMs = 20;

    CAquariumWnd();
    ~CAquariumWnd() override;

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
    void Create();
    bool CreateContext();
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
    bool created = false;
};
