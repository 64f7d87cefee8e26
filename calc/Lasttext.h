#pragma once

#include <string>
#include <string_view>

// A load as the result lines show it: rounded to two decimals, at least one
// digit before the separator, no grouping, the given decimal separator.
std::string Lasttext(double wert, std::string_view dezimaltrenner);
