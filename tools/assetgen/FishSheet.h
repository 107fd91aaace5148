// How a fish kind looks, as FishKinds.cpp describes it and FishSheet.cpp
// paints it onto the kind's texture sheet.
//
// The sheet's regions (u across, v up, both 0..1; the model's texture
// coordinate t is v + 1):
//   body      u 0.02-0.72, v 0.68-0.99  side view, snout at the left, back up;
//             the jaws use its head end (u 0.006-0.08, v 0.80-0.95)
//   dorsal    u 0.006-0.48, v 0.01-0.28 base along the bottom, tip at the top
//   eyes      u 0.006-0.18, v 0.29-0.47 one eye centred at (0.093, 0.38)
//   pectoral  u 0.19-0.48, v 0.29-0.56  base at the left, rays fanning right
//   pelvic    u 0.73-0.99, v 0.69-0.89  base at the upper left, rays down-right
//   tail      the rest, mainly u 0.49-0.99, v 0.00-0.67: a side view of the
//             tail fin in model units, root at (0.49, 0.34), rays fanning right
// Every region is painted a little beyond its edges, so filtering at the
// edge of a part never picks up a neighbour's colour.
#pragma once

#include "Paint.h"

#include <functional>

namespace art {

// A point of the body's skin: sheet position, a from snout (0) to tail (1),
// k from belly (-1) to back (+1) across the body's side.
struct SkinPoint {
    float u, v, a, k;
};

enum class FinMark { None, Spots, Bands, EdgeBand, EyeSpot };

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
