#pragma once

#include <string>
#include <string_view>

// A shape coefficient as the report shows it: rounded like a load, to three
// decimals, with the trailing zeros dropped ("0.5", "1", "0.983").
std::string Beiwerttext(double wert, std::string_view dezimaltrenner);
