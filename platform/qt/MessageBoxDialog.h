// Message boxes as real dialogs: installs the handler behind ShowMessageBox
// (platform/MessageBox.h) that shows a modal box with the text, the caption
// and an OK button, kept above the topmost aquarium frame.
#pragma once

// Call once the QApplication exists; UninstallMessageBoxDialog before it goes.
void InstallMessageBoxDialog();
void UninstallMessageBoxDialog();
