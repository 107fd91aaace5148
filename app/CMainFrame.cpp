#include "app/CMainFrame.h"

#include "platform/MessageBox.h"
#include "platform/TempPath.h"
#include "platform/UiText.h"
#include "platform/qt/ScreenGeometry.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

CMainFrame::CMainFrame(QScreen* screen, std::optional<std::uint32_t> ownSeed)
    : aquariumWnd(ownSeed), tankScreen(screen != nullptr ? screen : QGuiApplication::primaryScreen()) {
    SetUp();
}

void CMainFrame::SetUp() {
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setWindowTitle("VornaFishScr");
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);

    if (!ProbeTempPath()) {
        ShowMessageBox(UiText("MessageBox", "Error Find TempPath."), UiText("MessageBox", "ERROR"));
        return;
    }
    viewContainer = QWidget::createWindowContainer(&aquariumWnd, this);
    viewContainer->setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(viewContainer);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(viewContainer);
    aquariumWnd.installEventFilter(this);
    // The view covers the whole frame, so the frame never paints itself:
    // its full-screen back buffer (8 MiB at 1920x1080) is then never filled.
    setAutoFillBackground(false);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CMainFrame::CoverScreen() {
    if (tankScreen == nullptr)
        return;
    const QRect screen = CurrentScreenGeometry(*tankScreen);
    setGeometry(screen);
    // A started tank's frames take the screen's new size from now on.
    if (viewContainer && aquariumWnd.StartedUp()) {
        const QSize pixels = screen.size() * tankScreen->devicePixelRatio();
        aquariumWnd.Scene().screenWidth = std::max(pixels.width(), 1);
        aquariumWnd.Scene().screenHeight = std::max(pixels.height(), 1);
    }
}

void CMainFrame::ShowCoveringScreen(CAquariumWnd* shareWith) {
    // Without a window manager a full-screen request alone leaves the
    // window at its old size: give it the screen's geometry first. The
    // screen is named too, for platforms that place windows themselves.
    setScreen(tankScreen);
    CoverScreen();
    // The view starts up and draws its first frame before anything is
    // shown, in native windows that already have their final size: the
    // frame then appears with the tank in it, never empty.
    if (viewContainer) {
        layout()->activate();
        winId();
        aquariumWnd.setGeometry(viewContainer->geometry());
        aquariumWnd.ShareWith(shareWith);
        aquariumWnd.Create(tankScreen->size() * tankScreen->devicePixelRatio());
    }
    showFullScreen();
    raise();
    activateWindow();
    if (viewContainer)
        viewContainer->setFocus(Qt::ActiveWindowFocusReason);
}

// Sees the view's messages before the view does, as the frame of the
// original program did: Escape asks for the end and is consumed.
bool CMainFrame::PreTranslateMessage(QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    // Where the keyboard stays with the tank while its menu is open (Wayland
    // does that: the view's surface keeps the keyboard focus), every key goes
    // to the menu, as Qt does for its own widget windows: the arrow keys,
    // Enter and Escape work the menu, and Escape closes the menu alone.
    if (QWidget* popup = QApplication::activePopupWidget()) {
        QWidget* receiver = popup->focusWidget() ? popup->focusWidget() : popup;
        QCoreApplication::sendEvent(receiver, event);
        return true;
    }
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape)
        return false;
    close();
    return true;
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &aquariumWnd && PreTranslateMessage(event))
        return true;
    return QWidget::eventFilter(watched, event);
}

// Keys that reach the frame instead of the view (on Wayland the keyboard
// goes to the frame's window, whose focus widget holds the view) act as
// they do in the view.
void CMainFrame::keyPressEvent(QKeyEvent* event) {
    if (PreTranslateMessage(event))
        return;
    if (viewContainer && aquariumWnd.HandleKey(*event))
        return;
    QWidget::keyPressEvent(event);
}

// Presses that reach the frame instead of the view (on Wayland, where the
// view's surface takes the pointer only once it shows a frame) act as they
// do in the view.
void CMainFrame::mousePressEvent(QMouseEvent* event) {
    if (viewContainer && aquariumWnd.HandleMousePress(*event))
        return;
    QWidget::mousePressEvent(event);
}

// Closing any tank, by Escape or by the window manager, ends the program.
void CMainFrame::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    emit endRequested();
}
