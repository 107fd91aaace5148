// The main frame of one tank: a topmost top-level window without caption,
// border or menu that covers one screen. Its only child is the aquarium
// view, which gets the keyboard focus. Escape, or closing the frame, asks
// for the end of the program (endRequested); the tank set ends it.
#pragma once

#include "view/qt/CAquariumWnd.h"

#include <QWidget>
#include <cstdint>
#include <optional>

class QScreen;

class CMainFrame : public QWidget {
    Q_OBJECT

public:
    // Creates the frame for the screen (null: the primary screen) and, when
    // the temporary-directory probe succeeds, the aquarium view inside it.
    // The scene draws from the process's generator (the first tank) or, with
    // ownSeed, from a generator of its own (view/TankGenerator.h).
    explicit CMainFrame(QScreen* screen = nullptr, std::optional<std::uint32_t> ownSeed = std::nullopt);

    // Shows the frame over its whole screen, with or without a window
    // manager, and gives the view the focus. The view starts up first,
    // sharing pictures with the started view shareWith (null: none).
    void ShowCoveringScreen(CAquariumWnd* shareWith = nullptr);
    // Covers the screen where it is now (platform/qt/ScreenGeometry.h); a
    // started view's frames take its new size.
    void CoverScreen();

    // The view, or null when the probe failed and the frame stands empty.
    CAquariumWnd* AquariumWnd() { return viewContainer ? &aquariumWnd : nullptr; }
    QScreen* Screen() const { return tankScreen; }

signals:
    void endRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void SetUp();
    bool PreTranslateMessage(QEvent* event);

    // Declared first so that it is destroyed after the frame's own members
    // but before QWidget deletes the container, which would otherwise delete
    // it a second time.
    CAquariumWnd aquariumWnd;
    QWidget* viewContainer = nullptr; // child widget holding aquariumWnd
    QScreen* tankScreen = nullptr;
};
