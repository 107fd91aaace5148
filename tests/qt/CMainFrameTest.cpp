#include "app/CMainFrame.h"
#include "platform/MessageBox.h"

#include <QKeyEvent>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

namespace {

std::string messages;
void RecordMessage(const std::string& text, const std::string& caption) {
    messages += caption + ": " + text + "\n";
}

class MainFrame : public testing::Test {
protected:
    void SetUp() override {
        messages.clear();
        SetMessageBoxHandler(RecordMessage); // the offscreen platform has no GL: its failure box is recorded
    }
    void TearDown() override { SetMessageBoxHandler(nullptr); }
};

TEST_F(MainFrame, IsAFramelessTopmostWindowHoldingTheView) {
    CMainFrame frame;
    EXPECT_EQ(frame.windowTitle(), "VornaFishScr");
    EXPECT_TRUE(frame.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(frame.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    ASSERT_NE(frame.AquariumWnd(), nullptr);
    frame.ShowCoveringScreen();
    EXPECT_EQ(frame.geometry(), frame.screen()->geometry());
}

// Escape reaching the view closes the frame; other keys pass on to the view.
TEST_F(MainFrame, EscapeOnTheViewClosesTheFrame) {
    CMainFrame frame;
    frame.ShowCoveringScreen();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    QTest::keyClick(frame.AquariumWnd(), Qt::Key_F2);
    EXPECT_TRUE(frame.isVisible());
    QTest::keyClick(frame.AquariumWnd(), Qt::Key_Escape);
    EXPECT_FALSE(frame.isVisible());
}

// Where the keyboard stays with the tank while its menu is open, Escape
// closes the menu and leaves the tank (and the program) alone.
TEST_F(MainFrame, EscapeWhileAMenuIsOpenClosesOnlyTheMenu) {
    CMainFrame frame;
    frame.ShowCoveringScreen();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    bool ended = false;
    QObject::connect(&frame, &CMainFrame::endRequested, [&] { ended = true; });
    QMenu menu(&frame);
    menu.addAction("item");
    menu.popup(QPoint(100, 100));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(frame.AquariumWnd(), &escape);
    EXPECT_FALSE(menu.isVisible());
    EXPECT_TRUE(frame.isVisible());
    EXPECT_FALSE(ended);
}

TEST_F(MainFrame, WithoutATemporaryDirectoryStandsEmptyAndStillClosesOnEscape) {
    std::optional<std::string> old;
    if (const char* value = std::getenv("TMPDIR"))
        old = value;
    setenv("TMPDIR", "/nonexistent/vornarium-test", 1);
    CMainFrame frame;
    old ? setenv("TMPDIR", old->c_str(), 1) : unsetenv("TMPDIR");

    EXPECT_EQ(messages, "ERROR: Error Find TempPath.\n");
    EXPECT_EQ(frame.AquariumWnd(), nullptr);
    frame.ShowCoveringScreen();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    QTest::keyClick(&frame, Qt::Key_Escape);
    EXPECT_FALSE(frame.isVisible());
}

} // namespace
