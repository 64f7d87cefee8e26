#include "Lasttext.h"

#include <charconv>
#include <cmath>
#include <cstring>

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

} // namespace

// The double is first taken to 15 significant digits, the precision a double
// holds for certain, and only then rounded half away from zero to hundredths.
// So a value that a double can only hold a hair's breadth below a half
// hundredth (6.065 for zone A at 1500 m) rounds as it reads in decimals.
std::string Lasttext(double wert, std::string_view dezimaltrenner)
{
    if (std::isnan(wert))
        return "\u2014";
    if (std::isinf(wert))
        return wert < 0 ? "-\u221E" : "\u221E";

    // Fast path for the loads a pass shows: y = |wert| · 100 rounds to the
    // same whole number as the 15-digit value unless y lies within 1e-14 · y
    // of a half (the 15-digit rounding moves the value by at most 0.5e-14 of
    // itself, the multiplication by far less). Close cases take the exact way.
    const double y = std::fabs(wert) * 100;
    if (y < 1e15) {
        const double rest = y - std::floor(y);
        if (std::fabs(rest - 0.5) > 1e-14 * y) {
            const auto ganz = static_cast<unsigned long long>(std::floor(y + 0.5));
            if (ganz == 0)
                return ausHundertsteln(false, {}, dezimaltrenner);
            char ziffern[24];
            const char* ende = std::to_chars(ziffern, ziffern + sizeof ziffern, ganz).ptr;
            return ausHundertsteln(wert < 0, std::string_view(ziffern, ende - ziffern), dezimaltrenner);
        }
    }

    // d.dddddddddddddde±xx: 15 significant digits in scientific notation.
    char puffer[32];
    const char* ende = std::to_chars(puffer, puffer + sizeof puffer, std::fabs(wert),
                                     std::chars_format::scientific, 14).ptr;
    int exponent = 0;
    std::from_chars(puffer + 18, ende, exponent);
    if (puffer[17] == '-')
        exponent = -exponent;

    // z holds a place for a carry, then the 15 digits; digit k of them has the
    // weight 10^(exponent - k), so the hundredths are digit exponent + 2.
    char z[16];
    z[0] = '0';
    z[1] = puffer[0];
    std::memcpy(z + 2, puffer + 2, 14);
    const int hundertstel = exponent + 2;
    int laenge = 1;
    int nullen = 0;
    if (hundertstel >= 14) {
        laenge = 16;
        nullen = hundertstel - 14;
    } else if (hundertstel >= -1) {
        laenge = hundertstel + 2;
        if (z[laenge] >= '5') {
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
