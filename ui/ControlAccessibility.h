// What screen readers learn about the custom-drawn controls: their name,
// role and state through Qt's accessibility interfaces. A check button says
// "check box" (or "radio button" for one of a group), checked or not; the
// hyperlink is a link, visited or not; a colour swatch is a button whose
// value is its colour. Sliders and picture buttons are Qt's own slider and
// push button to a reader already and only need their names.
#pragma once

// Makes the interfaces known to Qt; each custom control calls it when it is
// made, and only the first call does anything.
void InstallControlAccessibility();
