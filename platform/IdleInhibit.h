// Whether something in the session asks the screen to stay on (a video
// player, a presentation): the idle watcher asks before it covers the
// screens, and asks again every second while the session stays idle.
#pragma once

class IdleInhibitors {
public:
    virtual ~IdleInhibitors() = default;
    // True while anything holds an idle inhibitor.
    virtual bool Inhibited() = 0;
};

// Where the session offers no way to ask: nothing ever inhibits.
class NoIdleInhibitors final : public IdleInhibitors {
public:
    bool Inhibited() override { return false; }
};
