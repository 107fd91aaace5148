#include "ui/SlideshowSession.h"

#include <utility>

SlideshowSession::SlideshowSession(PictureTextureFunctions textures) : slideshow(std::move(textures)) {
    connect(&timer, &QTimer::timeout, this, [this] {
        slideshow.OnSlideshowTimer();
        emit ticked();
    });
}

void SlideshowSession::Start() {
    slideshow.intervalText = "5";
    slideshow.LoadBackgroundSettings();
    timer.start(kSlideshowTickMs);
}
