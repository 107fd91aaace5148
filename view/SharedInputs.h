// What every tank's frame takes from the application rather than from its
// own state: whether the user's slideshow is on and the picture it shows,
// and the camera the aquarium dialog's sliders set while the automatic sweep
// is off. The windowed program's tank set gathers one value a tick and
// hands the same to every tank (AquariumScene::sharedInputs); a scene that
// is handed none (the tools, the tests, a frame drawn between ticks) gathers
// its own when its frame starts.
#pragma once

#include <cstdint>

struct SharedInputs {
    bool userPicture = false;          // the slideshow is on
    int picture = 0;                   // the slideshow's picture texture; 0 or -1: none
    std::int32_t handSetLeftRight = 0; // 0..7000
    std::int32_t handSetNearFar = 0;   // 0..2000
};

// The values as the slideshow and the aquarium dialog published them last.
SharedInputs GatherSharedInputs();
