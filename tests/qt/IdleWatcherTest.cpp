// The idle watcher's waiting, driven by a source of the test's own: which
// idle time it watches for, that it follows a changed setting, and that an
// inhibited session gets no tanks. (Showing the tanks takes GL: the
// end-to-end tests do that on X11, GNOME and sway.)
#include "app/IdleWatcher.h"

#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

namespace {

using std::chrono::milliseconds;

class RecordingSource final : public IdleSource {
public:
    explicit RecordingSource(std::vector<milliseconds>& watches) : watches(watches) {}
    std::string Name() const override { return "test"; }
    void Watch(milliseconds timeout) override { watches.push_back(timeout); }

private:
    std::vector<milliseconds>& watches;
};

class SwitchedInhibitors final : public IdleInhibitors {
public:
    bool Inhibited() override {
        ++asked;
        return inhibited;
    }
    bool inhibited = false;
    int asked = 0;
};

TEST(IdleWatcherTest, FollowsAChangedIdleTimeWithinASecond) {
    std::vector<milliseconds> watches;
    SwitchedInhibitors inhibitors;
    milliseconds saved{600000};
    IdleWatcher watcher(std::make_unique<RecordingSource>(watches), inhibitors, [&] { return saved; });
    watcher.Start({});
    ASSERT_EQ(watches, std::vector<milliseconds>{milliseconds(600000)});
    saved = milliseconds(120000);
    QTRY_COMPARE_WITH_TIMEOUT(watches.size(), size_t(2), 1500);
    EXPECT_EQ(watches.back(), milliseconds(120000));
    // An unchanged setting starts no new watch.
    QTest::qWait(1200);
    EXPECT_EQ(watches.size(), size_t(2));
}

TEST(IdleWatcherTest, AnInhibitedSessionGetsNoTanks) {
    std::vector<milliseconds> watches;
    SwitchedInhibitors inhibitors;
    inhibitors.inhibited = true;
    IdleWatcher watcher(std::make_unique<RecordingSource>(watches), inhibitors,
                        [] { return milliseconds(3000); });
    watcher.Start({});
    watcher.OnIdle();
    EXPECT_FALSE(watcher.TanksShown());
    // Asked again while the session stays idle, still no tanks.
    QTRY_VERIFY_WITH_TIMEOUT(inhibitors.asked >= 2, 1500);
    EXPECT_FALSE(watcher.TanksShown());
    EXPECT_EQ(watcher.TimesShown(), 0);
    // Input: the watcher waits for the next idle time, and stops asking.
    watcher.OnActive();
    EXPECT_EQ(watches.size(), size_t(2));
    const int asked = inhibitors.asked;
    QTest::qWait(1200);
    EXPECT_EQ(inhibitors.asked, asked);
}

} // namespace
