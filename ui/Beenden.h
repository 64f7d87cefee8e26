#pragma once

#include <functional>

class QWidget;

// The exit question "Beenden" asks, over the given window. It returns at once
// and gives the answer, true for OK, once the box is closed: a box that waited
// in its own event loop would need a call stack the browser cannot keep.
void beendenFragen(QWidget* fenster, std::function<void(bool ok)> antwort);
