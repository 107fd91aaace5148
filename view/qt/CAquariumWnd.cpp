#include "view/qt/CAquariumWnd.h"

#include "assets/UserPicture.h"
#include "audio/AmbientSound.h"
#include "platform/MessageBox.h"
#include "platform/qt/GlSurfaceFormat.h"
#include "platform/qt/MessageBoxDialog.h"
#include "platform/qt/Pointer.h"
#include "platform/qt/WindowBackdrop.h"
#include "ui/AquariumPopupMenu.h"
#include "ui/CAquariumSettingsDlg.h"
#include "ui/CCustomBackgroundDlg.h"
#include "ui/CCustomMusicDlg.h"
#include "ui/CFishSettingsDlg.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <QExposeEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QPlatformSurfaceEvent>
#include <QScreen>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

CAquariumWnd::CAquariumWnd() {
    setSurfaceType(QSurface::OpenGLSurface);
    setFormat(AquariumSurfaceFormat());
    connect(&timer, &FrameTimer::tick, this, &CAquariumWnd::OnTimer);
    HidePointer(*this);
}

CAquariumWnd::~CAquariumWnd() {
    Teardown();
    delete musicDlg; // the program ends: its music stops here
}

void CAquariumWnd::SetFrameOptions(bool showFps, int periodMs) {
    fpsMeter = showFps ? std::make_unique<FpsMeter>() : nullptr;
    framePeriodMs = std::max(periodMs, 1);
}

// The start-up sequence, once; the frame timer starts at its end, also when
// a step failed. Runs on the native window before it is shown: a GL context
// can be made current on an unmapped window and draw into its back buffer.
void CAquariumWnd::Create() {
    if (created)
        return;
    created = true;
    create();
    if (CreateContext()) {
        const QScreen* primary = QGuiApplication::primaryScreen();
        const QSize screenSize = primary->size() * primary->devicePixelRatio();
        if (scene.Startup(screenSize.width(), screenSize.height()))
            CreateDialogs();
    }
    timer.Start(kFrameTimerId, framePeriodMs);
    DrawFirstFrame();
}

// The first frame, drawn while the window is not shown and left in the back
// buffer for the first expose to present. The same picture, read back, becomes
// the window's X background, which the server paints the moment the window
// is mapped: the window never appears empty, not even for the moment between
// its mapping and the first swap.
void CAquariumWnd::DrawFirstFrame() {
    if (!context || !context->makeCurrent(this))
        return;
    scene.DrawFrame(); // ends with glFinish
    firstFramePending = true;
    firstFrameSize = size() * devicePixelRatio();
    const int width = firstFrameSize.width(), height = firstFrameSize.height();
    if (width <= 0 || height <= 0)
        return;
    // Not zeroed: glReadPixels fills every byte.
    const std::unique_ptr<unsigned char[]> pixels(new unsigned char[static_cast<size_t>(width) * height * 4]);
    glReadPixels(0, 0, width, height, GL_BGRA, GL_UNSIGNED_BYTE, pixels.get());
    SetWindowBackdrop(*this, pixels.get(), width, height);
}

// The first expose shows the frame drawn before the window was: the back
// buffer holds it unless the window's size changed since (then a new frame
// is drawn). The X background goes back to none, which later exposures keep.
void CAquariumWnd::PresentFirstFrame() {
    firstFramePending = false;
    if (size() * devicePixelRatio() == firstFrameSize && context && context->makeCurrent(this))
        context->swapBuffers(this);
    else
        DrawFrame();
    ClearWindowBackdrop(*this);
}

// The rendering context for this window, made current. A failure is
// reported and leaves the window without a context: the timer still runs
// and every frame is then skipped.
bool CAquariumWnd::CreateContext() {
    auto candidate = std::make_unique<QOpenGLContext>();
    candidate->setFormat(requestedFormat());
    if (!candidate->create()) {
        ShowMessageBox("ChoosePixelFormat failed");
        return false;
    }
    if (!candidate->makeCurrent(this)) {
        ShowMessageBox("SetPixelFormat failed");
        return false;
    }
    context = std::move(candidate);
    return true;
}

// The music and background dialogs, created hidden and kept for the run
// (musicDlg, backgroundDlg). The music dialog starts the saved playlist
// when the own music is on, and reports the switch every 200 ms.
void CAquariumWnd::CreateDialogs() {
    musicDlg = new CCustomMusicDlg();

    // The background dialog loads the saved pictures as it is created: they
    // are decoded on a worker thread, and their textures are made and
    // released with this window's context current.
    backgroundDlg = std::make_unique<CCustomBackgroundDlg>(PictureTextureFunctions{
        [this](const std::string& path) {
            return context && context->makeCurrent(this) ? LoadUserPictureTexture(path) : 0u;
        },
        [this](unsigned int texture) {
            if (context && context->makeCurrent(this))
                ReleaseUserPictureTexture(texture);
        },
        DecodeWithInstalledDecoder,
        [this](const DecodedPicture& picture) {
            return context && context->makeCurrent(this) ? CreateUserPictureTexture(picture) : 0u;
        }});
}

// The command becomes the mode; the dialogs run, or Exit ends the program.
void CAquariumWnd::OnCommand(int id) {
    mode = id;
    if (mode == ModeAddDeleteFish)
        RunFishSettingsDialog(); // mode stays: the pointer shows until the next command
    if (mode == ModeAquariumSettings) {
        RunAquariumSettingsDialog();
        mode = ModeIdle;
        UpdatePointer();
    }
    if (mode == ModeCustomMusic) {
        ShowMusicDialog();
        mode = ModeIdle;
        UpdatePointer();
    }
    if (mode == ModeCustomBackground) {
        ShowBackgroundDialog();
        mode = ModeIdle;
        UpdatePointer();
    }
    if (mode == ModeExit) {
        // The window's own teardown, then the process ends at once with
        // code 0; no dialog or frame is closed first. Static destruction is
        // skipped: it would tear Qt down from inside one of its handlers.
        Teardown();
        std::fflush(nullptr);
        std::_Exit(0);
    }
}

// The fish dialog runs modally; the frame timer keeps the tank drawing
// behind it, and its saves reach the tank through the settings block.
void CAquariumWnd::RunFishSettingsDialog() {
    CFishSettingsDlg dialog;
    dialog.exec();
}
void CAquariumWnd::ShowMusicDialog() {
    if (musicDlg)
        musicDlg->ShowCentred();
}
void CAquariumWnd::ShowBackgroundDialog() {
    if (backgroundDlg)
        backgroundDlg->ShowCentred();
}

// The aquarium dialog runs modally over the frame, which owns it; the frame
// timer keeps the tank drawing behind it, and its saves reach the tank
// through the settings block.
void CAquariumWnd::RunAquariumSettingsDialog() {
    CAquariumSettingsDlg dialog;
    QWindow* owner = this;
    while (owner->parent() != nullptr)
        owner = owner->parent();
    dialog.winId(); // the native window, so that it can name its owner
    dialog.windowHandle()->setTransientParent(owner);
    dialog.exec();
}

// The popup menu at the click. It runs its own loop, in which the frame
// timer keeps drawing; the chosen item arrives afterwards as a command.
void CAquariumWnd::OnRightButtonDown(const QPoint& position) {
    const int command = RunAquariumPopupMenu(mapToGlobal(position));
    timer.Start(kFrameTimerId, framePeriodMs); // timer 1 is set again, as after every menu
    if (command != 0)
        QMetaObject::invokeMethod(
            this, [this, command] { OnCommand(command); }, Qt::QueuedConnection);
}

// Timer 1: one frame, then the ambient sound follows the music switch.
void CAquariumWnd::OnTimer(int id) {
    if (id != kFrameTimerId)
        return;
    const MessageBoxesDeferred noWaitingHere; // a box raised now must not stop the frames
    if (IsOnScreen()) // minimised or unexposed: no frame, next to no CPU; the tank resumes when shown
        DrawFrame();
    TickAmbientSound();
}

void CAquariumWnd::DrawFrame() {
    if (!context || !context->makeCurrent(this))
        return;
    scene.DrawFrame();
    if (fpsMeter) {
        const QSize pixels = size() * devicePixelRatio();
        fpsMeter->DrawOver(pixels.width(), pixels.height());
    }
    if (isExposed())
        context->swapBuffers(this);
}

// The view and every window it sits in are exposed. A minimised frame is
// unmapped, which unexposes the frame but not the view inside it.
bool CAquariumWnd::IsOnScreen() const {
    for (const QWindow* window = this; window != nullptr; window = window->parent())
        if (!window->isExposed())
            return false;
    return true;
}

void CAquariumWnd::UpdatePointer() {
    if (mode == ModeIdle)
        HidePointer(*this);
    else
        ShowArrowPointer(*this);
}

// Releases the rendering context and stops the timer; safe to run twice.
// The program ends here, by Escape or by Exit, possibly while the music or
// the background dialog is shown: what was changed in them is saved.
void CAquariumWnd::Teardown() {
    if (musicDlg && musicDlg->isVisible())
        musicDlg->SavePlaylist();
    if (backgroundDlg)
        backgroundDlg->SaveAtProgramEnd();
    if (context) {
        if (context->makeCurrent(this)) {
            scene.Shutdown();
            context->doneCurrent();
        }
        context.reset();
    }
    timer.Stop();
}

bool CAquariumWnd::event(QEvent* event) {
    if (event->type() == QEvent::PlatformSurface &&
        static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() ==
            QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed)
        Teardown();
    return QWindow::event(event);
}

void CAquariumWnd::exposeEvent(QExposeEvent* event) {
    if (isExposed()) {
        if (!created)
            Create();
        if (firstFramePending)
            PresentFirstFrame();
        else
            DrawFrame();
    }
    QWindow::exposeEvent(event);
}

// A projection for the new size; every frame sets its own from the screen
// size, so this one lasts only until the next frame.
void CAquariumWnd::resizeEvent(QResizeEvent* event) {
    QWindow::resizeEvent(event);
    if (!context || !context->makeCurrent(this))
        return;
    const QSize pixels = size() * devicePixelRatio();
    const int width = pixels.width();
    const int height = std::max(pixels.height(), 1);
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(45.0, static_cast<double>(width) / height, 0.1, 400.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

// F1 shows or hides the overlay on every key-down, auto-repeats included.
// Escape is left to the frame, which closes the program on it.
void CAquariumWnd::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1)
        scene.overlayVisible = !scene.overlayVisible;
    QWindow::keyPressEvent(event);
}

void CAquariumWnd::mouseMoveEvent(QMouseEvent* event) {
    UpdatePointer();
    QWindow::mouseMoveEvent(event);
}

void CAquariumWnd::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        UpdatePointer();
    else if (event->button() == Qt::RightButton)
        OnRightButtonDown(event->position().toPoint());
    QWindow::mousePressEvent(event);
}

void CAquariumWnd::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        UpdatePointer();
    QWindow::mouseReleaseEvent(event);
}

void CAquariumWnd::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        UpdatePointer();
    QWindow::mouseDoubleClickEvent(event);
}
