#include "view/qt/CAquariumWnd.h"

#include "platform/MessageBox.h"
#include "platform/UiText.h"
#include "platform/qt/GlSurfaceFormat.h"
#include "platform/qt/Pointer.h"
#include "platform/qt/WindowBackdrop.h"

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

CAquariumWnd::CAquariumWnd(std::optional<std::uint32_t> ownSeed)
    : CAquariumWnd(std::make_unique<AquariumScene>(ownSeed)) {}

CAquariumWnd::CAquariumWnd(std::unique_ptr<AquariumScene> ownScene) : scene(std::move(ownScene)) {
    setSurfaceType(QSurface::OpenGLSurface);
    setFormat(AquariumSurfaceFormat());
    HidePointer(*this);
}

CAquariumWnd::~CAquariumWnd() {
    Teardown();
}

void CAquariumWnd::ShowFps(bool show) {
    fpsMeter = show ? std::make_unique<FpsMeter>() : nullptr;
}

// The start-up sequence, once. Runs on the native window before it is shown:
// a GL context can be made current on an unmapped window and draw into its
// back buffer.
void CAquariumWnd::Create(QSize screenPixels) {
    if (created)
        return;
    created = true;
    create();
    if (CreateContext()) {
        // The shared textures and lists exist in this context only when the
        // platform made it share them.
        const AquariumScene* shared =
            shareWith != nullptr && context->shareContext() != nullptr ? shareWith->scene.get() : nullptr;
        startedUpOk = scene->Startup(screenPixels.width(), screenPixels.height(), shared);
        if (startedUpOk)
            emit startedUp();
    }
    DrawFirstFrame();
}

// The first frame, drawn while the window is not shown and left in the back
// buffer for the first expose to present. The same picture, read back, becomes
// the window's X background, which the server paints the moment the window
// is mapped: the window never appears empty, not even for the moment between
// its mapping and the first swap.
void CAquariumWnd::DrawFirstFrame() {
    if (!MakeCurrent())
        return;
    scene->DrawFrame(); // ends with glFinish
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
// Unexposed, the frame is presented all the same (see FrameShownWithoutView).
void CAquariumWnd::PresentFirstFrame(bool unexposed) {
    firstFramePending = false;
    if (size() * devicePixelRatio() == firstFrameSize && MakeCurrent())
        context->swapBuffers(this);
    else
        DrawFrame(unexposed);
    ClearWindowBackdrop(*this);
}

// The rendering context for this window, made current. A failure is
// reported and leaves the window without a context: the ticks still come
// and every frame is then skipped.
bool CAquariumWnd::CreateContext() {
    auto candidate = std::make_unique<QOpenGLContext>();
    candidate->setFormat(requestedFormat());
    if (shareWith != nullptr && shareWith->HasContext())
        candidate->setShareContext(shareWith->Context());
    if (!candidate->create()) {
        ShowMessageBox(UiText("MessageBox", "ChoosePixelFormat failed"));
        return false;
    }
    if (!candidate->makeCurrent(this)) {
        ShowMessageBox(UiText("MessageBox", "SetPixelFormat failed"));
        return false;
    }
    context = std::move(candidate);
    return true;
}

bool CAquariumWnd::MakeCurrent() {
    return context && context->makeCurrent(this);
}

// Minimised, unexposed or out of sight: no frame, next to no CPU; the tank
// resumes when shown.
bool CAquariumWnd::Tick() {
    if (firstFramePending && FrameShownWithoutView()) {
        PresentFirstFrame(true);
        return true;
    }
    if (!canBeSeen)
        return false;
    if (!IsOnScreen()) {
        // A view that Qt never exposed while its frame is shown (see
        // FrameShownWithoutView) draws on: presents alone were seen to leave
        // it unexposed for good, its frame callbacks answered at once (weston
        // on a loaded machine: 3 runs of 11, none of 32 since). Its first
        // callback that runs late makes Qt expose it, and the usual rules
        // hold from then on.
        if (!everExposed && FrameShownWithoutView()) {
            DrawFrame(true);
            return true;
        }
        NudgeUnexposedSurface();
        return false;
    }
    DrawFrame();
    return true;
}

// On Wayland Qt counts a window whose frame callback went unanswered for
// 100 ms as unexposed (the view with it when it is the frame's), and exposes
// it again when the answer comes. On a loaded machine a view was seen never
// to be exposed again after such a stall (GNOME, about one run in eleven):
// with no callback outstanding, nothing asks the compositor for an answer.
// So an unexposed view that is shown and not minimised presents its last
// picture once a second, which commits the surface and asks for a new
// callback; a compositor that shows the surface answers it and the view
// draws again, one that hides it (covered, output off) leaves it unanswered
// and the view rests. The scene stands still and the present is no frame of
// the tank's.
void CAquariumWnd::NudgeUnexposedSurface() {
    static const bool wayland = QGuiApplication::platformName().startsWith("wayland");
    if (!wayland || firstFramePending || !created || !isVisible())
        return;
    for (const QWindow* window = this; window != nullptr; window = window->parent())
        if (window->windowStates() & Qt::WindowMinimized)
            return;
    if (lastNudge.isValid() && !lastNudge.hasExpired(kNudgePeriodMs))
        return;
    lastNudge.start();
    if (MakeCurrent())
        context->swapBuffers(this);
}

// On Wayland the view is a sub-surface of the frame's surface, and Qt
// exposes it when the compositor configures the frame. Weston configures a
// frame once more when it activates it; a frame that it activates and then
// at once leaves for another tank's (the first tank, when the second
// follows it) gets only the first configure, and the view then waits for an
// expose that never comes: the frame stands empty, and the clicks on it
// reach the frame instead of the view. Once the frame is shown, the view
// presents its first frame by itself, and its frames go on from there.
bool CAquariumWnd::FrameShownWithoutView() const {
    static const bool wayland = QGuiApplication::platformName().startsWith("wayland");
    return wayland && !isExposed() && parent() != nullptr && parent()->isExposed();
}

void CAquariumWnd::DrawFrame(bool unexposed) {
    if (!MakeCurrent())
        return;
    scene->DrawFrame();
    if (fpsMeter) {
        const QSize pixels = size() * devicePixelRatio();
        fpsMeter->DrawOver(pixels.width(), pixels.height());
    }
    if (isExposed() || unexposed)
        context->swapBuffers(this);
}

// The view and every window it sits in are exposed. A minimised frame is
// unmapped, which unexposes the frame but not the view inside it.
//
// On Wayland a window counts as exposed only while the compositor answers
// its frame callbacks, and GNOME's may leave the frame's own surface, which
// draws nothing after its first picture, without an answer for good: the
// tank would then stop. There the view's own exposure counts, which follows
// the frames it draws (and a minimised frame's view gets no answers either).
bool CAquariumWnd::IsOnScreen() const {
    static const bool wayland = QGuiApplication::platformName().startsWith("wayland");
    if (wayland)
        return isExposed();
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

// The scene's textures and lists go with the context current; the names
// shared with other tanks' contexts stay alive in theirs.
void CAquariumWnd::Teardown() {
    if (!context)
        return;
    if (context->makeCurrent(this)) {
        scene->Shutdown();
        context->doneCurrent();
    }
    context.reset();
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
        everExposed = true;
        if (!created)
            Create(screen()->size() * screen()->devicePixelRatio());
        if (firstFramePending)
            PresentFirstFrame();
        else if (canBeSeen) // an unseen tank's scene stands still
            DrawFrame();
    }
    QWindow::exposeEvent(event);
}

// A projection for the new size; every frame sets its own from the screen
// size, so this one lasts only until the next frame.
void CAquariumWnd::resizeEvent(QResizeEvent* event) {
    QWindow::resizeEvent(event);
    if (!MakeCurrent())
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

// F1 shows or hides the overlay of every tank on every key-down, auto-repeats
// included. Escape is left to the frame, which ends the program on it.
bool CAquariumWnd::HandleKey(const QKeyEvent& event) {
    if (event.key() == Qt::Key_F1) {
        emit overlayToggleRequested();
        return true;
    }
    const bool menuKey =
        event.key() == Qt::Key_Menu || (event.key() == Qt::Key_F10 && event.modifiers() == Qt::ShiftModifier);
    if (menuKey && !event.isAutoRepeat()) {
        emit menuRequested(mapToGlobal(QPoint(width() / 2, height() / 2)));
        return true;
    }
    return false;
}

void CAquariumWnd::keyPressEvent(QKeyEvent* event) {
    HandleKey(*event);
    QWindow::keyPressEvent(event);
}

void CAquariumWnd::mouseMoveEvent(QMouseEvent* event) {
    UpdatePointer();
    QWindow::mouseMoveEvent(event);
}

bool CAquariumWnd::HandleMousePress(const QMouseEvent& event) {
    if (event.button() == Qt::LeftButton)
        UpdatePointer();
    else if (event.button() == Qt::RightButton)
        emit menuRequested(event.globalPosition().toPoint());
    else
        return false;
    return true;
}

void CAquariumWnd::mousePressEvent(QMouseEvent* event) {
    HandleMousePress(*event);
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
