/*
 * Fills in a request only; the surface and context created from it may get other values.
 */
#include "platform/qt/GlSurfaceFormat.h"

QSurfaceFormat AquariumSurfaceFormat(int depthBits) {
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    // This profile keeps the fixed-function calls that a core profile drops.
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    format.setRedBufferSize(8);
    format.setGreenBufferSize(8);
    format.setBlueBufferSize(8);
    format.setAlphaBufferSize(0);
    format.setDepthBufferSize(depthBits);
    format.setStencilBufferSize(0);
    format.setSwapInterval(0); // the 20 ms tick sets the pace, not the display
    return format;
}
