#include "Zahlwert.h"

#include <charconv>
#include <limits>

namespace {

bool istZiffer(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

// The syntax is scanned here and only the digits found are handed to
// std::from_chars, which is locale-independent (strtod would take a German
// comma once Qt has set the C locale from the environment) and correctly
// rounded. Every character is looked at a bounded number of times, so any
// text is read in time linear in its length.
double Zahlwert(std::string_view text)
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
    // it tells an overflow from an underflow when from_chars gives up.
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
        return 0;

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
        return 0;

    double wert = 0;
    const char* erstes = text.data() + anfang;
    const char* letztes = text.data() + i;
    if (std::from_chars(erstes, letztes, wert).ec == std::errc::result_out_of_range)
        wert = stelle + exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return negativ ? -wert : wert;
}
