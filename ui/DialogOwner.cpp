#include "ui/DialogOwner.h"

#include <QWidget>
#include <QWindow>

void SetDialogOwner(QWidget& dialog, QWidget* owner) {
    QWindow* ownerWindow = owner != nullptr ? owner->window()->windowHandle() : nullptr;
    dialog.winId(); // the native window, so that it can name its owner
    QWindow* window = dialog.windowHandle();
    if (window == nullptr || window->transientParent() == ownerWindow)
        return;
    if (dialog.isVisible())
        dialog.hide();
    window->setTransientParent(ownerWindow);
}
