// Decoding the user's pictures off the window's thread. A picture file may
// sit on a mount that does not answer, or be large enough to take a second
// to decode: either would hold the frames if it were read where they are
// drawn. The queue decodes its pictures one after the other, in the order
// they were given, on a worker thread of its own; the window's thread takes
// the finished ones when it likes and makes their textures itself.
//
// A picture whose open or read does not come back within the stall time is
// passed over: it is handed back as failed (stalled), its worker is left to
// itself (it ends when the call returns and throws its result away) and a
// new worker takes on the pictures after it, so one stalled file never
// holds back the others. At most kMaxStalledWorkers are left so at once;
// beyond that nothing more is queued until one of them has ended.
//
// Workers are started when there is work and end when there is none. They
// are never joined: one stuck in the file system must not hold up the
// program's end. Dropping the queue waits a moment for a decode that is
// under way and leaves the rest undone.
#pragma once

#include "assets/UserPicture.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

struct DecodedUserPicture {
    std::string path;
    bool decoded = false;
    bool stalled = false; // passed over: its file did not answer in time
    DecodedPicture picture;
};

class PictureDecodeQueue {
public:
    using Decoder = bool (*)(const std::string& path, DecodedPicture& picture);

    static constexpr std::chrono::milliseconds kStallTime{8000};
    static constexpr int kMaxStalledWorkers = 16;

    explicit PictureDecodeQueue(Decoder decoder, std::chrono::milliseconds stallTime = kStallTime);
    ~PictureDecodeQueue();
    PictureDecodeQueue(const PictureDecodeQueue&) = delete;
    PictureDecodeQueue& operator=(const PictureDecodeQueue&) = delete;

    // Queues the picture at path; false (nothing queued) when no worker can
    // be started.
    bool Submit(const std::string& path);
    // The pictures finished since the last call, in the order they were
    // submitted; a decode that has taken longer than the stall time is
    // passed over here and comes back as stalled.
    std::vector<DecodedUserPicture> TakeFinished();
    // Submitted and not yet taken.
    int Outstanding() const;
    // Workers left in a call that has not returned.
    int StalledWorkers() const;

private:
    struct Shared;
    static void Work(const std::shared_ptr<Shared>& shared, unsigned long id);
    static bool StartWorker(const std::shared_ptr<Shared>& shared);
    std::shared_ptr<Shared> shared;
};
