// The small pictures of the dialogs' controls, drawn in code and looked up by
// their icon ids:
//   184  check button, checked: a green box with a white tick,
//   183  check button, unchecked: an empty light box.
// Each icon has its own size in device-independent pixels.
#pragma once

#include <QPixmap>

// The box icons of the check buttons that switch something on or off.
inline constexpr int kCheckedBoxIcon = 184, kUncheckedBoxIcon = 183;

// The icon with the given id for a screen with the given device-pixel ratio
// (so it stays crisp at any ratio); a null pixmap for an unknown id.
QPixmap LoadDialogIcon(int id, qreal devicePixelRatio = 1.0);

// The size of the icon with the given id; an empty size for an unknown id.
QSize DialogIconSize(int id);
