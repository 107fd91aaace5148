// This build's frame set against another build's (typically one of an
// earlier main), each run in fresh processes of its own benchmark's --probe,
// run by run in alternating order, so that both see the same load.
#pragma once

#include <string>

// Prints, per screen size, the median CPU and wall time per frame after the
// overlay, the main thread's part of that CPU (the part the renderer's worker
// threads cannot take over) and the CPU per frame while the overlay shows.
void CompareWithBuild(const std::string& otherBench, int runs);
