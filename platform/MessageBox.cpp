/*
 * Sends each message to the current handler, or keeps it while a batch is open until
 * EndMessageBatch joins the kept texts into one handler call.
 */
#include "platform/MessageBox.h"

#include <cstdio>
#include <utility>
#include <vector>

namespace {
void WriteToStandardError(const std::string& text, const std::string& caption) {
    std::fprintf(stderr, "vornarium: %s: %s\n", caption.c_str(), text.c_str());
}
MessageBoxHandler currentHandler = WriteToStandardError;
bool batching = false;
std::vector<std::pair<std::string, std::string>> batch; // text, caption
} // namespace

void ShowMessageBox(const std::string& text, const std::string& caption) {
    if (batching) {
        // Only the text is compared, so the same text under a second caption is dropped too.
        for (const auto& kept : batch)
            if (kept.first == text)
                return; // said once is enough
        batch.emplace_back(text, caption);
        return;
    }
    currentHandler(text, caption);
}

void BeginMessageBatch() {
    // Batches do not nest: a second call changes nothing, and the first EndMessageBatch closes the
    // batch.
    batching = true;
}

void EndMessageBatch() {
    if (!batching)
        return;
    // Cleared before the handler runs, so a message raised from inside it is shown directly
    // instead of being kept.
    batching = false;
    if (batch.empty())
        return;
    std::string text;
    for (const auto& kept : batch)
        text += (text.empty() ? "" : "\n\n") + kept.first;
    // A copy, because clearing the batch destroys the string it comes from.
    const std::string caption = batch.front().second;
    batch.clear();
    currentHandler(text, caption);
}

bool MessageBatchOpen() {
    return batching;
}

void SetMessageBoxHandler(MessageBoxHandler handler) {
    currentHandler = handler ? handler : WriteToStandardError;
}
