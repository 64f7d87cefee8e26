#include "Lasttext.h"

#include <charconv>
#include <cmath>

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

    // d.dddddddddddddde±x: 15 significant digits in scientific notation.
    char puffer[32];
    const auto ende = std::to_chars(puffer, puffer + sizeof puffer, std::fabs(wert),
                                    std::chars_format::scientific, 14).ptr;
    std::string ziffern;
    ziffern.push_back(puffer[0]);
    ziffern.append(puffer + 2, puffer + 16);
    int exponent = 0;
    std::from_chars(puffer + 18, ende, exponent);
    if (puffer[17] == '-')
        exponent = -exponent;

    // Digit k has the weight 10^(exponent - k); hundredths sit at k = exponent + 2.
    const int letzte = exponent + 2;
    std::string hundertstel;
    if (letzte >= 0) {
        if (letzte < 15) {
            hundertstel = ziffern.substr(0, letzte + 1);
            if (ziffern[letzte + 1] >= '5') {
                int k = letzte;
                while (k >= 0 && hundertstel[k] == '9')
                    hundertstel[k--] = '0';
                if (k >= 0)
                    ++hundertstel[k];
                else
                    hundertstel.insert(hundertstel.begin(), '1');
            }
        } else {
            hundertstel = ziffern + std::string(letzte + 1 - 15, '0');
        }
    } else if (letzte == -1 && ziffern[0] >= '5') {
        hundertstel = "1";
    }
    if (hundertstel.find_first_not_of('0') == std::string::npos)
        hundertstel.clear();
    const bool negativ = wert < 0 && !hundertstel.empty();
    if (hundertstel.size() < 3)
        hundertstel.insert(0, 3 - hundertstel.size(), '0');

    std::string text;
    if (negativ)
        text.push_back('-');
    text.append(hundertstel, 0, hundertstel.size() - 2);
    text.append(dezimaltrenner);
    text.append(hundertstel, hundertstel.size() - 2, 2);
    return text;
}
