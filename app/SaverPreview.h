// The screen saver's preview: the tanks as the watcher shows them, until the
// next input, then finished is called (from the event loop). False when no
// preview can be shown; finished is then never called.
#pragma once

#include <functional>

bool StartSaverPreview(std::function<void()> finished);
