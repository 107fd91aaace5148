// Where the dialogs open: centred the first time, where the user left them
// afterwards, and never exactly on top of another open dialog.
#include "ui/DialogPlacement.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(DialogPlacement, CentredThenWhereLeftAndNeverOnTopOfAnother) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QDialog first, second;
    first.setWindowTitle("First placement test");
    second.setWindowTitle("Second placement test");
    first.resize(300, 200);
    second.resize(300, 200);
    const QPoint centred = screen.center() - QPoint(150, 100);

    PlaceDialog(first, nullptr);
    EXPECT_EQ(first.pos(), centred);
    first.show();
    PlaceDialog(second, nullptr); // the same size: it steps aside
    EXPECT_EQ(second.pos(), centred + QPoint(32, 32));
    second.show();

    // The user moves the first one and closes it; it comes back there.
    first.move(centred - QPoint(100, 50));
    first.hide();
    second.hide();
    PlaceDialog(first, nullptr);
    EXPECT_EQ(first.pos(), centred - QPoint(100, 50));
    first.show();
    first.move(centred + QPoint(5, 5));
    PlaceDialog(first, nullptr); // open already: it stays
    EXPECT_EQ(first.pos(), centred + QPoint(5, 5));

    // A modal dialog made anew keeps the place of the one before it.
    second.show();
    second.move(centred + QPoint(40, -30));
    second.hide();
    QDialog again;
    again.setWindowTitle("Second placement test");
    again.resize(300, 200);
    PlaceDialog(again, nullptr);
    EXPECT_EQ(again.pos(), centred + QPoint(40, -30));
}

} // namespace
