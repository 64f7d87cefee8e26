#pragma once

#include <QSize>

// The client areas of the two windows in pixels, the window definitions'
// twips divided by 15. The page and the benchmarks take them from here too
// (packaging/web/Seite.cmake reads this file).
inline constexpr QSize form1Groesse{533, 442};
inline constexpr QSize form2Groesse{824, 647};
