#include "Feldlesung.h"

#include "Zahlwert.h"

#include <cmath>
#include <utility>

namespace {

std::string_view ohneLeer(std::string_view text)
{
    const std::size_t anfang = text.find_first_not_of(" \t");
    if (anfang == std::string_view::npos)
        return {};
    return text.substr(anfang, text.find_last_not_of(" \t") + 1 - anfang);
}

bool ziffer(char c)
{
    return c >= '0' && c <= '9';
}

// A number as German texts write it, which the fields read otherwise:
// thousands points, a decimal comma or both ("1.234", "30,5", "1.234,5");
// gemeint gets the text a field reads as meant ("1234", "30.5", "1234.5").
Lesart deutscheSchreibweise(std::string_view t, Tausender tausender, std::optional<Gemeint>& gemeint)
{
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        ++i;
    const std::size_t anfang = i;
    while (i < t.size() && ziffer(t[i]))
        ++i;
    const std::size_t vorne = i - anfang;
    if (vorne == 0)
        return Lesart::wieGetippt;
    bool gruppen = false;
    if (tausender == Tausender::moeglich && vorne <= 3 && t[anfang] != '0') {
        while (i + 3 < t.size() && t[i] == '.' && ziffer(t[i + 1]) && ziffer(t[i + 2]) && ziffer(t[i + 3])
               && (i + 4 == t.size() || !ziffer(t[i + 4]))) {
            gruppen = true;
            i += 4;
        }
    }
    bool komma = false;
    if (i + 1 < t.size() && t[i] == ',' && ziffer(t[i + 1])) {
        komma = true;
        i += 2;
        while (i < t.size() && ziffer(t[i]))
            ++i;
    }
    if (i != t.size() || !(gruppen || komma))
        return Lesart::wieGetippt;
    std::string text;
    for (const char c : t) {
        if (c == ',')
            text += '.';
        else if (c != '.')
            text += c;
    }
    const double wert = Zahlwert(text);
    gemeint = Gemeint{std::move(text), wert};
    return komma ? Lesart::dezimalkomma : Lesart::tausenderpunkte;
}

// Digits other than zero before any exponent: a number that reads as 0
// only because it is smaller than a double holds.
bool nichtNull(std::string_view zahl)
{
    for (const char c : zahl.substr(0, zahl.find_first_of("eE")))
        if (c >= '1' && c <= '9')
            return true;
    return false;
}

Lesart lesart(std::string_view getippt, const Zahllesung& z, Tausender tausender, std::optional<Gemeint>& gemeint)
{
    const std::string_view text = ohneLeer(getippt);
    if (text.empty())
        return Lesart::leer;
    if (z.laenge == 0)
        return Lesart::keineZahl;
    // German notation leaves a comma or a second point after the number, or
    // is one group of thousands, "1.234", that reads whole. What was meant
    // is only guessed for a text one takes in at a glance.
    constexpr std::size_t kurz = 40;
    const bool folgt = !ohneLeer(getippt.substr(z.laenge)).empty();
    if ((folgt || tausender == Tausender::moeglich) && text.size() <= kurz) {
        const Lesart deutsch = deutscheSchreibweise(text, tausender, gemeint);
        if (deutsch != Lesart::wieGetippt)
            return deutsch;
    }
    if (folgt)
        return Lesart::folgt;
    if (!std::isfinite(z.wert))
        return Lesart::jenseits;
    if (z.wert == 0 && nichtNull(text))
        return Lesart::unterlauf;
    return Lesart::wieGetippt;
}

} // namespace

Feldlesung Feldlesen(std::string_view text, Tausender tausender)
{
    const Zahllesung z = Zahlwertlesung(text);
    Feldlesung l{z.wert, {}};
    // A plain number, as on almost every keystroke, reads through to the
    // text's end and ends in no group of three after a point that might be
    // thousands; it is told apart without more ado.
    const std::size_t n = text.size();
    if (z.laenge == n && z.wert != 0 && std::isfinite(z.wert)
        && !(tausender == Tausender::moeglich && n >= 5 && text[n - 4] == '.'))
        return l;
    l.lesung.art = lesart(text, z, tausender, l.lesung.gemeint);
    return l;
}
