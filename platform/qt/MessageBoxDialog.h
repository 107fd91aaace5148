// Message boxes as real dialogs: installs the handler behind ShowMessageBox
// (platform/MessageBox.h) that shows a modal box with the text, the caption
// and an OK button, kept above the topmost aquarium frame.
#pragma once

// Call once the QApplication exists; UninstallMessageBoxDialog before it goes.
void InstallMessageBoxDialog();
void UninstallMessageBoxDialog();

// While one of these lives (the frame tick holds one), a box is not shown at
// once but from the event loop right after the current handler returns, so
// that the frame timer keeps drawing while the box waits for the user.
class MessageBoxesDeferred {
public:
    MessageBoxesDeferred();
    ~MessageBoxesDeferred();
    MessageBoxesDeferred(const MessageBoxesDeferred&) = delete;
    MessageBoxesDeferred& operator=(const MessageBoxesDeferred&) = delete;
};
