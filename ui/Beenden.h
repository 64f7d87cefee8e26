#pragma once

#include <functional>

class QWidget;

// The exit question "Beenden" asks, over the given window. It returns at once
// and gives the answer, true for OK, once the box is closed, so that the
// caller's key or click handler is through before the answer comes.
void beendenFragen(QWidget* fenster, std::function<void(bool ok)> antwort);
