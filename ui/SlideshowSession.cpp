#include "ui/SlideshowSession.h"

#include <utility>

SlideshowSession::SlideshowSession(PictureTextureFunctions textures) : slideshow(std::move(textures)) {
    connect(&timer, &QTimer::timeout, this, [this] {
        slideshow.OnSlideshowTimer();
        emit ticked();
    });
}

void SlideshowSession::Start() {
    // One character, not a literal: GCC 12 warns wrongly (-Wrestrict) on the
    // inlined copy of a short literal into a string.
    slideshow.intervalText.assign(1, '5');
    slideshow.LoadBackgroundSettings();
    timer.start(kSlideshowTickMs);
}
