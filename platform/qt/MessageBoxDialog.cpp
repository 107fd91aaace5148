#include "platform/qt/MessageBoxDialog.h"

#include "platform/MessageBox.h"

#include <QMessageBox>

namespace {

void ShowDialog(const std::string& text, const std::string& caption) {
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
