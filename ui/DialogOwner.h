// Which tank a dialog belongs to. A dialog is kept above the window it is
// transient for; without one Qt names its hidden leader window, and the
// full-screen tank, kept on top, then covers the dialog at the next click.
#pragma once

class QWidget;

// Makes dialog transient for owner's top-level window (null: none). A shown
// dialog whose owner changes is hidden first, since the window manager reads
// the owner when the window is mapped; the caller shows it again.
void SetDialogOwner(QWidget& dialog, QWidget* owner);
