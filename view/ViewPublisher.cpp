/*
 * Looks for a scene already marked, falls back to the first, then rewrites every flag.
 */
#include "view/ViewPublisher.h"

#include "view/AquariumScene.h"

#include <algorithm>

AquariumScene* HandOnViewPublishing(std::span<AquariumScene* const> scenes) {
    if (scenes.empty())
        return nullptr;
    const auto kept =
        std::find_if(scenes.begin(), scenes.end(), [](const AquariumScene* s) { return s->publishesView; });
    AquariumScene* publisher = kept != scenes.end() ? *kept : scenes.front();
    // If two scenes arrive marked, the later one loses its flag here.
    for (AquariumScene* scene : scenes)
        scene->publishesView = scene == publisher;
    return publisher;
}
