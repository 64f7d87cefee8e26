#include "Warnungen.h"

#include "Formeltext.h"
#include "Html.h"

#include <cmath>
#include <optional>

namespace {

// A typed text as the window's note quotes it, plain: „450 m“, cut short
// with "…"; control characters, which no label shows, as blanks.
std::string kurzzitat(std::string_view text)
{
    constexpr std::size_t hoechstens = 16;
    const std::string_view anfang = Anfang(text, hoechstens);
    std::string zitat;
    // Going byte by byte leaves UTF-8 intact, as all bytes of a longer character are 0x80 or
    // above.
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

// How a field's text was read, where that is not as it stands: the pass's
// reading of it, with the text quoted.
std::optional<Fehllesung> lesung(const Formeltext& f, const char* feld, std::string_view getippt, double gelesen,
                                 const Lesung& l, const char* einheit)
{
    // A plain number, as on almost every keystroke, makes no text at all.
    if (l.art == Lesart::wieGetippt)
        return std::nullopt;

    const std::string vorne = std::string(feld) + ": ";
    const std::string wert = f.zahl(gelesen) + einheit;
    const std::string gerechnet = "gerechnet mit " + wert;
    const std::string hinweis = kurzzitat(getippt) + " gelesen als " + wert;
    const std::string eingegeben = vorne + "eingegeben " + Zitat(getippt) + ", ";
    switch (l.art) {
    case Lesart::leer:
        return Fehllesung{vorne + "Feld leer, " + gerechnet + ".", "Feld leer, gelesen als " + wert};
    case Lesart::keineZahl:
        return Fehllesung{eingegeben + "keine Zahl; " + gerechnet + ".", hinweis};
    case Lesart::tausenderpunkte:
        // Under a window whose separator is the point, the number read looks
        // as typed: the word says that its point was read as the decimal
        // point, not as thousands'.
        return Fehllesung{eingegeben + gerechnet + ". Ist " + f.zahl(l.gemeint->wert) + einheit
                              + " gemeint, bitte ohne Punkt eingeben.",
                          hinweis + " (Dezimalpunkt)"};
    case Lesart::dezimalkomma:
        return Fehllesung{eingegeben + gerechnet + ". Ist " + f.zahl(l.gemeint->wert) + einheit + " gemeint, bitte „"
                              + l.gemeint->text
                              + "“ eingeben: Der Dezimaltrenner ist der Punkt, Tausender stehen ohne Trennzeichen.",
                          hinweis};
    case Lesart::folgt:
        return Fehllesung{eingegeben + gerechnet + ". Was der Zahl folgt, zählt nicht.", hinweis};
    case Lesart::jenseits:
        return Fehllesung{eingegeben + "eine Zahl jenseits dessen, was der Rechner darstellt; " + gerechnet + ".",
                          hinweis};
    case Lesart::unterlauf:
        return Fehllesung{eingegeben + "eine Zahl näher bei 0, als der Rechner sie darstellt; " + gerechnet + ".",
                          hinweis};
    case Lesart::wieGetippt:
        break;
    }
    return std::nullopt;
}

// A list whose selected entry is not what its field shows.
std::optional<Fehllesung> auswahl(const char* liste, const std::string& eintrag, const std::string& getippt,
                                  const Text& folge)
{
    const std::string vorne = std::string(liste) + ": ";
    if (eintrag.empty()) {
        const std::string eingegeben = getippt.empty() ? "keine gewählt"
                                                       : "eingegeben " + Zitat(getippt) + ", aber kein Eintrag gewählt";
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
    return d.weg.zone ? lesung(f, "Seehöhe", d.hoehe, d.weg.zone->h, d.weg.zone->lesung, " m") : std::nullopt;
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
    return d.weg.dach ? lesung(f, "Dachneigung", d.neigung, d.weg.dach->alpha, d.weg.dach->lesung, "°") : std::nullopt;
}

} // namespace

Lesehinweise Hinweisen(const Berichtsinhalt& d)
{
    const Formeltext f(d.dezimaltrenner);
    // An empty string stands for a field that was read as it stands.
    const auto kurz = [](const std::optional<Fehllesung>& l) { return l ? l->hinweis : std::string(); };
    // The order has to match the members of Lesehinweise: zone, height, roof type, pitch.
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
