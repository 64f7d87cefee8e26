#include "Zahlwert.h"

#include <charconv>
#include <limits>

#ifndef __cpp_lib_to_chars
#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>
#endif

namespace {

bool istZiffer(char c)
{
    return c >= '0' && c <= '9';
}

// The number in [erstes, letztes), digits with at most one point and an
// exponent; false where it lies beyond the double range either way.
bool lesen(const char* erstes, const char* letztes, double& wert)
{
#ifdef __cpp_lib_to_chars
    return std::from_chars(erstes, letztes, wert).ec != std::errc::result_out_of_range;
#else
    // Where the C++ library has no floating-point from_chars (the browser
    // build's), strtod reads it, correctly rounded too, once the point is
    // the C locale's separator.
    std::string zahl;
    zahl.reserve(static_cast<std::size_t>(letztes - erstes) + 8);
    for (const char* c = erstes; c != letztes; ++c) {
        if (*c == '.')
            zahl.append(std::localeconv()->decimal_point);
        else
            zahl.push_back(*c);
    }
    errno = 0;
    wert = std::strtod(zahl.c_str(), nullptr);
    return !(errno == ERANGE && (wert == 0 || wert == std::numeric_limits<double>::infinity()));
#endif
}

} // namespace

// The syntax is scanned here and only the digits found are handed on to
// std::from_chars, which is locale-independent (strtod would take a German
// comma once Qt has set the C locale from the environment) and correctly
// rounded. Every character is looked at a bounded number of times, so any
// text is read in time linear in its length.
Zahllesung Zahlwertlesung(std::string_view text)
{
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && (text[i] == ' ' || text[i] == '\t'))
        ++i;

    bool negativ = false;
    if (i < n && (text[i] == '-' || text[i] == '+')) {
        negativ = text[i] == '-';
        ++i;
    }
    const std::size_t anfang = i;

    // Decimal exponent of the first non-zero digit, without the exponent part;
    // it tells an overflow from an underflow when the reading gives up.
    long long stelle = 0;
    bool ziffern = false;
    bool nichtNull = false;
    while (i < n && istZiffer(text[i])) {
        ziffern = true;
        if (nichtNull)
            ++stelle;
        else if (text[i] != '0')
            nichtNull = true;
        ++i;
    }
    if (i < n && text[i] == '.') {
        ++i;
        while (i < n && istZiffer(text[i])) {
            ziffern = true;
            if (!nichtNull) {
                --stelle;
                if (text[i] != '0')
                    nichtNull = true;
            }
            ++i;
        }
    }
    if (!ziffern)
        return {};

    long long exponent = 0;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        bool exponentNegativ = false;
        if (j < n && (text[j] == '-' || text[j] == '+')) {
            exponentNegativ = text[j] == '-';
            ++j;
        }
        if (j < n && istZiffer(text[j])) {
            constexpr long long grenze = 1'000'000'000'000LL;
            while (j < n && istZiffer(text[j])) {
                if (exponent < grenze)
                    exponent = exponent * 10 + (text[j] - '0');
                ++j;
            }
            if (exponentNegativ)
                exponent = -exponent;
            i = j;
        }
    }
    if (!nichtNull)
        return {0, i};

    double wert = 0;
    const char* erstes = text.data() + anfang;
    const char* letztes = text.data() + i;
    if (!lesen(erstes, letztes, wert))
        wert = stelle + exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return {negativ ? -wert : wert, i};
}

double Zahlwert(std::string_view text)
{
    return Zahlwertlesung(text).wert;
}
