#pragma once

#include <string>
#include <string_view>

// A number as the program read it: the shortest decimal that reads back as
// exactly this double, plain from 10^-7 to below 10^21 and in exponent
// notation beyond, with the given decimal separator: "450", "1.234",
// "0.0001", "1e+308". "∞", "-∞" and "—" where it is not finite.
// With a power of ten, the same digits stand for wert × 10^zehnerpotenz,
// exact in decimal: 450 m with -3 gives "0.45" (km).
std::string Zahltext(double wert, std::string_view dezimaltrenner, int zehnerpotenz = 0);
