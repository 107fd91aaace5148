// How one scene sends its fish to GL: OpenGL's own calls, or the batch with
// its arrays and this frame's view volume. Each scene owns one, so that no
// tank's frame writes another's buffers.
#pragma once

#include "fish/FishBatch.h"
#include "fish/FishGl.h"

class FishRenderer {
public:
    // The calls this frame's fish go through. batched: gathered per fish
    // and, with clipFromWorld (this frame's view volume), a fish wholly
    // outside it is not sent; otherwise OpenGL's immediate calls.
    FishGl& StartPass(bool batched, const double* clipFromWorld);
    // The fish whose vertices come next stands at (x, y, z) in the world.
    void PlaceNextFish(float x, float y, float z) { batch.SetOrigin(x, y, z); }
    // The pass is over: the view volume is forgotten.
    void EndPass() { batch.SetView(nullptr); }

private:
    ImmediateFishGl immediate;
    FishBatch batch;
};
