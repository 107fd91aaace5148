/*
 * Opens real modal message boxes and lets timers read and close them. A box shown directly holds
 * its caller in a nested event loop, so whatever answers it has to be scheduled beforehand. A box
 * raised during deferral appears only once events are processed, so that test pumps them itself.
 * The dialog handler is installed before the first message and removed before the results are
 * compared.
 */
#include "platform/qt/MessageBoxDialog.h"
#include "platform/MessageBox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

TEST(MessageBoxDialog, ShowsTextCaptionAndOkAboveTheFrame) {
    QString text, caption;
    bool onTop = false;
    qsizetype buttons = 0;
    // A zero timer cannot fire until an event loop runs. Here that is the box's own loop, so the
    // lambda finds the box already open.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        text = box->text();
        caption = box->windowTitle();
        onTop = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        buttons = box->buttons().size();
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    QTimer::singleShot(5000, [] { // never hang when the box was not found
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    InstallMessageBoxDialog();
    ShowMessageBox("Error Find TempPath.", "ERROR");
    UninstallMessageBoxDialog();

    EXPECT_EQ(text, "Error Find TempPath.");
    EXPECT_EQ(caption, "ERROR");
    EXPECT_TRUE(onTop);
    EXPECT_EQ(buttons, 1);
}

// A box raised inside the frame tick does not hold the tick up: the call
// returns at once and the box comes from the event loop afterwards.
TEST(MessageBoxDialog, ABoxRaisedInTheTickWaitsForTheEventLoop) {
    InstallMessageBoxDialog();
    {
        // Deferral is tied to this object's lifetime, so the inner braces mark the extent of the
        // tick.
        const MessageBoxesDeferred inTheTick;
        ShowMessageBox("Error Find TempPath.", "ERROR");
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
    QString text;
    QTimer closer;
    // Polls every 10 ms because the moment the box appears is not known in advance.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            text = box->text();
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        }
    });
    closer.start(10);
    QElapsedTimer waited;
    waited.start();
    // If no box comes, text stays empty and the comparison below fails after five seconds instead
    // of the test hanging.
    while (text.isEmpty() && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    UninstallMessageBoxDialog();
    EXPECT_EQ(text, "Error Find TempPath.");
}

} // namespace
