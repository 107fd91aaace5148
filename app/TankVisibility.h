// Decides, for every tank of a tank set, whether anyone can see it, and how
// fast the tanks may draw on the power the machine runs on, and tells the
// set (TankSet::SetTankCanBeSeen, TankSet::SetRateShare). A tank cannot be
// seen while the session is locked or not the active one (logind), while
// the monitors are powered down (DPMS) or while, on X11, the windows the
// window manager stacks above it cover it wholly
// (platform/x11/StackingCover.h). On Wayland the compositor's exposure
// decides the rest: the tank set already skips a tank Qt reports unexposed.
//
// It listens rather than asks: the X connection's events (stacking list,
// window moves and states) and the system bus's signals wake it through
// socket notifiers; a check once a second catches the monitors' power,
// which X announces to nobody, and anything a window manager left unsaid.
#pragma once

#include <QObject>
#include <QTimer>
#include <memory>

class QSocketNotifier;
class StackingCover;
class SystemBusWatch;
class TankSet;
struct _XDisplay;

class TankVisibility : public QObject {
    Q_OBJECT

public:
    static constexpr int kCheckPeriodMs = 1000;

    // Starts watching; the first answers go to the set at once.
    explicit TankVisibility(TankSet& tanks);
    ~TankVisibility() override;

private:
    void ReadXEvents();
    void ReadBus();
    void Check();

    TankSet& set;
    _XDisplay* display = nullptr; // a connection of its own: Qt's is Qt's
    std::unique_ptr<StackingCover> cover;
    std::unique_ptr<SystemBusWatch> bus;
    std::unique_ptr<QSocketNotifier> xNotifier, busNotifier;
    QTimer slowCheck;
};
