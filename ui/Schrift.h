#pragma once

#include <QFont>

// The windows' font "MS Sans Serif" at the given size. Where Windows has only
// its TrueType successor, that one; Linux has neither, and the
// metric-compatible Liberation Sans stands in, at the same sizes.
QFont Schrift(qreal punkte, QFont::Weight gewicht = QFont::Normal);
