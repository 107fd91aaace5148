// Message boxes for code that has no Qt in it. The scene and the settings
// report failures here; the windowed program installs a handler that shows a
// real modal dialog, headless programs keep the default, which writes the
// text on standard error.
#pragma once

#include <string>

using MessageBoxHandler = void (*)(const std::string& text, const std::string& caption);

// Shows text with caption and an OK button; returns when it is dismissed.
void ShowMessageBox(const std::string& text, const std::string& caption = "VornaFishScr");

// Replaces the handler (nullptr restores the standard-error default).
void SetMessageBoxHandler(MessageBoxHandler handler);

// Start-up gathers its messages into one box: between BeginMessageBatch
// and EndMessageBatch, ShowMessageBox only keeps the text, and the end
// shows everything kept in one box (the texts one below the other, under
// the first one's caption). Nothing kept, no box.
void BeginMessageBatch();
void EndMessageBatch();
bool MessageBatchOpen();
