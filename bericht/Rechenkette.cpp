#include "Rechenkette.h"

#include "Zahlwert.h"

#include <cmath>
#include <optional>
#include <string_view>

namespace {

constexpr int getrageneStellen = 4;
// A double has 15 significant digits for certain: more places add nothing.
constexpr int hoechsteStellen = 15;

// A printed number as the decimal m / 10^k it says, exact: what a reader
// with a pocket calculator types. The products and sums of such numbers are
// decimals too, so whether a printed result is their value or rounds it is
// decided on the digits, not on a double's nearest neighbour of them.
// 128 bits: a product of two such numbers of up to 17 digits each; what
// does not fit is decided on the double. __extension__, as the type is GCC's
// and Clang's, not the language's.
__extension__ typedef __int128 Ganzzahl;
__extension__ typedef unsigned __int128 Betrag;
struct Dezimal {
    Ganzzahl m = 0;
    int k = 0;
    // A coefficient the report prints as a fraction, 5/6, divides by its
    // denominator; a product is a decimal again where that goes into it.
    Ganzzahl nenner = 1;
};

std::optional<Dezimal> gelesen(std::string_view text);

// "5/6": numerator and denominator, each as gelesen reads it.
std::optional<Dezimal> bruch(std::string_view text, std::size_t strich)
{
    const std::optional<Dezimal> zaehler = gelesen(text.substr(0, strich));
    const std::optional<Dezimal> nenner = gelesen(text.substr(strich + 1));
    if (!zaehler || !nenner || zaehler->k != 0 || nenner->k != 0 || nenner->m <= 0)
        return std::nullopt;
    return Dezimal{zaehler->m, 0, nenner->m};
}

std::optional<Dezimal> gelesen(std::string_view text)
{
    if (const std::size_t strich = text.find('/'); strich != std::string_view::npos)
        return bruch(text, strich);
    constexpr std::string_view minus = "\u2212";
    const bool negativ = text.starts_with(minus);
    if (negativ)
        text.remove_prefix(minus.size());
    const std::string_view trenner = berichtstrenner;
    Dezimal d;
    bool nachkomma = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!nachkomma && text.compare(i, trenner.size(), trenner) == 0 && i > 0) {
            nachkomma = true;
            i += trenner.size() - 1;
            continue;
        }
        const char c = text[i];
        if (c < '0' || c > '9' || __builtin_mul_overflow(d.m, 10, &d.m) || __builtin_add_overflow(d.m, c - '0', &d.m))
            return std::nullopt;
        d.k += nachkomma;
    }
    if (text.empty() || d.k > 2 * hoechsteStellen)
        return std::nullopt;
    d.m = negativ ? -d.m : d.m;
    return d;
}

// The product, a decimal where a fraction's denominator goes into it (5/6 ·
// 5,916 = 4,93), else none: a reader's calculator shows no end of digits.
std::optional<Dezimal> mal(const std::optional<Dezimal>& a, const std::optional<Dezimal>& b)
{
    Dezimal p;
    if (!a || !b || __builtin_mul_overflow(a->m, b->m, &p.m) || __builtin_mul_overflow(a->nenner, b->nenner, &p.nenner))
        return std::nullopt;
    p.k = a->k + b->k;
    // What the denominator has of 2 and 5 a power of ten takes: m / (q · 10^k)
    // with q = 2 becomes 5m / 10^(k + 1).
    for (const int faktor : {2, 5}) {
        while (p.nenner % faktor == 0) {
            p.nenner /= faktor;
            if (p.m % faktor == 0) {
                p.m /= faktor;
            } else if (__builtin_mul_overflow(p.m, 10 / faktor, &p.m)) {
                return std::nullopt;
            } else {
                ++p.k;
            }
        }
    }
    if (p.m % p.nenner != 0)
        return std::nullopt;
    p.m /= p.nenner;
    p.nenner = 1;
    return p;
}

std::optional<Dezimal> plus(const std::optional<Dezimal>& a, const std::optional<Dezimal>& b)
{
    if (!a || !b || a->nenner != 1 || b->nenner != 1)
        return std::nullopt;
    Dezimal x = *a;
    Dezimal y = *b;
    for (; x.k < y.k; ++x.k)
        if (__builtin_mul_overflow(x.m, 10, &x.m))
            return std::nullopt;
    for (; y.k < x.k; ++y.k)
        if (__builtin_mul_overflow(y.m, 10, &y.m))
            return std::nullopt;
    Dezimal s{0, x.k};
    if (__builtin_add_overflow(x.m, y.m, &s.m))
        return std::nullopt;
    return s;
}

std::string ziffern(Betrag n)
{
    std::string text;
    do {
        text.insert(text.begin(), static_cast<char>('0' + static_cast<int>(n % 10)));
        n /= 10;
    } while (n > 0);
    return text;
}

// The decimal rounded half up to the given places, as Formeltext::gerundet
// writes a double: zeros dropped where the text is the exact value, kept
// where it rounds.
Gedruckt gerundet(const Dezimal& d, int stellen)
{
    const bool negativ = d.m < 0;
    Betrag betrag = negativ ? -static_cast<Betrag>(d.m) : static_cast<Betrag>(d.m);
    int k = d.k;
    bool genau = true;
    if (k > stellen) {
        Betrag teiler = 1;
        for (int i = stellen; i < k; ++i)
            teiler *= 10;
        const Betrag rest = betrag % teiler;
        betrag = betrag / teiler + (2 * rest >= teiler);
        genau = rest == 0;
        k = stellen;
    }
    while (genau && k > 0 && betrag % 10 == 0) {
        betrag /= 10;
        --k;
    }
    const std::size_t nachkomma = static_cast<std::size_t>(k);
    std::string ziffernfolge = ziffern(betrag);
    if (ziffernfolge.size() <= nachkomma)
        ziffernfolge = std::string(nachkomma + 1 - ziffernfolge.size(), '0') + ziffernfolge;
    const std::string ganz = ziffernfolge.substr(0, ziffernfolge.size() - nachkomma);
    const std::string teil = ziffernfolge.substr(ziffernfolge.size() - nachkomma);
    // Appended piece by piece: GCC 12 at -O3 sees an overlap in an insert
    // into the string that is none (-Wrestrict).
    const bool vorzeichen = negativ && betrag != 0;
    std::string text = vorzeichen ? "\u2212" : "";
    std::string mitPunkt = vorzeichen ? "-" : "";
    text += ganz;
    mitPunkt += ganz;
    if (nachkomma > 0) {
        text += berichtstrenner;
        text += teil;
        mitPunkt += '.';
        mitPunkt += teil;
    }
    return {text, Zahlwert(mitPunkt), genau};
}

// The window's figure for a value is what a reader gets from the printed one.
bool passt(const Formeltext& f, const Gedruckt& gedruckt, double fenster)
{
    return !std::isfinite(fenster) || f.last(gedruckt.wert) == f.last(fenster);
}

// The value rounded to the fewest places from four on at which the printed
// value passes; an exact one needs no more. Where the printed operands give
// it as a decimal, that is rounded, else the pass's double.
template <typename Pruefung>
Gedruckt getragen(const Formeltext& f, double wert, const std::optional<Dezimal>& genau, Pruefung pruefung)
{
    // A load that two places give exactly is printed as the window prints
    // it, 3,80, in every line it recurs in.
    const Gedruckt zwei = genau ? gerundet(*genau, 2) : f.gerundet(wert, 2);
    if (zwei.genau && std::isfinite(wert))
        return {f.last(zwei.wert), zwei.wert, true};
    Gedruckt gedruckt;
    for (int stellen = getrageneStellen; stellen <= hoechsteStellen; ++stellen) {
        gedruckt = genau ? gerundet(*genau, stellen) : f.gerundet(wert, stellen);
        if (gedruckt.genau || pruefung(gedruckt))
            break;
    }
    return gedruckt;
}

// The places a decimal needs, without zeros at its end.
int stellenVon(Dezimal d)
{
    while (d.k > 0 && d.m % 10 == 0) {
        d.m /= 10;
        --d.k;
    }
    return d.k;
}

Gedruckt produkt(const Formeltext& f, const Gedruckt& mu, const Gedruckt& s0, double fenster)
{
    const std::optional<Dezimal> last = gelesen(s0.text);
    const std::optional<Dezimal> genau = mal(gelesen(mu.text), last);
    // A product that needs no more places than its load is printed whole:
    // 1 · 1,07749 = 1,07749, not ≈ 1,0775.
    if (genau && stellenVon(*genau) <= last->k)
        return getragen(f, mu.wert * s0.wert, genau, [](const Gedruckt&) { return false; });
    return getragen(f, mu.wert * s0.wert, genau, [&](const Gedruckt& p) { return passt(f, p, fenster); });
}

// a0 + a1 · h + a2 · h² as the report prints it: h in km, the coefficients
// per km and km².
std::optional<Dezimal> parabel(const Formeltext& f, const Zonenbeiwerte& b, double h)
{
    const std::optional<Dezimal> km = gelesen(f.zahl(h, -3));
    return plus(plus(gelesen(f.zahl(b.a0)), mal(gelesen(f.zahl(b.a1, 3)), km)),
                mal(gelesen(f.zahl(b.a2, 6)), mal(km, km)));
}

} // namespace

Rechenkette Kette(const Berichtsinhalt& d)
{
    const Formeltext f(berichtstrenner);
    Rechenkette k;
    if (d.weg.dach) {
        const Dachschritt& s = *d.weg.dach;
        k.mu1 = f.beiwert(s.weg.mu1, s.alpha, d.werte.mu1);
        if (s.weg.mu2)
            k.mu2 = f.beiwert(*s.weg.mu2, s.alpha, d.werte.mu2);
    }
    // The products that s0 goes into, with the window's figure of each.
    const auto passtS0 = [&](const Gedruckt& s0) {
        if (!passt(f, s0, d.werte.s0))
            return false;
        if (k.mu1 && !passt(f, produkt(f, *k.mu1, s0, d.werte.s), d.werte.s))
            return false;
        return !k.mu2 || !d.weg.dach->mu2s0 || passt(f, produkt(f, *k.mu2, s0, *d.weg.dach->mu2s0), *d.weg.dach->mu2s0);
    };

    const Zonenschritt* z = d.weg.zone ? &*d.weg.zone : nullptr;
    const Zonenrechnung* r = z ? &z->rechnung : nullptr;
    // The fixed value of zone C* is no formula's result: the double is it.
    const std::optional<Dezimal> formel = r && r->cStern != CSternRegel::fest ? parabel(f, r->beiwerte, z->h)
                                                                              : std::nullopt;
    const std::optional<Dezimal> faktor = gelesen(f.zahl(cSternFaktor));
    if (r && r->cStern == CSternRegel::erhoeht) {
        k.s0C = getragen(f, r->s0C, formel, [&](const Gedruckt& s0C) {
            return passtS0(getragen(f, cSternFaktor * s0C.wert, mal(faktor, gelesen(s0C.text)), passtS0));
        });
        k.s0 = getragen(f, cSternFaktor * k.s0C->wert, mal(faktor, gelesen(k.s0C->text)), passtS0);
    } else {
        k.s0 = getragen(f, r ? r->s0 : d.werte.s0, formel, passtS0);
    }

    if (k.mu1)
        k.s = produkt(f, *k.mu1, k.s0, d.werte.s);
    if (k.mu2 && d.weg.dach->mu2s0)
        k.mu2s0 = produkt(f, *k.mu2, k.s0, *d.weg.dach->mu2s0);
    return k;
}
