/*
 * Shows messages in a modal Qt box; while a deferral guard lives, ShowDialog posts itself again
 * through a zero timer and tests the count anew on each pass.
 */
#include "platform/qt/MessageBoxDialog.h"

#include "platform/MessageBox.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QTimer>

namespace {

// A count, not a flag, so that ending an inner guard leaves an outer one in force.
int deferredDepth = 0; // MessageBoxesDeferred alive now

void ShowDialog(const std::string& text, const std::string& caption) {
    if (deferredDepth > 0) {
        QTimer::singleShot(0, QCoreApplication::instance(), [text, caption] { ShowDialog(text, caption); });
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(caption), QString::fromStdString(text),
                    QMessageBox::Ok);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.exec();
}

} // namespace

void InstallMessageBoxDialog() {
    SetMessageBoxHandler(ShowDialog);
}

void UninstallMessageBoxDialog() {
    SetMessageBoxHandler(nullptr);
}

MessageBoxesDeferred::MessageBoxesDeferred() {
    ++deferredDepth;
}

MessageBoxesDeferred::~MessageBoxesDeferred() {
    --deferredDepth;
}
