/*
 * Lends the caller one of two member vertex sinks.
 */
#include "fish/FishRenderer.h"

FishGl& FishRenderer::StartPass(bool batched, const double* clipFromWorld) {
    if (!batched)
        return immediate;
    // EndPass clears the view, so each batched pass sets it.
    batch.SetView(clipFromWorld);
    return batch;
}
