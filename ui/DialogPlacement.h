// Where a dialog opens: where the user last left it on that screen (for the
// run), else in the screen's middle; never exactly on top of another dialog
// of the program that is open there (it then steps down and to the right).
#pragma once

class QScreen;
class QWidget;

// Moves dialog for showing on screen (null: the primary screen) and
// remembers where it is when it is hidden. A dialog that is open already
// stays where it is.
void PlaceDialog(QWidget& dialog, const QScreen* screen);
