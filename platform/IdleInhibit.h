// What the idle watcher asks before it shows the tanks: whether something
// in the session (a video player, a presentation) has asked the screen to
// stay on. Implementations ask the desktop's session manager or keep the
// requests themselves.
#pragma once

class IdleInhibitors {
public:
    virtual ~IdleInhibitors() = default;
    // True while anything holds an idle inhibitor.
    virtual bool Inhibited() = 0;
};
