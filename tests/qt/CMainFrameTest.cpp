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

// The menu without a mouse: the Menu key and Shift+F10 open it at the tank's
// centre, whether the key reaches the view (X11) or the frame (Wayland);
// F1 toggles the overlay from either. Other keys do neither.
TEST_F(MainFrame, MenuKeysOpenTheMenuAtTheCentreAndF1TogglesFromFrameOrView) {
    CMainFrame frame;
    frame.ShowCoveringScreen();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    CAquariumWnd* view = frame.AquariumWnd();
    QList<QPoint> menus;
    int toggles = 0;
    QObject::connect(view, &CAquariumWnd::menuRequested, [&](QPoint at) { menus.append(at); });
    QObject::connect(view, &CAquariumWnd::overlayToggleRequested, [&] { ++toggles; });
    const QPoint centre = view->mapToGlobal(QPoint(view->width() / 2, view->height() / 2));
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool menu;
        bool toggle;
    };
    const Case cases[] = {
        {Qt::Key_Menu, Qt::NoModifier, true, false}, {Qt::Key_F10, Qt::ShiftModifier, true, false},
        {Qt::Key_F10, Qt::NoModifier, false, false}, {Qt::Key_F10, Qt::ControlModifier, false, false},
        {Qt::Key_F1, Qt::NoModifier, false, true},   {Qt::Key_A, Qt::NoModifier, false, false},
    };
    for (const Case& c : cases)
        for (QObject* target : {static_cast<QObject*>(view), static_cast<QObject*>(&frame)}) {
            menus.clear();
            toggles = 0;
            QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers);
            QCoreApplication::sendEvent(target, &press);
            SCOPED_TRACE(testing::Message()
                         << "key " << c.key << " to " << (target == view ? "view" : "frame"));
            EXPECT_EQ(menus, c.menu ? QList<QPoint>{centre} : QList<QPoint>{});
            EXPECT_EQ(toggles, c.toggle ? 1 : 0);
        }
    EXPECT_TRUE(frame.isVisible());
}

TEST_F(MainFrame, WithoutATemporaryDirectoryStandsEmptyAndStillClosesOnEscape) {
    std::optional<std::string> old;
    if (const char* value = std::getenv("TMPDIR"))
        old = value;
    setenv("TMPDIR", "/nonexistent/vornarium-test", 1);
    CMainFrame frame;
    // The constructor has already looked for the directory, so the old value goes back before any
    // check can leave the test. A variable that was not set is removed again, not left empty.
    old ? setenv("TMPDIR", old->c_str(), 1) : unsetenv("TMPDIR");

    EXPECT_EQ(messages, "ERROR: Error Find TempPath.\n");
    EXPECT_EQ(frame.AquariumWnd(), nullptr);
    frame.ShowCoveringScreen();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    QTest::keyClick(&frame, Qt::Key_Escape);
    EXPECT_FALSE(frame.isVisible());
}

} // namespace
