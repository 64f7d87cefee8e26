#include "Berichtsdokument.h"

#include "Formbeiwerttafel.h"
#include "Formeltext.h"
#include "Html.h"
#include "Rechenkette.h"
#include "Tafeltexte.h"
#include "Warnungen.h"
#include "Zahltext.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// The blocks of the body as they are built, section by section.
class Koerper {
public:
    std::vector<Block> bloecke;

    void ueberschrift(std::string text) { dazu(Ueberschrift{std::move(text)}); }
    void absatz(Text text) { dazu(Absatz{Absatz::Art::text, std::move(text)}); }
    void formel(Text text) { dazu(Absatz{Absatz::Art::formel, std::move(text)}); }
    void dazu(Blockinhalt inhalt) { bloecke.push_back({std::move(inhalt), gruppe_}); }

    // What a page break must not part: the coefficients, the products, the
    // load cases with their sketches.
    void zusammen() { gruppe_ = gruppen_++; }
    void einzeln() { gruppe_ = -1; }

private:
    int gruppe_ = -1;
    int gruppen_ = 0;
};

// The roof type as a sentence names one roof, not the list's plural.
std::string einzahl(Dachform dach)
{
    switch (dach) {
    case Dachform::Pultdach:
        return "Pultdach";
    case Dachform::Satteldach:
        return "Satteldach";
    case Dachform::Kehldach:
        return "Kehldach";
    case Dachform::Sheddach:
        break;
    }
    return "Sheddach";
}

std::string zonenname(Lastzone zone)
{
    switch (zone) {
    case Lastzone::A:
        return "A";
    case Lastzone::B:
        return "B";
    case Lastzone::C:
        return "C";
    case Lastzone::CStern:
        return "C*";
    case Lastzone::D:
        break;
    }
    return "D";
}

// "≈ 1,6769 ≈ 1,68 kN/m²": the value carried on, after "=" where the printed
// operands give it exactly and "≈" where it rounds them, and where the
// window's two decimals round it, those.
Text ergibt(const Formeltext& f, const Gedruckt& getragen, double wert, bool fett)
{
    const std::string last = f.last(wert);
    const Text ende = fett ? Fett(last + KN) : Text(last + KN);
    const std::string zeichen = getragen.genau ? "= " : "≈ ";
    if (getragen.text == last || !std::isfinite(wert))
        return zeichen + ende;
    return zeichen + getragen.text + " ≈ " + ende;
}

// a + b · h + c · h², with the signs of the coefficients as operators.
std::string parabel(const Formeltext& f, const Zonenbeiwerte& b, double h)
{
    const std::string km = Formeltext::faktor(f.zahl(h, -3));
    const auto glied = [&f](double beiwert, int zehnerpotenz) {
        const std::string zahl = f.zahl(std::fabs(beiwert), zehnerpotenz);
        return (beiwert < 0 ? " − " : " + ") + zahl;
    };
    return f.zahl(b.a0) + glied(b.a1, 3) + " · " + km + glied(b.a2, 6) + " · " + km + "²";
}

// The altitude above 700 m where zone C*'s raised value reaches the fixed
// one again: 1.2 · s0,C(h) = 3.8, on the rising side of zone C's parabola.
double cSternWiederFest(const Zonenbeiwerte& c)
{
    const double a = c.a2;
    const double b = c.a1;
    const double k = c.a0 - cSternFest / cSternFaktor;
    return (-b + std::sqrt(b * b - 4 * a * k)) / (2 * a);
}

Text beiwerteDerZone(const Formeltext& f, const Zonenbeiwerte& b, double h)
{
    return "a" + Tief("0") + " = " + f.zahl(b.a0) + KN + "; a" + Tief("1") + " = " + f.zahl(b.a1, 3) + KN + " je km; a"
        + Tief("2") + " = " + f.zahl(b.a2, 6) + KN + " je km²; h = " + f.zahl(h, -3) + " km";
}

Text parabelformel(const Text& name)
{
    return name + " = a" + Tief("0") + " + a" + Tief("1") + " · h + a" + Tief("2") + " · h²";
}

// The ground snow load, step by step, down to the value the products below
// carry.
void schneeregellast(Koerper& b, const Berichtsinhalt& d, const Formeltext& f, const Rechenkette& k)
{
    const Gedruckt& s0 = k.s0;
    if (!d.weg.zone) {
        b.absatz("Keine Lastzone gewählt: Die Seehöhe wurde nicht gelesen, und das Fenster zeigt weiter die "
                 "Schneeregellast der letzten Berechnung mit einer Lastzone, "
                 + S0 + " " + ergibt(f, s0, d.werte.s0, false) + ".");
        return;
    }
    const Zonenschritt& z = *d.weg.zone;
    const Zonenrechnung& r = z.rechnung;
    const std::string zone = zonenname(z.zone);
    if (!r.cStern) {
        b.absatz("Lastzone " + zone + ", mit der Seehöhe h in km:");
        b.formel(parabelformel(S0));
        b.formel(beiwerteDerZone(f, r.beiwerte, z.h));
        b.formel(S0 + " = " + parabel(f, r.beiwerte, z.h) + " " + ergibt(f, s0, r.s0, true));
        return;
    }

    b.absatz("Lastzone C*: bis " + f.zahl(cSternGrenze) + " m fest " + f.last(cSternFest) + KN + ", darüber das "
             + f.zahl(cSternFaktor) + "-Fache der Lastzone C.");
    if (*r.cStern == CSternRegel::fest) {
        b.formel("h = " + f.zahl(z.h) + " m ≤ " + f.zahl(cSternGrenze) + " m: " + S0 + " = " + Fett(f.last(r.s0) + KN));
        return;
    }
    const Gedruckt& s0C = *k.s0C;
    b.absatz("h = " + f.zahl(z.h) + " m > " + f.zahl(cSternGrenze) + " m: " + S0 + " = " + f.zahl(cSternFaktor) + " · "
             + S0C + ", mit " + S0C + " aus der Formel der Lastzone C, h in km:");
    b.formel(parabelformel(S0C));
    b.formel(beiwerteDerZone(f, r.beiwerte, z.h));
    b.formel(S0C + " = " + parabel(f, r.beiwerte, z.h) + (s0C.genau ? " = " : " ≈ ") + s0C.text + KN);
    b.formel(S0 + " = " + f.zahl(cSternFaktor) + " · " + s0C.text + " " + ergibt(f, s0, r.s0, true));
    // Which of the two values a roof just above 700 m takes, the standard
    // does not say; the sheet names both and leaves it to the engineer.
    const double wieder = cSternWiederFest(r.beiwerte);
    if (z.h < wieder) {
        // The computed value as the chain carries it, or with as many more
        // places as show it below the fixed one: 3,79998, where the chain
        // carries 3,8000 and two places give 3,80.
        Gedruckt unter = s0;
        for (int stellen = 5; unter.wert >= cSternFest && stellen <= 15; ++stellen)
            unter = f.gerundet(r.s0, stellen);
        b.absatz("Die Norm setzt die beiden Regeln ohne Übergang aneinander: Zwischen " + f.zahl(cSternGrenze)
                 + " m und etwa " + f.gerundet(wieder, 2).text + " m liegt der berechnete Wert unter den "
                 + f.last(cSternFest) + KN + " von " + f.zahl(cSternGrenze) + " m. Ob " + S0
                 + (unter.genau ? " = " : " ≈ ") + unter.text + KN + " oder " + f.last(cSternFest) + KN
                 + " angesetzt wird, entscheidet der Tragwerksplaner; die Zeilen unten rechnen mit dem "
                   "berechneten Wert.");
    }
}

// "µ1 = (60 − α) / 30 = (60 − 45) / 30 = 0,5": the table's formula, the
// pitch put in, the coefficient.
Text beiwertzeile(const Formeltext& f, const Text& name, Beiwertformel formel, double alpha, const Gedruckt& mu)
{
    const std::string_view rechnung = Formel(formel).rechnung;
    if (rechnung.empty())
        return name + " = " + mu.text;
    // α after an operator in brackets where negative, after "(" as it is.
    const std::string a = f.zahl(alpha);
    const std::string alphaZeichen = "α";
    std::string eingesetzt(rechnung);
    for (std::size_t i = eingesetzt.find(alphaZeichen); i != std::string::npos; i = eingesetzt.find(alphaZeichen, i)) {
        const std::string zahl = i > 0 && eingesetzt[i - 1] == '(' ? a : Formeltext::faktor(a);
        eingesetzt.replace(i, alphaZeichen.size(), zahl);
        i += zahl.size();
    }
    return name + " = " + std::string(rechnung) + " = " + eingesetzt + (mu.genau ? " = " : " ≈ ") + mu.text;
}

void formbeiwerte(Koerper& b, const Berichtsinhalt& d, const Formeltext& f, const Rechenkette& k)
{
    if (!d.weg.dach) {
        b.absatz("Keine Dachform gewählt: Die Dachneigung wurde nicht gelesen, und die Zeile der nominellen "
                 "Schneelast stammt aus der letzten Berechnung mit einer Dachform.");
        return;
    }
    const Dachschritt& s = *d.weg.dach;
    std::string band = einzahl(s.dach) + " mit α = " + f.zahl(s.alpha) + "°: Bereich "
        + std::string(Band(s.weg.bereich).bedingung);
    if (const std::optional<Fussnotenwert>& fussnote = Tafelzelle(s.dach, s.weg.bereich).mu2fussnote) {
        const std::string grenze = f.zahl(fussnote->bis) + "°";
        band += s.weg.mu2 == fussnote->mu2
            ? ", dazu α ≤ " + grenze + " (Fußnote " + std::to_string(fussnote->fussnote) + " der Tafel)"
            : ", dazu α > " + grenze;
    }
    b.absatz(band + ", nach der Tafel der Formbeiwerte (Abschnitt 7.4.2).");
    b.formel(beiwertzeile(f, MU1, s.weg.mu1, s.alpha, *k.mu1));
    if (s.weg.mu2)
        b.formel(beiwertzeile(f, MU2, *s.weg.mu2, s.alpha, *k.mu2));
}

// What the table of shape coefficients says of the roof type beyond its
// load pattern, which the numbered load cases below draw.
void tafelhinweise(Koerper& b, const Berichtsinhalt& d, const Formeltext& f)
{
    if (!d.weg.dach)
        return;
    const Dachschritt& s = *d.weg.dach;
    const Tafelspalte& spalte = Spalte(s.dach);
    // Only a Pultdach is computed as the flat roof it is up to 5°; the
    // other types keep their own load cases there, as the window computes
    // them.
    if (spalte.flachBis && s.alpha >= 0 && s.alpha <= *spalte.flachBis)
        b.absatz("Bis α = " + f.zahl(*spalte.flachBis)
                 + "° gilt das Dach als Flachdach; die Tafel führt Flachdächer mit den Pultdächern: " + MU1
                 + " gleichmäßig über die ganze Dachfläche.");
    // Where the table has a second value for µ2 in the case's band, the
    // note names those of every band.
    if (!Tafelzelle(s.dach, s.weg.bereich).mu2oder.empty()) {
        Text werte;
        for (const Neigungsband& band : neigungsbaender) {
            const Tafelfeld& feld = Tafelzelle(s.dach, band.name);
            if (feld.mu2 && !feld.mu2oder.empty())
                werte += (werte.empty() ? "" : ", ") + std::string(band.zwischen) + " "
                    + TafelText(Formel(*feld.mu2).tafel) + " oder " + TafelText(feld.mu2oder);
        }
        b.absatz("Für " + MU2 + " nennt die Tafel zwei Werte: " + werte + "; gerechnet ist mit dem ersten.");
    }
    if (spalte.fussnote)
        b.absatz("Fußnote " + std::to_string(spalte.fussnote->nummer)
                 + " der Tafel: Haben die beiden Dachseiten verschiedene Neigungen, wird jede Seite als Hälfte "
                   "des entsprechenden symmetrischen Satteldachs behandelt; maßgebend ist der ungünstigste "
                   "Lastfall.");
    if (!spalte.neigung.empty())
        b.absatz("Haben die beiden Dachseiten die Neigungen α" + Tief("1") + " und α" + Tief("2") + ", gilt "
                 + TafelText(spalte.neigung) + ".");
}

// s = µ · s0 from the printed factors, the window's two decimals at the end.
Text produkt(const Formeltext& f, const Text& links, const Gedruckt& mu, const Gedruckt& s0, const Gedruckt& getragen,
             double wert)
{
    return links + " = " + mu.text + " · " + s0.text + " " + ergibt(f, getragen, wert, true);
}

void nominelleSchneelast(Koerper& b, const Berichtsinhalt& d, const Formeltext& f, const Rechenkette& k)
{
    if (!d.weg.dach) {
        b.absatz("Nicht neu berechnet, da keine Dachform gewählt ist; das Ergebnis unten zeigt die Zeile, die "
                 "im Fenster stehen geblieben ist.");
        return;
    }
    b.formel(produkt(f, "s = " + MU1 + " · " + S0, *k.mu1, k.s0, *k.s, d.werte.s));
    if (k.mu2s0)
        b.formel(produkt(f, "bzw. " + MU2 + " · " + S0, *k.mu2, k.s0, *k.mu2s0, *d.weg.dach->mu2s0));
}

const Text MU1S0 = MU1 + " · " + S0;
const Text MU2S0 = MU2 + " · " + S0;

// The load cases of the pass's roof type with their loads; none where the
// pass had no roof type or a load is no finite number.
std::vector<Lastfall> lastfaelle(const Berichtsinhalt& d, const Rechenkette& k)
{
    if (!d.weg.dach)
        return {};
    const Dachschritt& dach = *d.weg.dach;
    const double a = d.werte.s;
    const double b = dach.mu2s0.value_or(0);
    if (!std::isfinite(a) || !std::isfinite(b))
        return {};
    const Formeltext f(berichtstrenner);
    // The loads as the chain above gives them: "= 3,80 kN/m²" where it
    // gives the two places exactly, else "≈ 1,68 kN/m²". Where both round to
    // the same two places but differ, as the chain carries them, "≈ 1,6769"
    // and "≈ 1,6786": the words say which way the load goes, and the numbers
    // must show it.
    const bool genauer = a != b && f.last(a) == f.last(b);
    const auto wert = [&](const std::optional<Gedruckt>& kette, double last) {
        if (!kette)
            return f.gleich(last) + KN;
        if (genauer)
            return (kette->genau ? "= " : "≈ ") + kette->text + KN;
        return (kette->genau && kette->text == f.last(last) ? "= " : "≈ ") + f.last(last) + KN;
    };
    const std::string wa = wert(k.s, a);
    const std::string wb = wert(k.mu2s0, b);
    // The labels over the sketch: "µ1 · s0 = 1,23 kN/m²".
    const Text mu1 = MU1S0 + " " + wa;
    const Text mu2 = MU2S0 + " " + wb;
    // Where the load changes along a slope, the words say which way: from
    // the first load to the second.
    const auto verlauf = [](double von, double bis) {
        return von < bis ? std::string(" linear ansteigend auf ") : std::string(" linear abfallend auf ");
    };
    switch (dach.dach) {
    case Dachform::Pultdach:
        return {{1, "Lastfall 1: " + mu1 + " gleichmäßig über die ganze Dachfläche.", {{a, a}}, {{0.5, mu1}}}};
    case Dachform::Satteldach:
        return {{1, "Lastfall 1: " + mu1 + " auf beiden Dachhälften.", {{a, a}, {a, a}}, {{0.25, mu1}, {0.75, mu1}}},
                {2,
                 "Lastfall 2: " + mu1 + " auf der einen, " + mu2 + " auf der anderen Dachhälfte (und umgekehrt).",
                 {{a, a}, {b, b}},
                 {{0.25, mu1}, {0.75, mu2}}}};
    case Dachform::Kehldach:
        if (a == b)
            return {{1,
                     "Lastfall 1: " + MU1S0 + " = " + MU2S0 + " " + wa
                         + " gleichmäßig über beide Dachseiten, von der Traufe bis in die Kehle.",
                     {{a, b}, {b, a}},
                     {{0, mu1}, {0.5, mu2}, {1, mu1}}}};
        return {{1,
                 "Lastfall 1: von " + mu1 + " an der Traufe" + verlauf(a, b) + mu2 + " in der Kehle.",
                 {{a, b}, {b, a}},
                 {{0, mu1}, {0.5, mu2}, {1, mu1}}}};
    case Dachform::Sheddach:
        break;
    }
    if (a == b)
        return {{1,
                 "Lastfall 1: " + MU1S0 + " = " + MU2S0 + " " + wa
                     + " gleichmäßig über jedes Shed, vom Fuß der Dachfläche bis zum First.",
                 {{b, a}, {b, a}, {b, a}},
                 {{0, mu2}, {1, mu1}}}};
    return {{1,
             "Lastfall 1: in jedem Shed von " + mu2 + " am Fuß der Dachfläche" + verlauf(b, a) + mu1 + " am First.",
             {{b, a}, {b, a}, {b, a}},
             {{0, mu2}, {1, mu1}}}};
}

double groessteLast(const std::vector<Lastfall>& faelle)
{
    double groesste = -1;
    for (const Lastfall& l : faelle)
        for (const Lastfall::Teil& t : l.teile)
            groesste = std::max({groesste, t.links, t.rechts});
    return groesste;
}

// The load cases with their loads and sketches, and the largest load on the
// roof; which case governs a member is left to the engineer.
void lastfallteil(Koerper& b, const Berichtsinhalt& d, const Formeltext& f, const Rechenkette& k)
{
    const std::vector<Lastfall> faelle = lastfaelle(d, k);
    if (faelle.empty())
        return;
    b.ueberschrift("Lastfälle");
    for (const Lastfall& l : faelle)
        b.absatz(l.satz);
    const double groesste = groessteLast(faelle);
    Skizzen skizzen;
    for (const Lastfall& l : faelle)
        skizzen.skizzen.push_back({l, d.weg.dach->dach, d.weg.dach->alpha});
    b.dazu(std::move(skizzen));
    std::vector<int> mit;
    for (const Lastfall& l : faelle)
        for (const Lastfall::Teil& t : l.teile)
            if ((t.links == groesste || t.rechts == groesste) && (mit.empty() || mit.back() != l.nummer))
                mit.push_back(l.nummer);
    std::string welche = mit.size() == 1 ? "in Lastfall " + std::to_string(mit.front()) : "in den Lastfällen ";
    for (std::size_t i = 0; mit.size() > 1 && i < mit.size(); ++i)
        welche += (i == 0 ? "" : i + 1 == mit.size() ? " und " : ", ") + std::to_string(mit[i]);
    b.absatz("Größte Last auf dem Dach: " + Fett(f.last(groesste) + KN) + ", " + welche
             + ". Welcher Lastfall für ein Bauteil maßgebend ist, entscheidet der Tragwerksplaner.");
}

// A result line as the window shows it, blanks and all, with the report's
// decimal comma and true minus signs: the window's separator counts only
// between digits, as "bzw." has a point of its own.
std::string berichtszeile(const std::string& zeile, const std::string& trenner)
{
    const auto ziffer = [](char c) { return c >= '0' && c <= '9'; };
    std::string text;
    for (std::size_t i = 0; i < zeile.size(); ++i) {
        if (!trenner.empty() && zeile.compare(i, trenner.size(), trenner) == 0 && i > 0 && ziffer(zeile[i - 1])
            && i + trenner.size() < zeile.size() && ziffer(zeile[i + trenner.size()])) {
            text += berichtstrenner;
            i += trenner.size() - 1;
        } else {
            text += zeile[i];
        }
    }
    return Minuszeichen(text);
}

bool unendlich(const Berichtsinhalt& d)
{
    const std::string zeilen = d.zeile4 + d.zeile5;
    return zeilen.find("∞") != std::string::npos || zeilen.find("—") != std::string::npos;
}

void ergebnis(Koerper& b, const Berichtsinhalt& d)
{
    b.dazu(Absatz{Absatz::Art::zeilen,
                  Fett(berichtszeile(d.zeile4, d.dezimaltrenner)) + Text::umbruch()
                      + Fett(berichtszeile(d.zeile5, d.dezimaltrenner))});
    if (!d.weg.dach)
        b.absatz("Die zweite Zeile stammt aus einer früheren Berechnung: Ohne gewählte Dachform bleibt sie im "
                 "Fenster stehen.");
    if (unendlich(d))
        b.absatz("„∞“ steht für einen Wert jenseits des Zahlenbereichs des Rechners (etwa das Quadrat einer "
                 "Seehöhe über 1,34 · 10"
                 + Hoch("154")
                 + " m), „—“ für einen Wert, der keine Zahl ist (etwa ∞ − ∞ "
                   "oder 0 · ∞).");
}

std::string eingelesen(const Formeltext& f, const std::string& getippt, double gelesen, const std::string& einheit)
{
    const std::string wert = f.zahl(gelesen) + einheit;
    if (getippt.empty())
        return wert + " (Feld leer)";
    if (getippt == Zahltext(gelesen, "."))
        return wert;
    return wert + " (eingegeben " + Zitat(getippt) + ")";
}

std::string ungelesen(const std::string& getippt, const std::string& grund)
{
    return "nicht gelesen, " + grund + " (eingegeben " + (getippt.empty() ? std::string("nichts") : Zitat(getippt))
        + ")";
}

void eingaben(Koerper& b, const Berichtsinhalt& d, const Formeltext& f, const Warnungen& w)
{
    Tabelle t{{0.30, 0}, {}};
    const auto zeile = [&t](std::string name, std::string wert) { t.zeilen.push_back({name, wert}); };
    zeile("Lastzone", d.weg.zone ? zonenname(d.weg.zone->zone) : std::string("keine gewählt"));
    zeile("Seehöhe h",
          d.weg.zone ? eingelesen(f, d.hoehe, d.weg.zone->h, " m")
                     : ungelesen(d.hoehe, "da keine Lastzone gewählt ist"));
    zeile("Dachform", d.weg.dach ? einzahl(d.weg.dach->dach) : std::string("keine gewählt"));
    zeile("Dachneigung α",
          d.weg.dach ? eingelesen(f, d.neigung, d.weg.dach->alpha, "°")
                     : ungelesen(d.neigung, "da keine Dachform gewählt ist"));
    b.dazu(std::move(t));
    // The fields' reading rule explains a misread field; under plain
    // numbers it would only be noise.
    if (w.feldgelesen)
        b.absatz(Klein("Die Felder lesen die Zahl am Anfang ihres Textes, mit dem Punkt als Dezimaltrenner und "
                       "ohne Tausendertrennung; was folgt, zählt nicht."));
}

void warnkasten(Koerper& b, const Warnungen& w)
{
    if (w.leer())
        return;
    Kasten k{"Achtung", {}};
    if (!w.lesung.empty())
        k.listen.push_back({w.lesung.size() == 1 ? "Eine Eingabe wurde nicht so gelesen, wie sie dasteht:"
                                                 : "Eingaben wurden nicht so gelesen, wie sie dastehen:",
                            w.lesung,
                            {}});
    if (!w.bereich.empty())
        k.listen.push_back({"Werte, die kein wirkliches Dach in Österreich hat:", w.bereich,
                            "Mit solchen Werten beschreibt das Ergebnis kein wirkliches Dach."});
    b.dazu(std::move(k));
}

void grundlagen(Koerper& b)
{
    b.absatz(Klein("ÖNORM B 4013, Belastungsannahmen im Bauwesen – Schnee- und Eislasten, Ausgabe 1983: "
                   "Schneeregellast der Lastzonen, Formbeiwerte nach Abschnitt 7.4.2 (Einfluß der Dachform auf die "
                   "Schneelast). Die Norm wurde Ende 2005 zurückgezogen; an ihre Stelle traten die ÖNORM EN "
                   + Ungetrennt("1991-1-3") + " mit der ÖNORM B " + Ungetrennt("1991-1-3")
                   + ". Diese Berechnung dient zum Nachprüfen von Tragwerken, die nach der ÖNORM B 4013 bemessen "
                     "wurden. Nicht erfasst sind Schneeanhäufungen an Höhensprüngen und vor Brüstungen oder "
                     "Aufbauten, der Schneeüberhang an der Traufe, Lasten auf Schneefänge und Eislasten."));
}

// The Bemerkung: the one field of several lines.
constexpr const Titelfeld& bemerkungsfeld = Feld("Bemerkung");
static_assert(bemerkungsfeld.zeilen > 1);

void bemerkung(Koerper& b, const Titelblatt& t)
{
    const Text text = Bemerkungstext(t);
    if (text.empty())
        return;
    b.ueberschrift(bemerkungsfeld.name);
    b.absatz(text);
}

// A sheet that describes no real roof is not to be signed. Inputs that were
// only read otherwise than typed still give a real roof, and are signed.
bool unterschreibbar(const Berichtsinhalt& d, const Warnungen& w)
{
    return w.bereich.empty() && !unendlich(d);
}

// In place of the two signature fields on a sheet not to be signed, one
// sentence that says so and why.
void unterschriften(Koerper& b, const Berichtsinhalt& d, const Warnungen& w)
{
    if (!unterschreibbar(d, w)) {
        b.dazu(Sperrvermerk{"Dieses Blatt ist weder zu prüfen noch zu unterschreiben.",
                            !w.bereich.empty()
                                ? "Es rechnet mit Werten, die kein wirkliches Dach in Österreich hat (siehe „Achtung“)."
                                : "Ein Ergebnis ist keine endliche Zahl („∞“ oder „—“)."});
        return;
    }
    b.dazu(Unterschriften{{"Aufgestellt", "Geprüft"}, {"Ort, Datum:", "Unterschrift:"}});
}

// The case in a few words, for the title block: "Lastzone B, 450 m;
// Satteldach, 30°".
std::string kurzfall(const Berichtsinhalt& d)
{
    const Formeltext f(berichtstrenner);
    std::vector<std::string> kurz;
    if (d.weg.zone)
        kurz.push_back("Lastzone " + zonenname(d.weg.zone->zone) + ", " + f.zahl(d.weg.zone->h) + " m");
    if (d.weg.dach)
        kurz.push_back(einzahl(d.weg.dach->dach) + ", " + f.zahl(d.weg.dach->alpha) + "°");
    std::string fall;
    for (const std::string& teil : kurz)
        fall += (fall.empty() ? "" : "; ") + teil;
    return fall;
}

std::string zweistellig(int n)
{
    char text[16];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

// The case the report is of: zone, altitude, roof type, pitch, as far as the
// pass had them; a missing zone is named by the given text, or left out
// where that is empty, and so is the roof type, which the caller names.
std::vector<std::string> fall(const Berichtsinhalt& d, const std::string& ohneZone, const std::string& dach)
{
    std::vector<std::string> teile;
    if (!d.zone.empty() || !ohneZone.empty())
        teile.push_back(d.zone.empty() ? ohneZone : d.zone);
    if (d.weg.zone)
        teile.push_back(Zahltext(d.weg.zone->h, berichtstrenner) + " m");
    if (!dach.empty())
        teile.push_back(dach);
    if (d.weg.dach)
        teile.push_back(Zahltext(d.weg.dach->alpha, berichtstrenner) + "°");
    return teile;
}

std::string verbunden(const std::vector<std::string>& teile, const std::string& zwischen)
{
    std::string text;
    for (const std::string& teil : teile)
        text += (text.empty() ? "" : zwischen) + teil;
    return text;
}

} // namespace

Dokument Berichtsdokument(const Berichtsinhalt& d)
{
    const Formeltext f(berichtstrenner);
    const Rechenkette k = Kette(d);
    const Warnungen w = Warnen(d);
    Koerper b;
    warnkasten(b, w);
    b.ueberschrift("Grundlagen");
    grundlagen(b);
    b.ueberschrift("Eingaben");
    eingaben(b, d, f, w);
    b.ueberschrift("Schneeregellast");
    schneeregellast(b, d, f, k);
    // The table's notes stay with the coefficients they qualify.
    b.ueberschrift("Formbeiwerte");
    b.zusammen();
    formbeiwerte(b, d, f, k);
    tafelhinweise(b, d, f);
    b.einzeln();
    b.ueberschrift("Nominelle Schneelast");
    b.zusammen();
    nominelleSchneelast(b, d, f, k);
    b.einzeln();
    b.zusammen();
    lastfallteil(b, d, f, k);
    b.einzeln();
    b.ueberschrift("Ergebnis");
    ergebnis(b, d);
    bemerkung(b, d.titel);
    b.ueberschrift("Unterschriften");
    unterschriften(b, d, w);
    return {Berichtstitel(d),
            "Schneelast nach ÖNORM B 4013",
            Titelzeilen(d.titel, Titelangaben(d.zeitpunkt, d.programm, kurzfall(d)), false),
            d.titel[Feld("Projekt")],
            d.titel[Feld("Bauteil")],
            Berichtsdatum(d.zeitpunkt),
            std::move(b.bloecke),
            d.adresse};
}

Kennwerte Berichtskennwerte(const Berichtsinhalt& d)
{
    const Formeltext f(berichtstrenner);
    const Rechenkette k = Kette(d);
    const Warnungen w = Warnen(d);
    Kennwerte werte;
    if (d.weg.zone) {
        werte.lastzone = zonenname(d.weg.zone->zone);
        werte.hoehe = f.zahl(d.weg.zone->h);
    }
    // The ground snow load as its section prints it, with a zone or kept
    // from the last pass that had one.
    werte.s0 = f.last(d.werte.s0);
    if (d.weg.dach) {
        const Dachschritt& dach = *d.weg.dach;
        werte.dachform = einzahl(dach.dach);
        werte.neigung = f.zahl(dach.alpha);
        werte.mu1s0 = f.last(d.werte.s);
        if (k.mu2s0)
            werte.mu2s0 = f.last(*dach.mu2s0);
    }
    if (const std::vector<Lastfall> faelle = lastfaelle(d, k); !faelle.empty())
        werte.groessteLast = f.last(groessteLast(faelle));
    werte.achtung = !w.leer();
    werte.unterschreibbar = unterschreibbar(d, w);
    return werte;
}

std::vector<Titelangabe> Titelangaben(const Zeitpunkt& zeitpunkt, const std::string& programm, const std::string& fall)
{
    return {{"Datum", Berichtsdatum(zeitpunkt)},
            {"Norm", "ÖNORM B 4013, Ausgabe 1983"},
            {"Programm", programm},
            {"Fall", fall}};
}

std::vector<Titelzeile> Titelzeilen(const Titelblatt& titel, const std::vector<Titelangabe>& rechts, bool nurProjekt)
{
    std::vector<Titelzeile> zeilen;
    for (const Titelfeld& feld : Titelfelder) {
        if (feld.zeilen != 1 || (!feld.auchLeer && titel[feld].empty()) || (nurProjekt && feld.jePosition))
            continue;
        Titelzeile z{feld.name, Abgekuerzt(titel[feld], feld.zeichen), std::nullopt};
        if (zeilen.size() < rechts.size())
            z.angabe = rechts[zeilen.size()];
        zeilen.push_back(std::move(z));
    }
    return zeilen;
}

Text Bemerkungstext(const Titelblatt& t)
{
    const std::vector<std::string> zeilen = Bemerkungszeilen(t[bemerkungsfeld]);
    Text text;
    for (std::size_t i = 0; i < zeilen.size() && i < bemerkungsfeld.zeilen; ++i)
        text += (i ? Text::umbruch() : Text()) + Abgekuerzt(zeilen[i], bemerkungsfeld.zeichen);
    if (zeilen.size() > bemerkungsfeld.zeilen)
        text += Text::umbruch() + "…";
    return text;
}

std::string Berichtsdatum(const Zeitpunkt& z)
{
    return zweistellig(z.tag) + "." + zweistellig(z.monat) + "." + std::to_string(z.jahr) + " " + zweistellig(z.stunde)
        + ":" + zweistellig(z.minute);
}

std::string Berichtstitel(const Berichtsinhalt& d)
{
    // The roof type as the sheet names it, one roof.
    const std::string dach = d.weg.dach ? einzahl(d.weg.dach->dach) : "ohne Dachform";
    return "Schneelast nach ÖNORM B 4013 – " + verbunden(fall(d, "ohne Lastzone", dach), ", ");
}

std::string Berichtsdateiname(const Berichtsinhalt& d)
{
    // Two positions of the same case are two files: the Bauteil / Position
    // goes first, as the project's name does in its report's name, so that
    // a folder lists a building's sheets by their positions. Blanks around
    // it, which no one sees in the field, make none in the name; it is cut
    // where the project's name is.
    const std::string zeile = Einzeilig(d.titel[Feld("Bauteil")]);
    std::string_view bauteil = zeile;
    bauteil.remove_prefix(std::min(bauteil.find_first_not_of(' '), bauteil.size()));
    bauteil.remove_suffix(bauteil.size() - (bauteil.find_last_not_of(' ') + 1));
    bauteil = Anfang(bauteil, 80);
    const std::string fallteile = verbunden(fall(d, {}, d.dach), " ");
    // Appended piece by piece: MinGW's GCC 12 at -O3 sees an overlap in
    // " " + std::string&& that is none (-Wrestrict).
    std::string name = "Schneelast";
    if (!bauteil.empty()) {
        name += ' ';
        name += bauteil;
        if (!fallteile.empty())
            name += " –";
    }
    if (!fallteile.empty()) {
        name += ' ';
        name += fallteile;
    }
    return Dateiname(name) + ".pdf";
}

std::string Dateiname(std::string_view text)
{
    std::string name;
    for (const char c : text) {
        // What no file system takes in a name becomes a dash; the star of C*
        // a word.
        if (c == '*')
            name += "-Stern";
        else if (static_cast<unsigned char>(c) < 0x20
                 || std::string_view("\\/:?\"<>|").find(c) != std::string_view::npos)
            name += '-';
        else
            name += c;
    }
    return name;
}
