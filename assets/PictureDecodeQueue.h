// Decoding the user's pictures off the window's thread. A picture file may
// sit on a mount that does not answer, or be large enough to take a second
// to decode: either would hold the frames if it were read where they are
// drawn. The queue decodes its pictures one after the other, in the order
// they were given, on a worker thread of its own; the window's thread takes
// the finished ones when it likes and makes their textures itself.
//
// The worker is started when there is work and ends when there is none. It
// is never joined: one stuck in the file system must not hold up the
// program's end. Dropping the queue waits a moment for a decode that is
// under way and leaves the rest undone.
#pragma once

#include "assets/UserPicture.h"

#include <memory>
#include <string>
#include <vector>

struct DecodedUserPicture {
    std::string path;
    bool decoded = false;
    DecodedPicture picture;
};

class PictureDecodeQueue {
public:
    using Decoder = bool (*)(const std::string& path, DecodedPicture& picture);

    explicit PictureDecodeQueue(Decoder decoder);
    ~PictureDecodeQueue();
    PictureDecodeQueue(const PictureDecodeQueue&) = delete;
    PictureDecodeQueue& operator=(const PictureDecodeQueue&) = delete;

    // Queues the picture at path; false (nothing queued) when no worker can
    // be started.
    bool Submit(const std::string& path);
    // The pictures finished since the last call, in the order they were
    // submitted.
    std::vector<DecodedUserPicture> TakeFinished();
    // Submitted and not yet taken.
    int Outstanding() const;

private:
    struct Shared;
    static void Work(const std::shared_ptr<Shared>& shared);
    std::shared_ptr<Shared> shared;
};
