// The user's own background pictures as the application holds them for
// the whole run: the slideshow (settings/BackgroundSlideshow.h) with its
// pictures' textures and the 200 ms tick that changes the picture whether
// or not the background dialog exists. The dialog, made when it is first
// shown, mirrors the slideshow and sends it the user's commands.
#pragma once

#include "settings/BackgroundSlideshow.h"

#include <QObject>
#include <QTimer>

class SlideshowSession : public QObject {
    Q_OBJECT

public:
    explicit SlideshowSession(PictureTextureFunctions textures);
    SlideshowSession(const SlideshowSession&) = delete;
    SlideshowSession& operator=(const SlideshowSession&) = delete;

    // The interval box's start text, then the saved list with its textures;
    // the tick runs from here on.
    void Start();

    BackgroundSlideshow& Slideshow() { return slideshow; }

signals:
    // After every tick, for the dialog to show what changed.
    void ticked();

private:
    BackgroundSlideshow slideshow;
    QTimer timer;
};
