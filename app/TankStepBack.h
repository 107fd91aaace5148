// The tanks step back for a browser: they are kept above other windows, so a
// browser opened from the fish dialog's link would come up behind them. The
// tanks give up that place once the link has been opened, as a video player
// does when the user turns to another program, and take it back when the
// user returns to the aquarium (a click on a tank or a dialog).
//
// On X11 they also give up being kept above while another program has the
// keyboard (its new window came up, the screen saver's settings say, or
// the user turned to it): a window manager puts a window kept above over
// every ordinary one, focused or not, so the other program's window stayed
// beneath the tank. They are kept above again once the aquarium has the
// keyboard back.
#pragma once

#include <QObject>
#include <QPointer>
#include <vector>

class QWindow;

class TankSet;

class TankStepBack : public QObject {
public:
    explicit TankStepBack(TankSet& tanks);

    // Every tank below the windows that come up next.
    void StepBack();
    bool SteppedBack() const { return steppedBack; }

private:
    void OnApplicationState(Qt::ApplicationState state);
    void SetOnTop(bool onTop);
    void Lower();
    void KeepAbove(bool above);

    TankSet& tanks;
    bool steppedBack = false;
    bool leftAquarium = false;             // another program had the keyboard meanwhile
    std::vector<QPointer<QWindow>> lifted; // the windows kept on top before the step back
    std::vector<QPointer<QWindow>>
        yielded; // those no longer kept above while another program has the keyboard
};
