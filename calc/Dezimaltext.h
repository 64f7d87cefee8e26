#pragma once

#include <string>
#include <string_view>

// A value rounded to the given number of decimal places, all of them shown:
// at least one digit before the separator, no grouping, a minus sign only
// where the rounded value is not zero, the given decimal separator. "∞",
// "-∞" and "—" (no number) where the value is not finite.
std::string Dezimaltext(double wert, int stellen, std::string_view dezimaltrenner);
