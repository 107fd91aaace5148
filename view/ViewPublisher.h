// Which tank publishes the camera position and the colour phase that the
// aquarium dialog shows and saves. Exactly one tank that still draws does:
// the one that already did while it is there, else the first of them, so
// that the dialog's sliders and the saved phase follow a living tank when
// the publishing one goes (its monitor unplugged).
#pragma once

#include <span>

class AquariumScene;

// Marks one of scenes (the tanks still drawing, in the tank set's order) as
// the publisher and every other one not; returns it, null when scenes is empty.
AquariumScene* HandOnViewPublishing(std::span<AquariumScene* const> scenes);
