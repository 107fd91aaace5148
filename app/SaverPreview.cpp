#include "app/SaverPreview.h"

// The watcher's tanks are what a preview shows; where this program is built
// without them there is nothing to show.
bool StartSaverPreview(std::function<void()>) {
    return false;
}
