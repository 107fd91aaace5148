// The main frame: a topmost top-level window without caption, border or
// menu that covers the primary screen. Its only child is the aquarium view,
// which gets the keyboard focus; Escape closes the frame and so ends the
// program.
#pragma once

#include "view/qt/CAquariumWnd.h"

#include <QWidget>

class CMainFrame : public QWidget {
    Q_OBJECT

public:
    // Creates the frame and, when the temporary-directory probe succeeds,
    // the aquarium view inside it.
    CMainFrame();

    // Shows the frame over the whole primary screen, with or without a
    // window manager, and gives the view the focus.
    void ShowCoveringScreen();

    // The view, or null when the probe failed and the frame stands empty.
    CAquariumWnd* AquariumWnd() { return viewContainer ? &aquariumWnd : nullptr; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool PreTranslateMessage(QEvent* event);

    // Declared first so that it is destroyed after the frame's own members
    // but before QWidget deletes the container, which would otherwise delete
    // it a second time.
    CAquariumWnd aquariumWnd;
    QWidget* viewContainer = nullptr; // child widget holding aquariumWnd
};
