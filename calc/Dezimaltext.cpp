#include "Dezimaltext.h"

#include <charconv>
#include <cmath>
#include <cstring>

#ifndef __cpp_lib_to_chars
#include <cstdio>
#endif

namespace {

// The display of a value given in whole units of the last decimal place, at
// least one digit before the separator: "0.00" for two places.
std::string ausGanzen(bool negativ, std::string_view ziffern, int stellen, std::string_view dezimaltrenner)
{
    const std::size_t n = static_cast<std::size_t>(stellen);
    std::string alle(ziffern.size() < n + 1 ? n + 1 - ziffern.size() : 0, '0');
    alle.append(ziffern);
    std::string text;
    text.reserve(alle.size() + dezimaltrenner.size() + 1);
    if (negativ)
        text.push_back('-');
    text.append(alle, 0, alle.size() - n).append(dezimaltrenner).append(alle, alle.size() - n, n);
    return text;
}

// A double holds 15 significant decimal digits for certain. In scientific
// notation they read "d.dddddddddddddde±x…": the first digit, the point, the
// other 14 digits, the 'e', the exponent's sign and its digits.
constexpr int ziffern15 = 15;
constexpr int weitereZiffern = 2;
constexpr int buchstabeE = weitereZiffern + ziffern15 - 1;
constexpr int vorzeichenDesExponenten = buchstabeE + 1;
constexpr int exponentZiffern = vorzeichenDesExponenten + 1;

// |wert| in that notation, with a point whatever the C locale; returns the end.
// Where the C++ library has no floating-point to_chars (the browser build's),
// printf gives the same correctly rounded digits, with the locale's separator
// between the first two.
char* wissenschaftlich(double wert, char (&puffer)[32])
{
#ifdef __cpp_lib_to_chars
    return std::to_chars(puffer, puffer + sizeof puffer, std::fabs(wert), std::chars_format::scientific, ziffern15 - 1)
        .ptr;
#else
    char roh[sizeof puffer + 8];
    const int laenge = std::snprintf(roh, sizeof roh, "%.*e", ziffern15 - 1, std::fabs(wert));
    const char* e = std::strchr(roh, 'e');
    puffer[0] = roh[0];
    puffer[1] = '.';
    std::memcpy(puffer + weitereZiffern, e - (ziffern15 - 1), ziffern15 - 1);
    const std::size_t rest = static_cast<std::size_t>(roh + laenge - e);
    std::memcpy(puffer + buchstabeE, e, rest);
    return puffer + buchstabeE + rest;
#endif
}

} // namespace

// The double is first taken to 15 significant digits and only then rounded
// half away from zero to the given places. So a value that a double can only
// hold a hair's breadth below a half hundredth (6.065 for zone A at 1500 m)
// rounds as it reads in decimals.
std::string Dezimaltext(double wert, int stellen, std::string_view dezimaltrenner)
{
    if (std::isnan(wert))
        return "\u2014";
    if (std::isinf(wert))
        return wert < 0 ? "-\u221E" : "\u221E";

    char puffer[32];
    const char* ende = wissenschaftlich(wert, puffer);
    int exponent = 0;
    std::from_chars(puffer + exponentZiffern, ende, exponent);
    if (puffer[vorzeichenDesExponenten] == '-')
        exponent = -exponent;

    // z holds a place for a carry, then the 15 digits; digit k of them has the
    // weight 10^(exponent - k + 1), so the last place kept is digit
    // exponent + 1 + stellen (the hundredths are digit exponent + 3).
    char z[ziffern15 + 1];
    z[0] = '0';
    z[1] = puffer[0];
    std::memcpy(z + 2, puffer + weitereZiffern, ziffern15 - 1);
    const int letzte = exponent + 1 + stellen;
    int laenge = 1;
    int nullen = 0;
    if (letzte > ziffern15) {
        laenge = ziffern15 + 1;
        nullen = letzte - ziffern15;
    } else if (letzte >= 0) {
        laenge = letzte + 1;
        if (laenge <= ziffern15 && z[laenge] >= '5') {
            // z[0] is the carry's place, a '0', so the carry stops there at
            // the latest; the bound says so to the compiler too.
            int k = laenge - 1;
            while (k > 0 && z[k] == '9')
                z[k--] = '0';
            ++z[k];
        }
    }

    int erste = 0;
    while (erste < laenge && z[erste] == '0')
        ++erste;
    if (erste == laenge)
        return ausGanzen(false, {}, stellen, dezimaltrenner);

    // The value in units of the last place: z[erste, laenge) followed by
    // nullen zeros.
    std::string ziffern(z + erste, z + laenge);
    ziffern.append(nullen, '0');
    return ausGanzen(wert < 0, ziffern, stellen, dezimaltrenner);
}
