// Where a screen is now, and word of every change of the X server's
// monitors. When one step of the display settings changes several monitors
// at once (a mode set on one, the next moved up to it), Qt 6.4 on X11 may
// leave a QScreen's geometry at its old value for good, and send no signal
// for it, although its own record of the monitor has the new rectangle.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QRect>

class QScreen;

// The screen's rectangle in Qt's device-independent pixels: on X11 the
// server's RandR monitor of the screen's name, as the server has it now;
// elsewhere, and for a screen the server does not list, QScreen::geometry().
QRect CurrentScreenGeometry(const QScreen& screen);

// Emits changed for every RandR event on Qt's X connection (screen change,
// CRTC or output change), as the event arrives; never on other platforms.
class MonitorChangeWatcher : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT

public:
    MonitorChangeWatcher();
    ~MonitorChangeWatcher() override;
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

signals:
    void changed();

private:
    int randrEventBase = -1; // -1: not X11, or no RandR
};
