// The tanks step back for a browser: they are kept above other windows, so a
// browser opened from the fish dialog's link would come up behind them. The
// tanks give up that place once the link has been opened, as a video player
// does when the user turns to another program, and take it back when the
// user returns to the aquarium (a click on a tank or a dialog).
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

    TankSet& tanks;
    bool steppedBack = false;
    bool leftAquarium = false;             // another program had the keyboard meanwhile
    std::vector<QPointer<QWindow>> lifted; // the windows kept on top before the step back
};
