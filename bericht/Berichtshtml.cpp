#include "Berichtshtml.h"

#include "Formeltext.h"
#include "Html.h"
#include "Lastskizze.h"
#include "Rechenkette.h"
#include "Schriftzeichen.h"
#include "Tafeltexte.h"
#include "Titelfelder.h"
#include "Warnungen.h"
#include "Zahltext.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

std::string absatz(const std::string& inhalt)
{
    return "<p>" + inhalt + "</p>\n";
}

// An equation stays on one line: its blanks do not break.
std::string formel(std::string inhalt)
{
    for (std::size_t i = inhalt.find(' '); i != std::string::npos; i = inhalt.find(' ', i))
        inhalt.replace(i, 1, "\u00A0");
    return "<p>" + inhalt + "</p>\n";
}

std::string ueberschrift(const std::string& text)
{
    return "<h2>" + text + "</h2>\n";
}

// What a page break must not part: the coefficients, the products, the
// load cases with their sketches.
std::string zusammen(const std::string& inhalt)
{
    return inhalt.empty() ? inhalt : "<div class=\"zusammen\">\n" + inhalt + "</div>\n";
}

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
std::string ergibt(const Formeltext& f, const Gedruckt& getragen, double wert, bool fett)
{
    const std::string last = f.last(wert);
    const std::string ende = fett ? "<b>" + last + KN + "</b>" : last + KN;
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

std::string beiwerteDerZone(const Formeltext& f, const Zonenbeiwerte& b, double h)
{
    return "a<sub>0</sub> = " + f.zahl(b.a0) + KN + "; a<sub>1</sub> = " + f.zahl(b.a1, 3) + KN + " je km; a<sub>2</sub> = "
        + f.zahl(b.a2, 6) + KN + " je km²; h = " + f.zahl(h, -3) + " km";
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

// The ground snow load, step by step, down to the value the products below
// carry.
std::string schneeregellast(const Berichtsinhalt& d, const Formeltext& f, const Rechenkette& k)
{
    const Gedruckt& s0 = k.s0;
    if (!d.weg.zone) {
        return absatz("Keine Lastzone gewählt: Die Seehöhe wurde nicht gelesen, und das Fenster zeigt weiter die "
                      "Schneeregellast der letzten Berechnung mit einer Lastzone, " + S0 + " "
                      + ergibt(f, s0, d.werte.s0, false) + ".");
    }
    const Zonenschritt& z = *d.weg.zone;
    const Zonenrechnung& r = z.rechnung;
    const std::string zone = zonenname(z.zone);
    const std::string allgemein = S0 + " = a<sub>0</sub> + a<sub>1</sub> · h + a<sub>2</sub> · h²";
    if (!r.cStern) {
        return absatz("Lastzone " + zone + ", mit der Seehöhe h in km:") + formel(allgemein)
            + formel(beiwerteDerZone(f, r.beiwerte, z.h))
            + formel(S0 + " = " + parabel(f, r.beiwerte, z.h) + " " + ergibt(f, s0, r.s0, true));
    }

    std::string text = absatz("Lastzone C*: bis " + f.zahl(cSternGrenze) + " m fest " + f.last(cSternFest) + KN
                              + ", darüber das " + f.zahl(cSternFaktor) + "-Fache der Lastzone C.");
    if (*r.cStern == CSternRegel::fest) {
        return text + formel("h = " + f.zahl(z.h) + " m ≤ " + f.zahl(cSternGrenze) + " m: " + S0 + " = <b>"
                             + f.last(r.s0) + KN + "</b>");
    }
    const Gedruckt& s0C = *k.s0C;
    text += absatz("h = " + f.zahl(z.h) + " m &gt; " + f.zahl(cSternGrenze) + " m: " + S0 + " = " + f.zahl(cSternFaktor)
                   + " · " + S0C + ", mit " + S0C + " aus der Formel der Lastzone C, h in km:");
    text += formel(S0C + " = a<sub>0</sub> + a<sub>1</sub> · h + a<sub>2</sub> · h²");
    text += formel(beiwerteDerZone(f, r.beiwerte, z.h));
    text += formel(S0C + " = " + parabel(f, r.beiwerte, z.h) + (s0C.genau ? " = " : " ≈ ") + s0C.text + KN);
    text += formel(S0 + " = " + f.zahl(cSternFaktor) + " · " + s0C.text + " " + ergibt(f, s0, r.s0, true));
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
        text += absatz("Die Norm setzt die beiden Regeln ohne Übergang aneinander: Zwischen " + f.zahl(cSternGrenze)
                       + " m und etwa " + f.gerundet(wieder, 2).text + " m liegt der berechnete Wert unter den "
                       + f.last(cSternFest) + KN + " von " + f.zahl(cSternGrenze) + " m. Ob " + S0
                       + (unter.genau ? " = " : " ≈ ") + unter.text + KN + " oder " + f.last(cSternFest) + KN
                       + " angesetzt wird, entscheidet der Tragwerksplaner; die Zeilen unten rechnen mit dem "
                         "berechneten Wert.");
    }
    return text;
}

std::string bereich(Neigungsbereich b)
{
    return TafelHtml(Band(b).bedingung);
}

// "µ1 = (60 − α) / 30 = (60 − 45) / 30 = 0,5": the table's formula, the
// pitch put in, the coefficient.
std::string beiwertzeile(const Formeltext& f, const std::string& name, Beiwertformel formel, double alpha,
                         const Gedruckt& mu)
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

std::string formbeiwerte(const Berichtsinhalt& d, const Formeltext& f, const Rechenkette& k)
{
    if (!d.weg.dach)
        return absatz("Keine Dachform gewählt: Die Dachneigung wurde nicht gelesen, und die Zeile der nominellen "
                      "Schneelast stammt aus der letzten Berechnung mit einer Dachform.");
    const Dachschritt& s = *d.weg.dach;
    std::string band = einzahl(s.dach) + " mit α = " + f.zahl(s.alpha) + "°: Bereich " + bereich(s.weg.bereich);
    if (s.dach == Dachform::Kehldach && s.weg.bereich == Neigungsbereich::bis30)
        band += s.weg.mu2 == Beiwertformel::eins ? ", dazu α ≤ 10° (Fußnote 2 der Tafel)" : ", dazu α > 10°";
    std::string text = absatz(band + ", nach der Tafel der Formbeiwerte (Abschnitt 7.4.2).");
    text += formel(beiwertzeile(f, MU1, s.weg.mu1, s.alpha, *k.mu1));
    if (s.weg.mu2)
        text += formel(beiwertzeile(f, MU2, *s.weg.mu2, s.alpha, *k.mu2));
    return text;
}

// What the table of shape coefficients says of the roof type beyond its
// load pattern, which the numbered load cases below draw.
std::string tafelhinweise(const Berichtsinhalt& d, const Formeltext& f)
{
    if (!d.weg.dach)
        return {};
    const Dachschritt& s = *d.weg.dach;
    const Tafelspalte& spalte = Spalte(s.dach);
    std::string text;
    // Only a Pultdach is computed as the flat roof it is up to 5°; the
    // other types keep their own load cases there, as the window computes
    // them.
    if (spalte.flachBis && s.alpha >= 0 && s.alpha <= *spalte.flachBis)
        text += absatz("Bis α = " + f.zahl(*spalte.flachBis)
                       + "° gilt das Dach als Flachdach; die Tafel führt Flachdächer mit den Pultdächern: " + MU1
                       + " gleichmäßig über die ganze Dachfläche.");
    // Where the table has a second value for µ2 in the case's band, the
    // note names those of every band.
    if (!Feld(s.dach, s.weg.bereich).mu2oder.empty()) {
        std::string werte;
        for (const Neigungsband& b : neigungsbaender) {
            const Tafelfeld& feld = Feld(s.dach, b.name);
            if (feld.mu2 && !feld.mu2oder.empty())
                werte += (werte.empty() ? "" : ", ") + std::string(b.zwischen) + " "
                    + TafelHtml(Formel(*feld.mu2).tafel) + " oder " + TafelHtml(feld.mu2oder);
        }
        text += absatz("Für " + MU2 + " nennt die Tafel zwei Werte: " + werte + "; gerechnet ist mit dem ersten.");
    }
    if (spalte.fussnote)
        text += absatz("Fußnote " + std::to_string(spalte.fussnote->nummer)
                       + " der Tafel: Haben die beiden Dachseiten verschiedene Neigungen, wird jede Seite als Hälfte "
                         "des entsprechenden symmetrischen Satteldachs behandelt; maßgebend ist der ungünstigste "
                         "Lastfall.");
    if (!spalte.neigung.empty())
        text += absatz("Haben die beiden Dachseiten die Neigungen α<sub>1</sub> und α<sub>2</sub>, gilt "
                       + TafelHtml(spalte.neigung) + ".");
    return text;
}

// s = µ · s0 from the printed factors, the window's two decimals at the end.
std::string produkt(const Formeltext& f, const std::string& links, const Gedruckt& mu, const Gedruckt& s0,
                    const Gedruckt& getragen, double wert)
{
    return formel(links + " = " + mu.text + " · " + s0.text + " " + ergibt(f, getragen, wert, true));
}

std::string nominelleSchneelast(const Berichtsinhalt& d, const Formeltext& f, const Rechenkette& k)
{
    if (!d.weg.dach)
        return absatz("Nicht neu berechnet, da keine Dachform gewählt ist; das Ergebnis unten zeigt die Zeile, die "
                      "im Fenster stehen geblieben ist.");
    std::string text = produkt(f, "s = " + MU1 + " · " + S0, *k.mu1, k.s0, *k.s, d.werte.s);
    if (k.mu2s0)
        text += produkt(f, "bzw. " + MU2 + " · " + S0, *k.mu2, k.s0, *k.mu2s0, *d.weg.dach->mu2s0);
    return text;
}

// The load cases with their loads and sketches, and the largest load on the
// roof; which case governs a member is left to the engineer.
std::string lastfallteil(const Berichtsinhalt& d, const Formeltext& f)
{
    const std::vector<Lastfall> faelle = Lastfaelle(d);
    if (faelle.empty())
        return {};
    std::string text = ueberschrift("Lastfälle");
    double groesste = -1;
    for (const Lastfall& l : faelle) {
        text += absatz(l.satz);
        for (const Lastfall::Teil& t : l.teile)
            groesste = std::max({groesste, t.links, t.rechts});
    }
    for (const Lastfall& l : faelle)
        text += "<figure class=\"skizze\" data-lastfall=\"" + std::to_string(l.nummer) + "\">" + LastskizzeSvg(d, l.nummer)
            + "</figure>\n";
    std::vector<int> mit;
    for (const Lastfall& l : faelle)
        for (const Lastfall::Teil& t : l.teile)
            if ((t.links == groesste || t.rechts == groesste) && (mit.empty() || mit.back() != l.nummer))
                mit.push_back(l.nummer);
    std::string welche = mit.size() == 1 ? "in Lastfall " + std::to_string(mit.front()) : "in den Lastfällen ";
    for (std::size_t i = 0; mit.size() > 1 && i < mit.size(); ++i)
        welche += (i == 0 ? "" : i + 1 == mit.size() ? " und " : ", ") + std::to_string(mit[i]);
    return text + absatz("Größte Last auf dem Dach: <b>" + f.last(groesste) + KN + "</b>, " + welche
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
    return Html(Minuszeichen(text));
}

bool unendlich(const Berichtsinhalt& d)
{
    const std::string zeilen = d.zeile4 + d.zeile5;
    return zeilen.find("∞") != std::string::npos || zeilen.find("—") != std::string::npos;
}

std::string ergebnis(const Berichtsinhalt& d)
{
    std::string text = "<p class=\"zeilen\"><b>" + berichtszeile(d.zeile4, d.dezimaltrenner)
        + "</b><br><b>" + berichtszeile(d.zeile5, d.dezimaltrenner) + "</b></p>\n";
    if (!d.weg.dach)
        text += absatz("Die zweite Zeile stammt aus einer früheren Berechnung: Ohne gewählte Dachform bleibt sie im "
                       "Fenster stehen.");
    if (unendlich(d))
        text += absatz("„∞“ steht für einen Wert jenseits des Zahlenbereichs des Rechners (etwa das Quadrat einer "
                       "Seehöhe über 1,34 · 10<sup>154</sup> m), „—“ für einen Wert, der keine Zahl ist (etwa ∞ − ∞ "
                       "oder 0 · ∞).");
    return text;
}

std::string zeile(const std::string& name, const std::string& wert)
{
    return "<tr><td width=\"30%\">" + name + "</td><td>" + wert + "</td></tr>\n";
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

std::string eingaben(const Berichtsinhalt& d, const Formeltext& f, const Warnungen& w)
{
    std::string text = "<table cellspacing=\"0\" cellpadding=\"1\" width=\"100%\">\n";
    text += zeile("Lastzone", d.weg.zone ? zonenname(d.weg.zone->zone) : std::string("keine gewählt"));
    text += zeile("Seehöhe h", d.weg.zone ? eingelesen(f, d.hoehe, d.weg.zone->h, " m")
                                          : ungelesen(d.hoehe, "da keine Lastzone gewählt ist"));
    text += zeile("Dachform", d.weg.dach ? einzahl(d.weg.dach->dach) : std::string("keine gewählt"));
    text += zeile("Dachneigung α", d.weg.dach ? eingelesen(f, d.neigung, d.weg.dach->alpha, "°")
                                              : ungelesen(d.neigung, "da keine Dachform gewählt ist"));
    text += "</table>\n";
    // The fields' reading rule explains a misread field; under plain
    // numbers it would only be noise.
    if (!w.feldgelesen)
        return text;
    text += absatz("<small>Die Felder lesen die Zahl am Anfang ihres Textes, mit dem Punkt als Dezimaltrenner und "
                   "ohne Tausendertrennung; was folgt, zählt nicht.</small>");
    return text;
}

} // namespace

std::vector<Titelangabe> Titelangaben(const Berichtsinhalt& d)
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
    return {{"Datum", Berichtsdatum(d.zeitpunkt)},
            {"Norm", "ÖNORM B 4013, Ausgabe 1983"},
            {"Programm", d.programm},
            {"Fall", fall}};
}

namespace {

std::string zweistellig(int n)
{
    char text[16];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

} // namespace

std::string Berichtsdatum(const Zeitpunkt& z)
{
    return zweistellig(z.tag) + "." + zweistellig(z.monat) + "." + std::to_string(z.jahr) + " "
        + zweistellig(z.stunde) + ":" + zweistellig(z.minute);
}

namespace {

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

// The Bemerkung: the one field of several lines.
constexpr const Titelfeld& bemerkungsfeld =
    *std::find_if(Titelfelder.begin(), Titelfelder.end(),
                  [](const Titelfeld& f) { return f.eintrag == &Titelblatt::bemerkung; });
static_assert(bemerkungsfeld.zeilen > 1);

// The title block: the one-line fields on the left, the sheet's own
// entries on the right, row by row; a field without one beside it takes
// the row's width.
std::string titelblock(const Berichtsinhalt& d)
{
    const std::vector<Titelangabe> rechts = Titelangaben(d);
    std::string text = "<table class=\"titel\" border=\"1\" cellspacing=\"0\" cellpadding=\"4\" width=\"100%\">\n"
                       "<tr><td colspan=\"4\"><h1>Schneelast nach ÖNORM B 4013</h1></td></tr>\n";
    std::size_t zeile = 0;
    for (const Titelfeld& feld : Titelfelder) {
        if (feld.zeilen != 1)
            continue;
        // The first row gives the columns' widths.
        const auto zelle = [zeile](std::size_t spalte, const std::string& inhalt) {
            const std::string breite = zeile == 0
                ? " width=\"" + std::to_string(static_cast<int>(std::lround(Titelspalten[spalte] * 100))) + "%\""
                : std::string();
            return "<td" + breite + ">" + inhalt + "</td>";
        };
        const std::string eintrag = Gekuerzt(d.titel.*feld.eintrag, feld.zeichen);
        if (zeile < rechts.size())
            text += "<tr>" + zelle(0, feld.name) + zelle(1, eintrag) + zelle(2, rechts[zeile].name)
                + zelle(3, Html(rechts[zeile].wert)) + "</tr>\n";
        else
            text += "<tr>" + zelle(0, feld.name) + "<td colspan=\"3\">" + eintrag + "</td></tr>\n";
        ++zeile;
    }
    return text + "</table>\n";
}

std::string warnkasten(const Warnungen& w)
{
    if (w.leer())
        return {};
    std::string text = "<table class=\"achtung\" border=\"2\" cellspacing=\"0\" cellpadding=\"6\" width=\"100%\">"
                       "<tr><td>\n<p class=\"achtung\"><b>Achtung</b></p>\n";
    if (!w.lesung.empty()) {
        text += absatz(w.lesung.size() == 1 ? "Eine Eingabe wurde nicht so gelesen, wie sie dasteht:"
                                            : "Eingaben wurden nicht so gelesen, wie sie dastehen:");
        for (const std::string& warnung : w.lesung)
            text += absatz("– " + warnung);
    }
    if (!w.bereich.empty()) {
        text += absatz("Werte, die kein wirkliches Dach in Österreich hat:");
        for (const std::string& warnung : w.bereich)
            text += absatz("– " + warnung);
        text += absatz("Mit solchen Werten beschreibt das Ergebnis kein wirkliches Dach.");
    }
    return text + "</td></tr></table>\n";
}

std::string grundlagen()
{
    return absatz("<small>ÖNORM B 4013, Belastungsannahmen im Bauwesen – Schnee- und Eislasten, Ausgabe 1983: "
                  "Schneeregellast der Lastzonen, Formbeiwerte nach Abschnitt 7.4.2 (Einfluß der Dachform auf die "
                  "Schneelast). Die Norm wurde Ende 2005 zurückgezogen; an ihre Stelle traten die ÖNORM EN "
                  "<span class=\"nummer\">1991-1-3</span> mit der ÖNORM B <span class=\"nummer\">1991-1-3</span>. "
                  "Diese Berechnung dient zum Nachprüfen von Tragwerken, die nach der ÖNORM B 4013 bemessen "
                  "wurden. Nicht erfasst sind Schneeanhäufungen an Höhensprüngen und vor Brüstungen oder "
                  "Aufbauten, der Schneeüberhang an der Traufe, Lasten auf Schneefänge und Eislasten.</small>");
}

// The lines of a Bemerkung, without the empty ones at its end.
std::vector<std::string> zeilenDerBemerkung(std::string_view bemerkung)
{
    std::vector<std::string> zeilen;
    std::size_t von = 0;
    while (von <= bemerkung.size()) {
        const std::size_t bis = std::min(bemerkung.find('\n', von), bemerkung.size());
        zeilen.emplace_back(bemerkung.substr(von, bis - von));
        von = bis + 1;
    }
    while (!zeilen.empty() && zeilen.back().find_first_not_of(" \t\r") == std::string::npos)
        zeilen.pop_back();
    return zeilen;
}

std::string bemerkung(const Titelblatt& t)
{
    const std::vector<std::string> zeilen = zeilenDerBemerkung(t.bemerkung);
    if (zeilen.empty())
        return {};
    std::string text;
    for (std::size_t i = 0; i < zeilen.size() && i < bemerkungsfeld.zeilen; ++i)
        text += (i ? "<br>" : "") + Gekuerzt(zeilen[i], bemerkungsfeld.zeichen);
    if (zeilen.size() > bemerkungsfeld.zeilen)
        text += "<br>…";
    return ueberschrift(bemerkungsfeld.name) + absatz(text);
}

// A sheet that describes no real roof is not to be signed: in place of the
// two signature fields, one sentence that says so and why. Inputs that were
// only read otherwise than typed still give a real roof, and are signed.
std::string unterschriften(const Berichtsinhalt& d, const Warnungen& w)
{
    if (!w.bereich.empty() || unendlich(d)) {
        const std::string grund = !w.bereich.empty()
            ? "Es rechnet mit Werten, die kein wirkliches Dach in Österreich hat (siehe „Achtung“)."
            : "Ein Ergebnis ist keine endliche Zahl („∞“ oder „—“).";
        return "<table class=\"unterschrift\" border=\"2\" cellspacing=\"0\" cellpadding=\"6\" width=\"100%\">\n"
               "<tr><td><p><b>Dieses Blatt ist weder zu prüfen noch zu unterschreiben.</b> " + grund
            + "</p></td></tr>\n</table>\n";
    }
    const std::string feld = "<p>Ort, Datum:</p><p>&nbsp;</p><p>Unterschrift:</p><p>&nbsp;</p>";
    return "<table class=\"unterschrift\" border=\"1\" cellspacing=\"0\" cellpadding=\"4\" width=\"100%\">\n"
           "<tr><td width=\"50%\"><b>Aufgestellt</b>" + feld + "</td><td width=\"50%\"><b>Geprüft</b>" + feld
        + "</td></tr>\n</table>\n";
}

// Spacing for both Qt's rich text and browsers: tight paragraphs, small
// headings, so that every case fits one page.
constexpr const char* stil = "<style>\n"
                             "h1 { font-size: 14pt; margin: 0; }\n"
                             "h2 { font-size: 11pt; margin-top: 8px; margin-bottom: 2px; }\n"
                             "p { margin-top: 0; margin-bottom: 3px; }\n"
                             "p.achtung { font-size: 12pt; }\n"
                             "p.zeilen { white-space: pre-wrap; }\n"
                             "div.zusammen { break-inside: avoid; }\n"
                             "</style>\n";

// Where the page's sheet opens its case again. The PDF leaves it out: the
// file is the desktop's, byte for byte, and a link is no part of a filed
// calculation.
std::string adresse(const Berichtsinhalt& d)
{
    if (d.adresse.empty())
        return {};
    return "<p class=\"adresse\"><small>Dieser Fall im Browser: <a href=\"" + Html(d.adresse) + "\">"
        + Html(d.adresse) + "</a></small></p>\n";
}

} // namespace

std::string Berichtshtml(const Berichtsinhalt& d)
{
    return std::string("<html lang=\"de-AT\"><head><meta charset=\"utf-8\"><title>") + Html(Berichtstitel(d))
        + "</title>\n" + stil + "</head><body>\n" + titelblock(d) + Berichtskoerper(d) + adresse(d)
        + "</body></html>\n";
}

std::string Berichtskoerper(const Berichtsinhalt& d)
{
    const Formeltext f(berichtstrenner);
    const Rechenkette k = Kette(d);
    const Warnungen w = Warnen(d);
    std::string text = warnkasten(w);
    text += ueberschrift("Grundlagen") + grundlagen();
    text += ueberschrift("Eingaben") + eingaben(d, f, w);
    text += ueberschrift("Schneeregellast") + schneeregellast(d, f, k);
    // The table's notes stay with the coefficients they qualify.
    text += ueberschrift("Formbeiwerte") + zusammen(formbeiwerte(d, f, k) + tafelhinweise(d, f));
    text += ueberschrift("Nominelle Schneelast") + zusammen(nominelleSchneelast(d, f, k));
    text += zusammen(lastfallteil(d, f));
    text += ueberschrift("Ergebnis") + ergebnis(d);
    text += bemerkung(d.titel);
    text += ueberschrift("Unterschriften") + unterschriften(d, w);
    return text;
}

std::string Berichtstitel(const Berichtsinhalt& d)
{
    // The roof type as the sheet names it, one roof.
    const std::string dach = d.weg.dach ? einzahl(d.weg.dach->dach) : "ohne Dachform";
    return "Schneelast nach ÖNORM B 4013 – " + verbunden(fall(d, "ohne Lastzone", dach), ", ");
}

std::string Berichtsdateiname(const Berichtsinhalt& d)
{
    std::vector<std::string> teile{"Schneelast"};
    for (const std::string& teil : fall(d, {}, d.dach))
        teile.push_back(teil);
    std::string name;
    for (const char c : verbunden(teile, " ")) {
        // What no file system takes in a name becomes a dash; the star of C*
        // a word.
        if (c == '*')
            name += "-Stern";
        else if (static_cast<unsigned char>(c) < 0x20 || std::string_view("\\/:?\"<>|").find(c) != std::string_view::npos)
            name += '-';
        else
            name += c;
    }
    return name + ".pdf";
}

namespace {

// What of an entry the sheet leaves out for want of room.
std::string ohneRaum(std::string_view eintrag, const Titelfeld& feld)
{
    const auto anzahl = [](std::size_t n, const char* eins, const char* mehr) {
        return std::to_string(n) + " " + (n == 1 ? eins : mehr);
    };
    if (feld.zeilen == 1) {
        const std::size_t zeichen = Zeichenzahl(eintrag);
        if (zeichen <= feld.zeichen)
            return {};
        return "Nicht gedruckt: " + anzahl(zeichen - feld.zeichen, "Zeichen", "Zeichen") + " am Ende; das Blatt "
            "nimmt " + std::to_string(feld.zeichen) + " Zeichen.";
    }
    const std::vector<std::string> zeilen = zeilenDerBemerkung(eintrag);
    const std::size_t zuViele = zeilen.size() > feld.zeilen ? zeilen.size() - feld.zeilen : 0;
    std::size_t zeichen = 0;
    for (std::size_t i = 0; i < zeilen.size() && i < feld.zeilen; ++i) {
        const std::size_t n = Zeichenzahl(zeilen[i]);
        zeichen += n > feld.zeichen ? n - feld.zeichen : 0;
    }
    if (zuViele == 0 && zeichen == 0)
        return {};
    std::string was;
    if (zuViele > 0)
        was = anzahl(zuViele, "Zeile", "Zeilen");
    if (zeichen > 0)
        was += (was.empty() ? "" : " und ") + anzahl(zeichen, "Zeichen", "Zeichen") + " an Zeilenenden";
    return "Nicht gedruckt: " + was + "; das Blatt nimmt " + std::to_string(feld.zeilen) + " Zeilen zu je "
        + std::to_string(feld.zeichen) + " Zeichen.";
}

// The characters the sheet's faces have no glyph for, which it shows as
// empty boxes: the first few of them, quoted, and how many there are.
std::string ohneSchrift(std::string_view eintrag)
{
    std::vector<std::string> welche;
    std::size_t wie = 0;
    bool mehr = false;
    for (std::size_t i = 0; i < eintrag.size();) {
        const std::size_t von = i;
        const char32_t c = Zeichen(eintrag, i);
        // Printed as the white square, that is: not a hyphen for Word's.
        if (Druckbar(c) || Druckzeichen(c) != leeresKaestchen)
            continue;
        ++wie;
        const std::string zeichen(eintrag.substr(von, i - von));
        if (std::find(welche.begin(), welche.end(), zeichen) != welche.end())
            continue;
        if (welche.size() < 5)
            welche.push_back(zeichen);
        else
            mehr = true;
    }
    if (wie == 0)
        return {};
    // Appended piece by piece: GCC 12 at -O3 sees an overlap in
    // "…" + std::string&& that is none (-Wrestrict).
    std::string text = "Ohne Schriftzeichen: ";
    text += std::to_string(wie);
    text += " Zeichen (";
    for (std::size_t i = 0; i < welche.size(); ++i) {
        if (i > 0)
            text += ' ';
        text += Zitat(welche[i]);
    }
    text += mehr ? " …" : "";
    text += "), die das Blatt als leere Kästchen zeigt.";
    return text;
}

} // namespace

std::string Ungedruckt(std::string_view eintrag, const Titelfeld& feld)
{
    std::string text = ohneRaum(eintrag, feld);
    const std::string schrift = ohneSchrift(eintrag);
    if (!text.empty() && !schrift.empty())
        text += ' ';
    text += schrift;
    return text;
}

Titelblatt TitelblattAusText(std::string_view text)
{
    Titelblatt t;
    for (const Titelfeld& feld : Titelfelder) {
        const std::size_t doppelpunkt = text.find(':');
        if (doppelpunkt == std::string_view::npos)
            break;
        std::size_t laenge = 0;
        for (const char c : text.substr(0, doppelpunkt)) {
            if (c < '0' || c > '9' || laenge > text.size())
                return t;
            laenge = laenge * 10 + static_cast<std::size_t>(c - '0');
        }
        if (laenge > text.size() - doppelpunkt - 1)
            return t;
        t.*feld.eintrag = std::string(text.substr(doppelpunkt + 1, laenge));
        text.remove_prefix(doppelpunkt + 1 + laenge);
    }
    return t;
}
