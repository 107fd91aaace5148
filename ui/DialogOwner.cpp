#include "ui/DialogOwner.h"

#include "platform/qt/WaylandWindowOutput.h"

#include <QWidget>
#include <QWindow>

void SetDialogOwner(QWidget& dialog, QWidget* owner) {
    QWindow* ownerWindow = owner != nullptr ? owner->window()->windowHandle() : nullptr;
    dialog.winId(); // the native window, so that it can name its owner
    QWindow* window = dialog.windowHandle();
    if (window == nullptr)
        return;
    // On Wayland the compositor learns the owner's output as well.
    NameOutputOnShow(*window, ownerWindow != nullptr ? ownerWindow->screen() : nullptr);
    if (window->transientParent() == ownerWindow)
        return;
    if (dialog.isVisible())
        dialog.hide();
    window->setTransientParent(ownerWindow);
}
