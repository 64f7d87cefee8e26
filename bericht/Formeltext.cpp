#include "Formeltext.h"

#include "Dezimaltext.h"
#include "Lasttext.h"
#include "Zahltext.h"
#include "Zahlwert.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <utility>

namespace {

constexpr std::string_view minus = "\u2212";

// Drops trailing zeros, and the separator too when nothing is left behind it: 3,800 becomes 3,8
// and 2,00 becomes 2. Text without a separator is returned unchanged, so 100 keeps its zeros.
std::string ohneNullen(std::string text, std::string_view trenner)
{
    const std::size_t stelle = text.rfind(trenner);
    if (stelle == std::string::npos)
        return text;
    std::size_t ende = text.size();
    while (ende > stelle + trenner.size() && text[ende - 1] == '0')
        --ende;
    if (ende == stelle + trenner.size())
        ende = stelle;
    text.resize(ende);
    return text;
}

// A decimal m / 10^k in 64 bits, as the shortest digits of a double give it.
struct Dezimal {
    long long m = 0;
    int k = 0;
};

// These two limits keep the sums in bruch within 64 bits: 60 * 10^15 plus a 17-digit m stays below
// 2 * 10^17.
constexpr int hoechsteStellen = 15;
constexpr std::size_t hoechsteZiffern = 17;

// Takes the digits from the printed text: 22.5 gives m = 225 and k = 1. Empty for non-finite
// values, exponent notation and too many digits.
std::optional<Dezimal> genau(double wert)
{
    const std::string text = Zahltext(wert, ".");
    if (!std::isfinite(wert) || text.find('e') != std::string::npos)
        return std::nullopt;
    Dezimal d;
    std::size_t ziffern = 0;
    bool nachkomma = false;
    for (const char c : text) {
        if (c == '.') {
            nachkomma = true;
        } else if (c >= '0' && c <= '9') {
            if (++ziffern > hoechsteZiffern)
                return std::nullopt;
            d.m = d.m * 10 + (c - '0');
            d.k += nachkomma;
        }
    }
    if (d.k > hoechsteStellen)
        return std::nullopt;
    if (wert < 0)
        d.m = -d.m;
    return d;
}

long long zehnHoch(int n)
{
    long long p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// The table's formula at alpha as the fraction zaehler / nenner, exact.
std::pair<long long, long long> bruch(Beiwertformel formel, const Dezimal& alpha)
{
    const Formeldaten& f = Formel(formel);
    const long long eins = zehnHoch(alpha.k);
    return {f.konstante * eins + f.steigung * alpha.m, f.nenner * eins};
}

// A fraction whose denominator a reader still divides by in his head.
constexpr long long kurzerNenner = 1000;

} // namespace

std::string Minuszeichen(std::string text)
{
    for (std::size_t i = text.find('-'); i != std::string::npos; i = text.find('-', i + minus.size()))
        text.replace(i, 1, minus);
    return text;
}

Formeltext::Formeltext(std::string_view dezimaltrenner) : trenner(dezimaltrenner) {}

std::string Formeltext::zahl(double wert, int zehnerpotenz) const
{
    return Minuszeichen(Zahltext(wert, trenner, zehnerpotenz));
}

std::string Formeltext::last(double wert) const
{
    return Minuszeichen(Lasttext(wert, trenner));
}

std::string Formeltext::gleich(double wert) const
{
    return (gerundet(wert, 2).genau ? "= " : "≈ ") + last(wert);
}

// Recognises only the true minus, so the text must have been through Minuszeichen; a plain hyphen
// gets no brackets.
std::string Formeltext::faktor(const std::string& zahltext)
{
    return zahltext.starts_with(minus) ? "(" + zahltext + ")" : zahltext;
}

Gedruckt Formeltext::gerundet(double wert, int stellen) const
{
    if (!std::isfinite(wert))
        return {zahl(wert), wert, true};
    // The copy for reading back has a point whatever trenner is.
    const std::string mitPunkt = ohneNullen(Dezimaltext(wert, stellen, "."), ".");
    const double gelesen = Zahlwert(mitPunkt);
    const bool genau = gelesen == wert;
    // A rounded value keeps its last places, zeros too: "0,7150" says that
    // four places were kept, where "0,715" would claim the exact value.
    const std::string text = Dezimaltext(wert, stellen, trenner);
    return {Minuszeichen(genau ? ohneNullen(text, trenner) : text), gelesen, genau};
}

Gedruckt Formeltext::beiwert(Beiwertformel formel, double alpha, double wert) const
{
    const std::optional<Dezimal> a = genau(alpha);
    if (!a)
        return std::isfinite(wert) ? gerundet(wert, 6) : Gedruckt{zahl(wert), wert, true};
    auto [zaehler, nenner] = bruch(formel, *a);
    const long long teiler = std::gcd(zaehler, nenner);
    zaehler /= teiler;
    nenner /= teiler;
    const double wertDesBruchs = static_cast<double>(zaehler) / static_cast<double>(nenner);

    // A denominator of twos and fives only ends: the decimal is exact.
    long long rest = nenner;
    int zweien = 0;
    int fuenfen = 0;
    while (rest % 2 == 0) {
        rest /= 2;
        ++zweien;
    }
    while (rest % 5 == 0) {
        rest /= 5;
        ++fuenfen;
    }
    const int stellen = std::max(zweien, fuenfen);
    long long ziffern = 0;
    if (rest == 1 && stellen <= hoechsteStellen
        && !__builtin_mul_overflow(zaehler, zehnHoch(stellen) / nenner, &ziffern)) {
        const bool negativ = ziffern < 0;
        std::string text = std::to_string(negativ ? -ziffern : ziffern);
        if (stellen > 0) {
            if (text.size() <= static_cast<std::size_t>(stellen))
                text.insert(0, static_cast<std::size_t>(stellen) + 1 - text.size(), '0');
            text.insert(text.size() - static_cast<std::size_t>(stellen), trenner);
        }
        return {(negativ ? std::string(minus) : std::string()) + text, wertDesBruchs, true};
    }
    if (nenner <= kurzerNenner) {
        const std::string text = std::to_string(zaehler < 0 ? -zaehler : zaehler) + "/" + std::to_string(nenner);
        return {(zaehler < 0 ? std::string(minus) : std::string()) + text, wertDesBruchs, true};
    }
    return gerundet(wert, 6);
}
