#pragma once

#include <QFont>

// The windows' font "MS Sans Serif" at the given size. Linux has no such font:
// the metric-compatible Liberation Sans stands in, at the same sizes.
QFont Schrift(qreal punkte, QFont::Weight gewicht = QFont::Normal);
