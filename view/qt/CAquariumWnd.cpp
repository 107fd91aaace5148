#include "view/qt/CAquariumWnd.h"

#include "audio/AmbientSound.h"
#include "platform/MessageBox.h"
#include "platform/qt/GlSurfaceFormat.h"
#include "platform/qt/Pointer.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <QExposeEvent>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QPlatformSurfaceEvent>
#include <QScreen>
#include <algorithm>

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

// The music and background dialogs, created hidden and kept for the run
// (musicDlg, backgroundDlg); they land with the dialogs themselves.
void CAquariumWnd::CreateDialogs() {}

// Records the command as the current mode; what each command runs (the
// dialogs, Exit) lands with the popup menu.
void CAquariumWnd::OnCommand(int id) {
    mode = id;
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

// Escape is left to the frame, which closes the program on it.
void CAquariumWnd::keyPressEvent(QKeyEvent* event) {
    QWindow::keyPressEvent(event);
}

void CAquariumWnd::mouseMoveEvent(QMouseEvent* event) {
    UpdatePointer();
    QWindow::mouseMoveEvent(event);
}

void CAquariumWnd::mousePressEvent(QMouseEvent* event) {
    UpdatePointer();
    QWindow::mousePressEvent(event);
}

void CAquariumWnd::mouseReleaseEvent(QMouseEvent* event) {
    UpdatePointer();
    QWindow::mouseReleaseEvent(event);
}

void CAquariumWnd::mouseDoubleClickEvent(QMouseEvent* event) {
    UpdatePointer();
    QWindow::mouseDoubleClickEvent(event);
}
