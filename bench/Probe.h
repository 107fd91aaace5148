// Figures that need a fresh process each: the time from nothing to the first
// picture, and the memory a run holds. The benchmark starts itself again with
// --probe for each run, alternating the cheaper paths on and off, so neither
// side inherits the other's warm caches.
#pragma once

// In the child: makes a context of w x h, runs the start-up and the first
// frame, then `frames` more frames, and prints one line of figures.
int RunProbe(int w, int h, int frames, bool plain);

// In the parent: runs `runs` children per side and prints the medians.
void CompareProbes(int w, int h, int frames, int runs);
