// The picture decode queue (see the header).
#include "assets/PictureDecodeQueue.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>

namespace {
// How long dropping the queue waits for the decode under way.
constexpr std::chrono::seconds kFinishWait{2};
} // namespace

struct PictureDecodeQueue::Shared {
    Decoder decoder = nullptr;
    std::chrono::milliseconds stallTime{};
    std::mutex lock;
    std::condition_variable idle;
    std::deque<std::string> waiting;
    std::vector<DecodedUserPicture> finished;
    int outstanding = 0;        // submitted, not yet taken
    unsigned long activeId = 0; // the worker whose results count; others were passed over
    unsigned long lastId = 0;
    bool workerRuns = false; // the active worker is started and has not ended
    bool busy = false;       // ... and is decoding current since startedAt
    std::string current;
    std::chrono::steady_clock::time_point startedAt;
    int stalledWorkers = 0; // passed over and not yet back
    bool dropped = false;   // the queue is gone: the worker ends after its decode
};

void PictureDecodeQueue::Work(const std::shared_ptr<Shared>& shared, unsigned long id) {
    std::unique_lock guard(shared->lock);
    while (!shared->dropped && shared->activeId == id && !shared->waiting.empty()) {
        DecodedUserPicture result;
        result.path = std::move(shared->waiting.front());
        shared->waiting.pop_front();
        shared->current = result.path;
        shared->busy = true;
        shared->startedAt = std::chrono::steady_clock::now();
        guard.unlock();
        result.decoded = shared->decoder && shared->decoder(result.path, result.picture);
        guard.lock();
        if (shared->activeId != id) { // passed over meanwhile: the result is no one's
            --shared->stalledWorkers;
            return;
        }
        shared->busy = false;
        shared->finished.push_back(std::move(result));
    }
    if (shared->activeId == id) {
        shared->workerRuns = false;
        shared->idle.notify_all();
    }
}

// Under the lock: a new worker becomes the active one.
bool PictureDecodeQueue::StartWorker(const std::shared_ptr<Shared>& shared) {
    const unsigned long id = ++shared->lastId;
    try {
        std::thread([state = shared, id] { Work(state, id); }).detach();
    } catch (const std::system_error&) {
        return false;
    }
    shared->activeId = id;
    shared->workerRuns = true;
    shared->busy = false;
    return true;
}

PictureDecodeQueue::PictureDecodeQueue(Decoder decoder, std::chrono::milliseconds stallTime)
    : shared(std::make_shared<Shared>()) {
    shared->decoder = decoder;
    shared->stallTime = stallTime;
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
        if (shared->stalledWorkers >= kMaxStalledWorkers || !StartWorker(shared))
            return false;
    }
    shared->waiting.push_back(path);
    ++shared->outstanding;
    return true;
}

std::vector<DecodedUserPicture> PictureDecodeQueue::TakeFinished() {
    std::lock_guard guard(shared->lock);
    if (shared->workerRuns && shared->busy &&
        std::chrono::steady_clock::now() - shared->startedAt >= shared->stallTime) {
        // The decode under way is passed over; its worker is left to itself.
        DecodedUserPicture stalled;
        stalled.path = shared->current;
        stalled.stalled = true;
        shared->finished.push_back(std::move(stalled));
        ++shared->stalledWorkers;
        shared->activeId = 0;
        shared->workerRuns = false;
        shared->busy = false;
        if (!shared->waiting.empty() &&
            (shared->stalledWorkers >= kMaxStalledWorkers || !StartWorker(shared))) {
            // No worker for the rest: they fail now rather than wait for ever.
            for (std::string& path : shared->waiting) {
                DecodedUserPicture failed;
                failed.path = std::move(path);
                shared->finished.push_back(std::move(failed));
            }
            shared->waiting.clear();
        }
    }
    std::vector<DecodedUserPicture> taken = std::move(shared->finished);
    shared->finished.clear();
    shared->outstanding -= static_cast<int>(taken.size());
    return taken;
}

int PictureDecodeQueue::Outstanding() const {
    std::lock_guard guard(shared->lock);
    return shared->outstanding;
}

int PictureDecodeQueue::StalledWorkers() const {
    std::lock_guard guard(shared->lock);
    return shared->stalledWorkers;
}
