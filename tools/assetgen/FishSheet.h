// How a fish kind looks, as FishKinds.cpp describes it and FishSheet.cpp
// paints it onto the kind's texture sheet. Where each part lands on the
// sheet comes from the fish model's own tables (FishLayout.h): the body as a
// side view with the snout at the left and the back at the top, the fins as
// fans of rays from their base to their edge, the eye as rings.
#pragma once

#include "Paint.h"

#include <functional>

namespace art {

// A point of the body's skin: sheet position, a from snout (0) to tail (1),
// k from belly (-1) to back (+1) across the body's side.
struct SkinPoint {
    float u, v, a, k;
};

enum class FinMark { None, Spots, Bands, EdgeBand };

struct FinLook {
    Rgb base, edge, ray;
    float clarity = 0.3f; // 0 solid colour, 1 almost clear
    FinMark mark = FinMark::None;
    Rgb markColour;
};

struct FishLook {
    std::function<Rgb(const SkinPoint&)> skin; // body colour and pattern
    float scales = 0.06f;                      // contrast of the scale pattern
    float gloss = 0.2f;                        // sheen along the upper flank
    float lateral = 0.15f;                     // darkness of the lateral line
    FinLook fins;                              // dorsal, pectoral and pelvic fins
    FinLook tail;
    Rgb iris, irisRing;
};

FishLook LookOfKind(int kind);

} // namespace art
