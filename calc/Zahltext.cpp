#include "Zahltext.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The shortest significant digits of |wert| > 0 that read back as it, and the
// exponent of the first: |wert| = d.ddd × 10^exponent.
struct Ziffern {
    std::string ziffern;
    int exponent = 0;
};

// Digits and exponent out of "d.ddde±x", whatever stands between the first
// digit and the others (printf puts the C locale's separator there).
Ziffern zerlegen(const char* anfang)
{
    Ziffern z;
    const char* e = std::strchr(anfang, 'e');
    for (const char* c = anfang; c != e; ++c)
        if (*c >= '0' && *c <= '9')
            z.ziffern.push_back(*c);
    z.exponent = std::atoi(e + 1);
    return z;
}

Ziffern kuerzeste(double wert)
{
    char puffer[40];
#ifdef __cpp_lib_to_chars
    *std::to_chars(puffer, puffer + sizeof puffer - 1, wert, std::chars_format::scientific).ptr = '\0';
    return zerlegen(puffer);
#else
    // Where the C++ library has no floating-point to_chars (the browser
    // build's): the fewest digits printf rounds to that strtod reads back as
    // the same double. printf rounds correctly, so these are the digits
    // to_chars gives.
    for (int stellen = 0;; ++stellen) {
        std::snprintf(puffer, sizeof puffer, "%.*e", stellen, wert);
        if (std::strtod(puffer, nullptr) == wert || stellen == 16)
            return zerlegen(puffer);
    }
#endif
}

} // namespace

std::string Zahltext(double wert, std::string_view dezimaltrenner, int zehnerpotenz)
{
    if (std::isnan(wert))
        return "\u2014";
    if (std::isinf(wert))
        return wert < 0 ? "-\u221E" : "\u221E";
    if (wert == 0)
        return "0";

    Ziffern z = kuerzeste(std::fabs(wert));
    z.exponent += zehnerpotenz;
    const std::size_t n = z.ziffern.size();
    std::string text = wert < 0 ? "-" : "";

    // As JavaScript writes numbers: plain from 10^-7 to below 10^21, where a
    // reader takes in the digits at a glance, zeros filled in; beyond, in
    // exponent notation as printf writes it, with two exponent digits at least.
    if (z.exponent >= -7 && z.exponent < 21) {
        if (z.exponent < 0) {
            text.append("0").append(dezimaltrenner).append(static_cast<std::size_t>(-z.exponent - 1), '0');
            text.append(z.ziffern);
        } else if (static_cast<std::size_t>(z.exponent) + 1 >= n) {
            text.append(z.ziffern).append(static_cast<std::size_t>(z.exponent) + 1 - n, '0');
        } else {
            const auto vorne = static_cast<std::size_t>(z.exponent) + 1;
            text.append(z.ziffern, 0, vorne).append(dezimaltrenner).append(z.ziffern, vorne);
        }
        return text;
    }
    text.push_back(z.ziffern[0]);
    if (n > 1)
        text.append(dezimaltrenner).append(z.ziffern, 1);
    char exponent[16];
    std::snprintf(exponent, sizeof exponent, "e%c%02d", z.exponent < 0 ? '-' : '+', std::abs(z.exponent));
    return text.append(exponent);
}
