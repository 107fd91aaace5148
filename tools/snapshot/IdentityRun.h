// Two tanks drawn side by side from the same start, frame by frame: one with
// the scene's cheaper options, one with the plain plan. After every frame the
// two pictures are compared (PSNR over the colour channels and the share of
// pixels that differ at all) and so are the states of the two generators.
#pragma once

#include <string>

struct IdentityRunOptions {
    long frames = 0;
    int width = 1280, height = 720;
    std::string onlyCut;      // empty: every cut; else the one option left on (the others off)
    bool overlayOn = false;   // the overlay shown in every frame
    bool userPicture = false; // a picture of the user's shown instead of the built-in one
    double minPsnr = 60;      // dB, the least any frame may have
    double maxShare = 0.0001; // the largest share of a frame's pixels that may differ
};

// Runs the comparison with the settings in the storage directory, prints one
// line of figures and returns 0 when every frame keeps the limits and the
// generators stay equal, 3 when not, 1 on failure to run, 2 on a bad cut name.
int RunIdentity(const IdentityRunOptions& o);
