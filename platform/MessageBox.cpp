/*
 * Passes each message to the one handler in currentHandler, which is never null: it starts as the
 * standard-error writer, and setting nullptr puts that back.
 */
#include "platform/MessageBox.h"

#include <cstdio>

namespace {
void WriteToStandardError(const std::string& text, const std::string& caption) {
    std::fprintf(stderr, "vornarium: %s: %s\n", caption.c_str(), text.c_str());
}
MessageBoxHandler currentHandler = WriteToStandardError;
} // namespace

void ShowMessageBox(const std::string& text, const std::string& caption) {
    currentHandler(text, caption);
}

void SetMessageBoxHandler(MessageBoxHandler handler) {
    currentHandler = handler ? handler : WriteToStandardError;
}
