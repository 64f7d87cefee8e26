#pragma once

class QWidget;

// Centres a window that is still hidden on its screen's available area. One
// too large for it goes where its title bar stays on the screen: the frame's
// top-left corner inside the area, on each axis where it does not fit.
void Platzieren(QWidget& fenster);
