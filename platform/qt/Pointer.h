// The mouse pointer over a window: hidden while the aquarium is only being
// watched, the ordinary arrow while the user works with it.
#pragma once

class QWindow;

void HidePointer(QWindow& window);
void ShowArrowPointer(QWindow& window);
