// Room for translated captions. The dialogs are laid out from fixed
// templates drawn for English; a caption in another language may run longer
// than its control. Such a control grows to the right into the free room on
// its line: up to a small gap before the next control it would run into, and
// never past the group box it stands in or the dialog's edge. A caption that
// still lacks room is found by the tests of every language's dialogs, and its
// translation is shortened.
#pragma once

class QWidget;

// Whether control's whole caption lies inside it (with the margins the
// custom controls keep); a control without a caption fits.
bool CaptionFits(const QWidget* control);

// Grows every shown direct child of dialog whose caption does not fit, as
// far as its room allows, and moves a label whose text runs into a control
// beside it into the free room on its other side, where a slider next to it
// gives up the rest. English captions all fit: they move nothing.
void GrowCaptionsIntoRoom(QWidget& dialog);
