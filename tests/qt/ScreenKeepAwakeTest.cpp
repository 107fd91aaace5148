// The windowed program's keep-awake follows its tank windows: an inhibitor
// from the session's screen saver while one is shown, none once all are
// hidden.
// The screen saver is this process's own service on a private bus.
#include "platform/qt/ScreenKeepAwake.h"
#include "platform/qt/ScreenSaverService.h"
#include "tests/qt/PrivateSessionBus.h"

#include <QWindow>
#include <gtest/gtest.h>
#include <memory>

namespace {

class ScreenKeepAwakeTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(bus.Address().isEmpty());
        for (auto& window : windows)
            window = std::make_unique<QWindow>();
    }

    std::vector<QWindow*> Windows() const { return {windows[0].get(), windows[1].get()}; }
    // Long enough for any request and its answer to have crossed the bus.
    void Settle() {
        WaitFor([] { return false; }, 300);
    }

    PrivateSessionBus bus;
    QDBusConnection saverBus = bus.Connect("saver");
    QDBusConnection programBus = bus.Connect("program");
    std::unique_ptr<QWindow> windows[2];
};

TEST_F(ScreenKeepAwakeTest, HoldsWhileAnyTankIsShown) {
    ScreenSaverService saver(saverBus);
    ASSERT_TRUE(saver.Start());
    ScreenKeepAwake keepAwake([this] { return Windows(); }, programBus);
    keepAwake.Start();
    Settle();
    EXPECT_FALSE(saver.Inhibited()) << "nothing shown yet";

    windows[0]->show();
    ASSERT_TRUE(WaitFor([&] { return saver.Inhibited(); }));
    windows[1]->show();
    windows[0]->hide();
    Settle();
    EXPECT_EQ(saver.InhibitorCount(), 1) << "one inhibitor for all the tanks, kept while one is shown";
    windows[1]->hide();
    EXPECT_TRUE(WaitFor([&] { return !saver.Inhibited(); }));
    EXPECT_FALSE(keepAwake.HoldsScreenSaverCookie());
}

// Nobody offers the service: nothing to ask, and nothing goes wrong.
TEST_F(ScreenKeepAwakeTest, AsksNobodyWhereNoScreenSaverRuns) {
    ScreenKeepAwake keepAwake([this] { return Windows(); }, programBus);
    keepAwake.Start();
    windows[0]->show();
    Settle();
    EXPECT_FALSE(keepAwake.HoldsScreenSaverCookie());
    EXPECT_FALSE(keepAwake.HoldsPortalRequest());
    keepAwake.Release();
}

} // namespace
