#include "Warnungen.h"

#include "Formeltext.h"
#include "Html.h"
#include "Zahlwert.h"

#include <cmath>
#include <optional>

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
// and the text a field reads as meant ("1234", "30.5", "1234.5"). A pitch
// has no thousands: there "10.000" is ten degrees.
std::optional<std::string> deutscheSchreibweise(std::string_view t, bool tausender)
{
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        ++i;
    const std::size_t anfang = i;
    while (i < t.size() && ziffer(t[i]))
        ++i;
    const std::size_t vorne = i - anfang;
    if (vorne == 0)
        return std::nullopt;
    bool gruppen = false;
    if (tausender && vorne <= 3 && t[anfang] != '0') {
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
        return std::nullopt;
    std::string gemeint;
    for (const char c : t) {
        if (c == ',')
            gemeint += '.';
        else if (c != '.')
            gemeint += c;
    }
    return gemeint;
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

// How a field's text was read, where that is not as it stands.
std::optional<std::string> lesung(const Formeltext& f, const char* feld, std::string_view getippt, double gelesen,
                                  const char* einheit, bool tausender)
{
    const std::string vorne = std::string(feld) + ": ";
    const std::string gerechnet = "gerechnet mit " + f.zahl(gelesen) + einheit;
    const std::string_view text = ohneLeer(getippt);
    if (text.empty())
        return vorne + "Feld leer, " + gerechnet + ".";
    const std::string eingegeben = vorne + "eingegeben " + Zitat(getippt) + ", ";
    const Zahllesung z = Zahlwertlesung(getippt);
    if (z.laenge == 0)
        return eingegeben + "keine Zahl; " + gerechnet + ".";

    // What was meant is only guessed for a text one takes in at a glance.
    constexpr std::size_t kurz = 40;
    if (const auto gemeint = text.size() <= kurz ? deutscheSchreibweise(text, tausender) : std::nullopt) {
        const std::string wert = f.zahl(Zahlwert(*gemeint)) + einheit;
        if (gemeint->find('.') == std::string::npos)
            return eingegeben + gerechnet + ". Ist " + wert + " gemeint, bitte ohne Punkt eingeben.";
        return eingegeben + gerechnet + ". Ist " + wert + " gemeint, bitte „" + *gemeint
            + "“ eingeben: Der Dezimaltrenner ist der Punkt, Tausender stehen ohne Trennzeichen.";
    }
    if (!ohneLeer(getippt.substr(z.laenge)).empty())
        return eingegeben + gerechnet + ". Was der Zahl folgt, zählt nicht.";
    if (!std::isfinite(gelesen))
        return eingegeben + "eine Zahl jenseits dessen, was der Rechner darstellt; " + gerechnet + ".";
    if (gelesen == 0 && nichtNull(text))
        return eingegeben + "eine Zahl näher bei 0, als der Rechner sie darstellt; " + gerechnet + ".";
    return std::nullopt;
}

// A list whose selected entry is not what its field shows.
std::optional<std::string> auswahl(const char* liste, const std::string& eintrag, const std::string& getippt,
                                   const std::string& folge)
{
    const std::string vorne = std::string(liste) + ": ";
    if (eintrag.empty()) {
        const std::string eingegeben = getippt.empty() ? "keine gewählt" : "eingegeben " + Zitat(getippt)
                                                                                 + ", aber kein Eintrag gewählt";
        return vorne + eingegeben + ". " + folge;
    }
    if (getippt != eintrag)
        return vorne + "eingegeben " + Zitat(getippt) + ", gerechnet mit „" + Html(eintrag)
            + "“, dem gewählten Eintrag der Liste.";
    return std::nullopt;
}

// A load that no snow gives: negative, or no finite number.
std::optional<std::string> last(const Formeltext& f, const std::string& name, double wert)
{
    if (std::isnan(wert))
        return name + " ist keine Zahl („—“).";
    if (std::isinf(wert))
        return name + " = " + f.zahl(wert) + " ist keine endliche Zahl.";
    if (wert < 0)
        return name + " = " + f.last(wert) + " kN/m² ist negativ.";
    return std::nullopt;
}

} // namespace

Warnungen Warnen(const Berichtsinhalt& d)
{
    const Formeltext f(d.dezimaltrenner);
    Warnungen w;
    const auto dazu = [](std::vector<std::string>& liste, std::optional<std::string> text) {
        if (text)
            liste.push_back(std::move(*text));
    };

    dazu(w.lesung, auswahl("Lastzone", d.zone, d.zoneGetippt,
                           "Die Seehöhe wurde nicht gelesen; gerechnet ist mit s<sub>0</sub> = " + f.last(d.werte.s0)
                               + " kN/m² aus einer früheren Berechnung."));
    if (d.weg.zone)
        dazu(w.lesung, lesung(f, "Seehöhe", d.hoehe, d.weg.zone->h, " m", true));
    dazu(w.lesung, auswahl("Dachform", d.dach, d.dachGetippt,
                           "Die Dachneigung wurde nicht gelesen; die nominelle Schneelast stammt aus einer "
                           "früheren Berechnung."));
    if (d.weg.dach)
        dazu(w.lesung, lesung(f, "Dachneigung", d.neigung, d.weg.dach->alpha, "°", false));

    if (d.weg.zone) {
        const double h = d.weg.zone->h;
        if (h < 0)
            w.bereich.push_back("Seehöhe " + f.zahl(h) + " m: unter dem Meeresspiegel.");
        else if (h > hoechsteSeehoehe)
            w.bereich.push_back("Seehöhe " + f.zahl(h) + " m: höher als der höchste Punkt Österreichs ("
                                + f.zahl(hoechsteSeehoehe) + " m).");
    }
    if (d.weg.dach) {
        const double alpha = d.weg.dach->alpha;
        if (alpha < 0)
            w.bereich.push_back("Dachneigung " + f.zahl(alpha) + "°: unter 0°.");
        else if (alpha > 90)
            w.bereich.push_back("Dachneigung " + f.zahl(alpha) + "°: über 90°.");
    }
    dazu(w.bereich, last(f, "Die Schneeregellast s<sub>0</sub>", d.werte.s0));
    if (d.weg.dach) {
        dazu(w.bereich, last(f, "Die nominelle Schneelast s = µ<sub>1</sub> · s<sub>0</sub>", d.werte.s));
        if (d.weg.dach->mu2s0)
            dazu(w.bereich, last(f, "Die Last µ<sub>2</sub> · s<sub>0</sub>", *d.weg.dach->mu2s0));
    }
    return w;
}
