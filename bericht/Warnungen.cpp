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

// A typed text as the window's note quotes it, plain: „450 m“, cut short
// with "…"; control characters, which no label shows, as blanks.
std::string kurzzitat(std::string_view text)
{
    constexpr std::size_t hoechstens = 16;
    const std::string_view anfang = Anfang(text, hoechstens);
    std::string zitat;
    for (const char c : anfang)
        zitat += static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? ' ' : c;
    return "„" + zitat + (anfang.size() == text.size() ? "“" : "…“");
}

// A field's text that was not read as it stands: the report's sentence, in
// and the window's short note.
struct Fehllesung {
    Text bericht;
    std::string hinweis;
};

// How a field's text was read, where that is not as it stands.
std::optional<Fehllesung> lesung(const Formeltext& f, const char* feld, std::string_view getippt, double gelesen,
                                 const char* einheit, bool tausender)
{
    // What was meant is only guessed for a text one takes in at a glance.
    constexpr std::size_t kurz = 40;
    const std::string_view text = ohneLeer(getippt);
    const Zahllesung z = Zahlwertlesung(getippt);
    const std::optional<std::string> gemeint =
        !text.empty() && text.size() <= kurz ? deutscheSchreibweise(text, tausender) : std::nullopt;
    const bool folgt = z.laenge > 0 && !ohneLeer(getippt.substr(z.laenge)).empty();
    // A plain number, as on almost every keystroke, makes no text at all.
    if (!text.empty() && z.laenge > 0 && !gemeint && !folgt && std::isfinite(gelesen)
        && !(gelesen == 0 && nichtNull(text)))
        return std::nullopt;

    const std::string vorne = std::string(feld) + ": ";
    const std::string wert = f.zahl(gelesen) + einheit;
    const std::string gerechnet = "gerechnet mit " + wert;
    if (text.empty())
        return Fehllesung{vorne + "Feld leer, " + gerechnet + ".", "Feld leer, gelesen als " + wert};
    const std::string hinweis = kurzzitat(getippt) + " gelesen als " + wert;
    const std::string eingegeben = vorne + "eingegeben " + Zitat(getippt) + ", ";
    if (z.laenge == 0)
        return Fehllesung{eingegeben + "keine Zahl; " + gerechnet + ".", hinweis};
    if (gemeint) {
        const std::string gemeinterWert = f.zahl(Zahlwert(*gemeint)) + einheit;
        if (gemeint->find('.') == std::string::npos)
            return Fehllesung{eingegeben + gerechnet + ". Ist " + gemeinterWert + " gemeint, bitte ohne Punkt eingeben.",
                              hinweis};
        return Fehllesung{eingegeben + gerechnet + ". Ist " + gemeinterWert + " gemeint, bitte „" + *gemeint
                              + "“ eingeben: Der Dezimaltrenner ist der Punkt, Tausender stehen ohne Trennzeichen.",
                          hinweis};
    }
    if (folgt)
        return Fehllesung{eingegeben + gerechnet + ". Was der Zahl folgt, zählt nicht.", hinweis};
    if (!std::isfinite(gelesen))
        return Fehllesung{eingegeben + "eine Zahl jenseits dessen, was der Rechner darstellt; " + gerechnet + ".",
                          hinweis};
    return Fehllesung{eingegeben + "eine Zahl näher bei 0, als der Rechner sie darstellt; " + gerechnet + ".",
                      hinweis};
}

// A list whose selected entry is not what its field shows.
std::optional<Fehllesung> auswahl(const char* liste, const std::string& eintrag, const std::string& getippt,
                                  const Text& folge)
{
    const std::string vorne = std::string(liste) + ": ";
    if (eintrag.empty()) {
        const std::string eingegeben = getippt.empty() ? "keine gewählt" : "eingegeben " + Zitat(getippt)
                                                                                 + ", aber kein Eintrag gewählt";
        return Fehllesung{vorne + eingegeben + ". " + folge,
                          (getippt.empty() ? std::string() : kurzzitat(getippt) + ": ") + "keine " + liste
                              + " gewählt"};
    }
    if (getippt != eintrag)
        return Fehllesung{vorne + "eingegeben " + Zitat(getippt) + ", gerechnet mit „" + eintrag
                              + "“, dem gewählten Eintrag der Liste.",
                          kurzzitat(getippt) + " gelesen als „" + eintrag + "“"};
    return std::nullopt;
}

// A load that no snow gives: negative, or no finite number.
std::optional<Text> last(const Formeltext& f, const Text& name, double wert)
{
    if (std::isnan(wert))
        return name + " ist keine Zahl („—“).";
    if (std::isinf(wert))
        return name + " = " + f.zahl(wert) + " ist keine endliche Zahl.";
    if (wert < 0)
        return name + " " + f.gleich(wert) + " kN/m² ist negativ.";
    return std::nullopt;
}

} // namespace

namespace {

std::optional<Fehllesung> zonenlesung(const Berichtsinhalt& d, const Formeltext& f)
{
    if (!d.zone.empty() && d.zone == d.zoneGetippt)
        return std::nullopt;
    return auswahl("Lastzone", d.zone, d.zoneGetippt,
                   "Die Seehöhe wurde nicht gelesen; gerechnet ist mit " + S0 + " " + f.gleich(d.werte.s0)
                       + " kN/m² aus einer früheren Berechnung.");
}

std::optional<Fehllesung> hoehenlesung(const Berichtsinhalt& d, const Formeltext& f)
{
    return d.weg.zone ? lesung(f, "Seehöhe", d.hoehe, d.weg.zone->h, " m", true) : std::nullopt;
}

std::optional<Fehllesung> dachlesung(const Berichtsinhalt& d)
{
    if (!d.dach.empty() && d.dach == d.dachGetippt)
        return std::nullopt;
    return auswahl("Dachform", d.dach, d.dachGetippt,
                   "Die Dachneigung wurde nicht gelesen; die nominelle Schneelast stammt aus einer früheren "
                   "Berechnung.");
}

std::optional<Fehllesung> neigungslesung(const Berichtsinhalt& d, const Formeltext& f)
{
    return d.weg.dach ? lesung(f, "Dachneigung", d.neigung, d.weg.dach->alpha, "°", false) : std::nullopt;
}

} // namespace

Lesehinweise Hinweisen(const Berichtsinhalt& d)
{
    const Formeltext f(d.dezimaltrenner);
    const auto kurz = [](const std::optional<Fehllesung>& l) { return l ? l->hinweis : std::string(); };
    return {kurz(zonenlesung(d, f)), kurz(hoehenlesung(d, f)), kurz(dachlesung(d)), kurz(neigungslesung(d, f))};
}

Warnungen Warnen(const Berichtsinhalt& d)
{
    const Formeltext f(berichtstrenner);
    Warnungen w;
    const auto dazu = [](std::vector<Text>& liste, std::optional<Text> text) {
        if (text)
            liste.push_back(std::move(*text));
    };
    const std::optional<Fehllesung> hoehe = hoehenlesung(d, f);
    const std::optional<Fehllesung> neigung = neigungslesung(d, f);
    for (const std::optional<Fehllesung>& l : {zonenlesung(d, f), hoehe, dachlesung(d), neigung})
        if (l)
            w.lesung.push_back(l->bericht);
    w.feldgelesen = hoehe || neigung;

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
    dazu(w.bereich, last(f, "Die Schneeregellast " + S0, d.werte.s0));
    if (d.weg.dach) {
        dazu(w.bereich, last(f, "Die nominelle Schneelast s = " + MU1 + " · " + S0, d.werte.s));
        if (d.weg.dach->mu2s0)
            dazu(w.bereich, last(f, "Die Last " + MU2 + " · " + S0, *d.weg.dach->mu2s0));
    }
    return w;
}
