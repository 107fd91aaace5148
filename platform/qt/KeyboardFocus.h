// Giving a window that has just been shown the keyboard. With a window
// manager, Qt's activation asks it to; on X11 without one, Qt sets the input
// focus itself with the time of the last event it saw, which the server
// ignores when the focus moved later than that, and not before the window is
// viewable; and closing the popup menu makes Qt hand the focus back to the
// tank a moment later. So there the focus is set with the current time once
// the window can take it, and kept on it for its first second on screen
// against the program's own plain windows (its tanks).
#pragma once

class QWidget;

// Raises and activates window (a top-level widget that was just shown); on
// X11 without a window manager it also sets the input focus on it as soon as
// it is viewable and holds it there for a second, unless the focus goes to
// another program, a dialog or a menu meanwhile.
void TakeKeyboard(QWidget& window);
