// Which output of a Wayland compositor a new window belongs to.
//
// A client cannot place its windows on Wayland, and weston (10 and later)
// does not read a window's parent either: it puts a new window on the
// output under the pointer, but keeps its own note of the window's output
// at the first output until the window asks for full screen on one. When
// the new window is activated weston lowers the full-screen windows of that
// noted output, not those of the output the window stands on: a dialog
// opened from the tank on the second output came up under that tank (and
// the first output's tank was lowered instead). Naming the output in a
// request for full screen that is withdrawn at once, before the window's
// first frame, corrects weston's note without changing the window's state:
// the window maps as an ordinary one, and its output's tank goes beneath it.
#pragma once

class QScreen;
class QWindow;

// From now on, each time window is shown on Wayland it names screen's
// output to the compositor before its first frame (screen null: the hint is
// dropped), or the output under the pointer where that is another one,
// since weston puts the window there. Only where the compositor has several
// outputs; elsewhere, and on other platforms, nothing happens.
void NameOutputOnShow(QWindow& window, QScreen* screen);
