/*
 * Sets the cursor per window, leaving the application's other windows alone.
 */
#include "platform/qt/Pointer.h"

#include <QWindow>

void HidePointer(QWindow& window) {
    window.setCursor(Qt::BlankCursor);
}

void ShowArrowPointer(QWindow& window) {
    window.setCursor(Qt::ArrowCursor);
}
