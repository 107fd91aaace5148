#include "view/qt/CAquariumWnd.h"

#include "audio/AmbientSound.h"
#include "platform/MessageBox.h"
#include "platform/qt/GlSurfaceFormat.h"
#include "platform/qt/Pointer.h"
#include "ui/AquariumPopupMenu.h"
#include "view/qt/OwnMusicPoll.h"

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
}

// The start-up sequence, once, when the window first has a surface to draw
// on; the frame timer starts at its end, also when a step failed.
void CAquariumWnd::Create() {
    created = true;
    if (CreateContext()) {
        const QScreen* primary = QGuiApplication::primaryScreen();
        const QSize screenSize = primary->size() * primary->devicePixelRatio();
        if (scene.Startup(screenSize.width(), screenSize.height()))
            CreateDialogs();
    }
    timer.Start(kFrameTimerId, kFramePeriodMs);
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

// Where the music and background dialogs are to be created hidden and kept
// for the run (musicDlg, backgroundDlg); neither exists yet.
void CAquariumWnd::CreateDialogs() {
    // Until the music dialog exists, a poll of the saved switch reports
    // whether the user's own music is on.
    new OwnMusicPoll(this);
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

void CAquariumWnd::RunFishSettingsDialog() {}
void CAquariumWnd::RunAquariumSettingsDialog() {}
void CAquariumWnd::ShowMusicDialog() {}
void CAquariumWnd::ShowBackgroundDialog() {}

// The popup menu at the click. It runs its own loop, in which the frame
// timer keeps drawing; the chosen item arrives afterwards as a command.
void CAquariumWnd::OnRightButtonDown(const QPoint& position) {
    const int command = RunAquariumPopupMenu(mapToGlobal(position));
    timer.Start(kFrameTimerId, kFramePeriodMs); // timer 1 is set again, as after every menu
    if (command != 0)
        QMetaObject::invokeMethod(
            this, [this, command] { OnCommand(command); }, Qt::QueuedConnection);
}

// Timer 1: one frame, then the ambient sound follows the music switch.
void CAquariumWnd::OnTimer(int id) {
    if (id != kFrameTimerId)
        return;
    DrawFrame();
    TickAmbientSound();
}

void CAquariumWnd::DrawFrame() {
    if (!context || !context->makeCurrent(this))
        return;
    scene.DrawFrame();
    if (isExposed())
        context->swapBuffers(this);
}

void CAquariumWnd::UpdatePointer() {
    if (mode == ModeIdle)
        HidePointer(*this);
    else
        ShowArrowPointer(*this);
}

// Releases the rendering context and stops the timer; safe to run twice.
void CAquariumWnd::Teardown() {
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
