// What screen readers learn about the custom-drawn controls: their name,
// role and state through Qt's accessibility interfaces. A check button says
// "check box" (or "radio button" for one of a group), checked or not; the
// hyperlink is a link, visited or not; a colour swatch is a button whose
// value is its colour. Sliders and picture buttons are Qt's own slider and
// push button to a reader already and only need their names.
#pragma once

// Makes the interfaces known to Qt; each custom control calls it when it is
// made, and only the first call does anything. It also makes the dialogs
// leave their hidden controls out of what readers see, and keeps back the
// events of controls a reader cannot reach (AccessibilityEventWanted).
void InstallControlAccessibility();

class QAccessibleEvent;
// False for an event from a control that is not shown, and for a value
// change of a disabled control (a slider the program moves by itself, such
// as the views while they change automatically, or the hidden track slider
// as music plays).
bool AccessibilityEventWanted(const QAccessibleEvent& event);
