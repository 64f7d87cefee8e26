#pragma once

#include <QSize>

// The client areas of the two windows in pixels, the window definitions'
// twips divided by 15. The benchmarks take them from here too; the page's
// stylesheet has the same pixels, which its test checks.
inline constexpr QSize form1Groesse{533, 442};
inline constexpr QSize form2Groesse{824, 647};
