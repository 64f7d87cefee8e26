#include "Lasttext.h"

#include <charconv>
#include <cmath>
#include <cstring>

#ifndef __cpp_lib_to_chars
#include <cstdio>
#endif

namespace {

// The display of a load given in whole hundredths, at least "0.00".
std::string ausHundertsteln(bool negativ, std::string_view ziffern, std::string_view dezimaltrenner)
{
    std::string alle(ziffern.size() < 3 ? 3 - ziffern.size() : 0, '0');
    alle.append(ziffern);
    std::string text;
    text.reserve(alle.size() + dezimaltrenner.size() + 1);
    if (negativ)
        text.push_back('-');
    text.append(alle, 0, alle.size() - 2).append(dezimaltrenner).append(alle, alle.size() - 2, 2);
    return text;
}

// A double holds 15 significant decimal digits for certain. In scientific
// notation they read "d.dddddddddddddde±x…": the first digit, the point, the
// other 14 digits, the 'e', the exponent's sign and its digits.
constexpr int stellen = 15;
constexpr int weitereZiffern = 2;
constexpr int buchstabeE = weitereZiffern + stellen - 1;
constexpr int vorzeichenDesExponenten = buchstabeE + 1;
constexpr int exponentZiffern = vorzeichenDesExponenten + 1;

// |wert| in that notation, with a point whatever the C locale; returns the end.
// Where the C++ library has no floating-point to_chars (the browser build's),
// printf gives the same correctly rounded digits, with the locale's separator
// between the first two.
char* wissenschaftlich(double wert, char (&puffer)[32])
{
#ifdef __cpp_lib_to_chars
    return std::to_chars(puffer, puffer + sizeof puffer, std::fabs(wert), std::chars_format::scientific,
                         stellen - 1).ptr;
#else
    char roh[sizeof puffer + 8];
    const int laenge = std::snprintf(roh, sizeof roh, "%.*e", stellen - 1, std::fabs(wert));
    const char* e = std::strchr(roh, 'e');
    puffer[0] = roh[0];
    puffer[1] = '.';
    std::memcpy(puffer + weitereZiffern, e - (stellen - 1), stellen - 1);
    const std::size_t rest = static_cast<std::size_t>(roh + laenge - e);
    std::memcpy(puffer + buchstabeE, e, rest);
    return puffer + buchstabeE + rest;
#endif
}

} // namespace

// The double is first taken to 15 significant digits and only then rounded
// half away from zero to hundredths. So a value that a double can only hold a
// hair's breadth below a half hundredth (6.065 for zone A at 1500 m) rounds as
// it reads in decimals.
std::string Lasttext(double wert, std::string_view dezimaltrenner)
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
    // weight 10^(exponent - k + 1), so the hundredths are digit exponent + 3.
    char z[stellen + 1];
    z[0] = '0';
    z[1] = puffer[0];
    std::memcpy(z + 2, puffer + weitereZiffern, stellen - 1);
    const int hundertstel = exponent + 3;
    int laenge = 1;
    int nullen = 0;
    if (hundertstel > stellen) {
        laenge = stellen + 1;
        nullen = hundertstel - stellen;
    } else if (hundertstel >= 0) {
        laenge = hundertstel + 1;
        if (laenge <= stellen && z[laenge] >= '5') {
            int k = laenge - 1;
            while (z[k] == '9')
                z[k--] = '0';
            ++z[k];
        }
    }

    int erste = 0;
    while (erste < laenge && z[erste] == '0')
        ++erste;
    if (erste == laenge)
        return ausHundertsteln(false, {}, dezimaltrenner);

    // The value in hundredths: z[erste, laenge) followed by nullen zeros.
    std::string ziffern(z + erste, z + laenge);
    ziffern.append(nullen, '0');
    return ausHundertsteln(wert < 0, ziffern, dezimaltrenner);
}
