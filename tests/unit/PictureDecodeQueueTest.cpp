// The picture decode queue: a picture whose file does not answer is passed
// over after the stall time, and the pictures after it decode meanwhile.
#include "assets/PictureDecodeQueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

// "hang*" waits until released (a mount that stopped answering); names
// starting with "p" decode; the rest fail.
std::mutex gate;
std::condition_variable gateChanged;
bool released = false;
std::atomic<int> hangsEnded{0};

bool HangingDecode(const std::string& path, DecodedPicture& picture) {
    if (path.rfind("hang", 0) == 0) {
        std::unique_lock guard(gate);
        gateChanged.wait(guard, [] { return released; });
        ++hangsEnded;
    } else if (path.rfind("p", 0) != 0) {
        return false;
    }
    picture = {1, 1, 3, {1, 2, 3}};
    return true;
}

void Release(bool open) {
    {
        std::lock_guard guard(gate);
        released = open;
    }
    gateChanged.notify_all();
}

// Everything taken until nothing is outstanding, within 20 s.
std::vector<DecodedUserPicture> TakeAll(PictureDecodeQueue& queue) {
    std::vector<DecodedUserPicture> all;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (queue.Outstanding() > 0 && std::chrono::steady_clock::now() < deadline) {
        for (DecodedUserPicture& picture : queue.TakeFinished())
            all.push_back(std::move(picture));
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return all;
}

TEST(PictureDecodeQueue, AStalledPictureIsPassedOverAndHoldsBackNoOther) {
    Release(false);
    hangsEnded = 0;
    {
        PictureDecodeQueue queue(HangingDecode, std::chrono::milliseconds(200));
        for (const char* path : {"hang1", "p1", "hang2", "bad", "p2"})
            ASSERT_TRUE(queue.Submit(path));
        const std::vector<DecodedUserPicture> all = TakeAll(queue);
        ASSERT_EQ(all.size(), 5u);
        const struct {
            const char* path;
            bool decoded, stalled;
        } expected[] = {
            {"hang1", false, true}, {"p1", true, false}, {"hang2", false, true},
            {"bad", false, false},  {"p2", true, false},
        };
        for (std::size_t i = 0; i < all.size(); ++i) {
            SCOPED_TRACE(expected[i].path);
            EXPECT_EQ(all[i].path, expected[i].path); // in the order given
            EXPECT_EQ(all[i].decoded, expected[i].decoded);
            EXPECT_EQ(all[i].stalled, expected[i].stalled);
        }
        EXPECT_EQ(queue.StalledWorkers(), 2);

        // The mount answers again: the late results are thrown away, the
        // workers end, and the queue goes on with new pictures.
        Release(true);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (queue.StalledWorkers() > 0 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        EXPECT_EQ(queue.StalledWorkers(), 0);
        EXPECT_EQ(hangsEnded, 2);
        EXPECT_TRUE(queue.TakeFinished().empty());
        ASSERT_TRUE(queue.Submit("p3"));
        const std::vector<DecodedUserPicture> later = TakeAll(queue);
        ASSERT_EQ(later.size(), 1u);
        EXPECT_TRUE(later[0].decoded);
    }
}

// Workers left in calls that never return are bounded: past the limit the
// queue refuses new pictures, and those waiting fail rather than wait.
TEST(PictureDecodeQueue, StalledWorkersAreBounded) {
    Release(false);
    PictureDecodeQueue queue(HangingDecode, std::chrono::milliseconds(20));
    for (int i = 0; i < PictureDecodeQueue::kMaxStalledWorkers + 3; ++i)
        ASSERT_TRUE(queue.Submit("hang" + std::to_string(i)));
    const std::vector<DecodedUserPicture> all = TakeAll(queue);
    ASSERT_EQ(all.size(), static_cast<std::size_t>(PictureDecodeQueue::kMaxStalledWorkers + 3));
    int stalled = 0;
    for (const DecodedUserPicture& picture : all) {
        EXPECT_FALSE(picture.decoded);
        stalled += picture.stalled ? 1 : 0;
    }
    EXPECT_EQ(stalled, PictureDecodeQueue::kMaxStalledWorkers);
    EXPECT_FALSE(queue.Submit("p1"));
    Release(true); // the stuck workers end; their queue may go
}

} // namespace
