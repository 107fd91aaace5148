/*
 * Keeps one process-wide ScreenKeepAwake that asks a callback for the tanks' native windows; the
 * callback holds the TankSet by reference, so StopKeepingAwake must run before the set dies.
 */
#include "app/KeepAwake.h"

#include "app/TankSet.h"
#include "platform/qt/ScreenKeepAwake.h"

#include <QWindow>
#include <memory>

namespace {

std::unique_ptr<ScreenKeepAwake> keepAwake;

} // namespace

void StartKeepingAwake(const TankSet& tanks) {
    keepAwake = std::make_unique<ScreenKeepAwake>([&tanks] {
        std::vector<QWindow*> windows;
        for (const auto& tank : tanks.Tanks())
            if (QWindow* window = tank->windowHandle())
                windows.push_back(window);
        return windows;
    });
    keepAwake->Start();
}

void StopKeepingAwake() {
    keepAwake.reset();
}
