// What tells the idle watcher that the session has gone idle and that the
// user is back. Each kind of session has its own source (GNOME's idle
// monitor on the session bus, a Wayland compositor's idle notification, the
// X server's screen-saver extension); they all report through these three
// events, from the event loop of the thread that made them.
#pragma once

#include <chrono>
#include <functional>
#include <string>

class IdleSource {
public:
    struct Events {
        std::function<void()> idle;   // no input for the watched time
        std::function<void()> active; // the first input after idle
        // The bus or the display server the source talks to went away: the
        // one line to show, after which the source reports nothing more.
        std::function<void(const std::string&)> lost;
    };

    virtual ~IdleSource() = default;

    // Which source this is, for messages ("X11 MIT-SCREEN-SAVER").
    virtual std::string Name() const = 0;

    // Watches for timeout without input, from now on: idle once it has
    // passed (at once when the session is idle that long already), then
    // active at the next input. A call while watching starts again with the
    // new time, and a call after active watches for the next idle.
    virtual void Watch(std::chrono::milliseconds timeout) = 0;

    void SetEvents(Events handlers) { events = std::move(handlers); }

protected:
    void ReportIdle() {
        if (events.idle)
            events.idle();
    }
    void ReportActive() {
        if (events.active)
            events.active();
    }
    void ReportLost(const std::string& line) {
        if (events.lost)
            events.lost(line);
    }

private:
    Events events;
};
