// The picture decode queue (see the header).
#include "assets/PictureDecodeQueue.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>

namespace {
// How long dropping the queue waits for the decode under way.
constexpr std::chrono::seconds kFinishWait{2};
} // namespace

// Owned jointly by the queue and its detached worker, so a worker that outlives the queue still
// has a valid lock and lists. The lock guards everything except decoder, which is set before any
// worker starts.
struct PictureDecodeQueue::Shared {
    Decoder decoder = nullptr;
    std::mutex lock;
    std::condition_variable idle;
    std::deque<std::string> waiting;
    std::vector<DecodedUserPicture> finished;
    int outstanding = 0;     // submitted, not yet taken
    bool workerRuns = false; // a worker is started and has not ended
    bool dropped = false;    // the queue is gone: the worker ends after its decode
};

void PictureDecodeQueue::Work(const std::shared_ptr<Shared>& shared) {
    std::unique_lock guard(shared->lock);
    while (!shared->dropped && !shared->waiting.empty()) {
        DecodedUserPicture result;
        result.path = std::move(shared->waiting.front());
        shared->waiting.pop_front();
        // Decoding runs unlocked, so Submit and TakeFinished need not wait for a slow file.
        guard.unlock();
        result.decoded = shared->decoder && shared->decoder(result.path, result.picture);
        guard.lock();
        shared->finished.push_back(std::move(result));
    }
    // Cleared under the same lock that saw the list empty: a later Submit starts a new worker, and
    // no path is left stranded.
    shared->workerRuns = false;
    shared->idle.notify_all();
}

PictureDecodeQueue::PictureDecodeQueue(Decoder decoder) : shared(std::make_shared<Shared>()) {
    shared->decoder = decoder;
}

PictureDecodeQueue::~PictureDecodeQueue() {
    std::unique_lock guard(shared->lock);
    shared->dropped = true;
    shared->waiting.clear();
    // The wait releases the lock so the worker can finish; after the time limit the worker is left
    // to end by itself.
    shared->idle.wait_for(guard, kFinishWait, [this] { return !shared->workerRuns; });
}

bool PictureDecodeQueue::Submit(const std::string& path) {
    std::lock_guard guard(shared->lock);
    if (!shared->workerRuns) {
        try {
            // The lock is held here, so the new worker cannot look at the list until the path is
            // in it; otherwise it could find nothing and end.
            std::thread([state = shared] { Work(state); }).detach();
        } catch (const std::system_error&) {
            return false;
        }
        shared->workerRuns = true;
    }
    shared->waiting.push_back(path);
    ++shared->outstanding;
    return true;
}

std::vector<DecodedUserPicture> PictureDecodeQueue::TakeFinished() {
    std::lock_guard guard(shared->lock);
    std::vector<DecodedUserPicture> taken = std::move(shared->finished);
    shared->finished.clear();
    // Failed decodes count too: after three submitted and one taken, two remain outstanding.
    shared->outstanding -= static_cast<int>(taken.size());
    return taken;
}

int PictureDecodeQueue::Outstanding() const {
    std::lock_guard guard(shared->lock);
    return shared->outstanding;
}
