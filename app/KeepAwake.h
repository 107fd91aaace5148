// The windowed aquarium keeps the screen awake while any of its tanks is
// shown (platform/qt/ScreenKeepAwake.h). The screen-saver modes never call
// these.
#pragma once

class TankSet;

// Follows the tanks of tanks from now on.
void StartKeepingAwake(const TankSet& tanks);
// Gives every inhibitor back; the program is about to end.
void StopKeepingAwake();
