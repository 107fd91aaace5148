// A picture as the X background of a native window. The X server paints a
// window's background the moment the window is mapped, before its owner has
// drawn anything: a window given its first picture this way appears with
// that picture in it instead of empty (black, or whatever lay beneath).
#pragma once

class QWindow;

// Makes the picture (width x height pixels, 4 bytes each in the order blue,
// green, red, unused; rows from the bottom up, as glReadPixels gives them)
// the background of the window's native window, which must already exist
// and have this size. False, with nothing changed, where the display is not
// X or its pixels are not 24-bit true colour.
bool SetWindowBackdrop(const QWindow& window, const unsigned char* bgrx, int width, int height);

// Gives the window back an empty background once its owner has drawn, so
// that later exposures paint nothing over what it draws, and frees the picture.
void ClearWindowBackdrop(const QWindow& window);
