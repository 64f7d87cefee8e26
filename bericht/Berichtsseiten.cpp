#include "Berichtsseiten.h"

#include "Berichtsdokument.h"
#include "Html.h"
#include "Lastskizze.h"
#include "Schriftzeichen.h"
#include "Titelfelder.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <variant>

namespace {

// --- The body as the layout sets it: paragraphs of pieces in their sizes
// and spacing, tables of cells, the sketches.

struct Stueck {
    std::string text;
    bool fett = false;
    bool klein = false;
    int lage = 0;         // -1 subscript, +1 superscript
    // The reader hands the flag to the next text it meets, so two br elements directly after one
    // another make one break, and a br with no text after it makes none.
    bool umbruch = false; // a line break before it
};

struct Satzabsatz {
    std::vector<Stueck> stuecke;
    double groesse = 10;
    bool fett = false;
    double davor = 0;
    double danach = 2.25;
    bool zeilen = false;       // blanks and line breaks as they stand
    bool mitNaechstem = false; // a heading
    bool neueSeite = false;    // a part's heading
};

struct Satzzelle {
    std::vector<Satzabsatz> absaetze;
    double anteil = 0; // of the table's width, 0 where not given
    int spalten = 1;
};

struct Satztabelle {
    std::vector<std::vector<Satzzelle>> zeilen;
    double rahmen = 0; // 0 none, 1 every cell, 2 a box around one cell
    double polster = 1;
    bool unterschrift = false;
    bool kopf = false; // the first row names the columns
};

// A block and the group it stands in (-1 none): a group's blocks go onto
// one page together.
struct Satzblock {
    std::variant<Satzabsatz, Satztabelle, const Skizzen*> inhalt;
    int gruppe = -1;
};

// The model's text as pieces. A line break goes with the piece after it,
// and so do several breaks in a row.
std::vector<Stueck> stuecke(const Text& text, bool formel = false)
{
    std::vector<Stueck> stuecke;
    bool umbruch = false;
    for (const Lauf& l : text.laeufe()) {
        if (l.umbruch) {
            umbruch = true;
            continue;
        }
        std::string t = l.text;
        // An equation stays on one line: its blanks do not break.
        for (std::size_t i = t.find(' '); formel && i != std::string::npos; i = t.find(' ', i))
            t.replace(i, 1, "\u00A0");
        const int lage = l.lage == Lauf::Lage::tief ? -1 : l.lage == Lauf::Lage::hoch ? 1 : 0;
        stuecke.push_back({std::move(t), l.fett, l.klein, lage, umbruch});
        umbruch = false;
    }
    return stuecke;
}

Satzabsatz absatz(const Text& text)
{
    Satzabsatz a;
    a.stuecke = stuecke(text);
    return a;
}

Satzzelle zelleAus(std::vector<Satzabsatz> absaetze, double anteil = 0)
{
    Satzzelle z;
    z.absaetze = std::move(absaetze);
    z.anteil = anteil;
    return z;
}

// A box of one cell: the warnings, a sentence in place of the signatures.
Satztabelle kasten(std::vector<Satzabsatz> absaetze, bool unterschrift)
{
    Satztabelle t;
    t.rahmen = 2;
    t.polster = 4.5;
    t.unterschrift = unterschrift;
    t.zeilen.push_back({zelleAus(std::move(absaetze))});
    return t;
}

struct Setzer {
    Satzblock operator()(const Ueberschrift& u) const
    {
        Satzabsatz a = absatz(u.text);
        a.groesse = 11;
        a.fett = true;
        a.davor = 4;
        a.danach = 1.5;
        a.mitNaechstem = true;
        if (u.stufe == Ueberschrift::Stufe::teil) {
            a.groesse = 13;
            a.danach = 3;
            a.neueSeite = true;
        }
        return {a};
    }
    Satzblock operator()(const Absatz& a) const
    {
        Satzabsatz s;
        s.stuecke = stuecke(a.text, a.art == Absatz::Art::formel);
        s.zeilen = a.art == Absatz::Art::zeilen;
        return {s};
    }
    Satzblock operator()(const Tabelle& t) const
    {
        Satztabelle s;
        s.polster = 0.75;
        if (t.kopf) {
            s.rahmen = 1;
            s.polster = 2;
            s.kopf = true;
        }
        for (const std::vector<Text>& zeile : t.zeilen) {
            std::vector<Satzzelle> zellen;
            const bool kopfzeile = t.kopf && s.zeilen.empty();
            for (std::size_t i = 0; i < zeile.size(); ++i)
                zellen.push_back(zelleAus({absatz(kopfzeile ? Fett(zeile[i]) : zeile[i])},
                                          i < t.spalten.size() ? t.spalten[i] : 0));
            s.zeilen.push_back(std::move(zellen));
        }
        return {s};
    }
    Satzblock operator()(const Kasten& k) const
    {
        Satzabsatz titel = absatz(Fett(k.titel));
        titel.groesse = 12;
        std::vector<Satzabsatz> absaetze{titel};
        for (const Kasten::Liste& l : k.listen) {
            absaetze.push_back(absatz(l.einleitung));
            for (const Text& punkt : l.punkte)
                absaetze.push_back(absatz("– " + punkt));
            if (!l.schluss.empty())
                absaetze.push_back(absatz(l.schluss));
        }
        return {kasten(std::move(absaetze), false)};
    }
    Satzblock operator()(const Skizzen& s) const { return {&s}; }
    Satzblock operator()(const Unterschriften& u) const
    {
        Satztabelle t;
        t.rahmen = 1;
        t.polster = 3;
        t.unterschrift = true;
        std::vector<Satzzelle> zellen;
        for (const std::string& name : u.felder) {
            std::vector<Satzabsatz> absaetze{absatz(Fett(name))};
            // Room to write in, a line high.
            for (const std::string& zeile : u.zeilen)
                absaetze.insert(absaetze.end(), {absatz(zeile), absatz("\u00A0")});
            zellen.push_back(zelleAus(std::move(absaetze), 1.0 / static_cast<double>(u.felder.size())));
        }
        t.zeilen.push_back(std::move(zellen));
        return {t};
    }
    Satzblock operator()(const Sperrvermerk& s) const { return {kasten({absatz(Fett(s.satz) + " " + s.grund)}, true)}; }
};

// --- Lines: words broken at blanks, a word wider than the line broken
// anywhere (a number of three hundred digits).

struct Teil {
    std::string text;
    Schnitt schnitt;
    double groesse;
    double hebung; // of the baseline, upwards
    // Measured once in woerter or zerlegt; zeilen moves along the line by this value and does not
    // measure again.
    double breite;
};

// One of three things: text in one or more styles, a single blank, or a forced line break without
// any text. A symbol with its subscript is one word of two parts, so no line break can fall
// between them.
struct Wort {
    std::vector<Teil> teile;
    double breite = 0;
    bool blank = false;
    bool umbruch = false;
};

struct Zeile {
    std::vector<Textlauf> laeufe; // x from the line's start, y from its top
    double hoehe = 0;
};

// The line height as a multiple of the font's ascent and descent together. The part above 1 is
// shared equally between the space above and below the text.
constexpr double zeilenabstand = 1.07;

double groesseVon(const Satzabsatz& a, const Stueck& s)
{
    const double g = s.klein ? a.groesse * 0.8 : a.groesse;
    return s.lage ? g * 0.7 : g;
}

std::vector<Wort> woerter(const Satzabsatz& a)
{
    std::vector<Wort> woerter;
    bool neuesWort = true;
    for (const Stueck& s : a.stuecke) {
        const Schnitt schnitt = s.fett || a.fett ? Schnitt::fett : Schnitt::normal;
        const double groesse = groesseVon(a, s);
        const double hebung = s.lage < 0 ? -a.groesse * 0.2 : s.lage > 0 ? a.groesse * 0.35 : 0;
        if (s.umbruch) {
            woerter.push_back({{}, 0, false, true});
            neuesWort = true;
        }
        std::string text = Druckfassung(s.text);
        if (!a.zeilen) {
            for (char& c : text)
                if (c == '\n' || c == '\t' || c == '\r')
                    c = ' ';
        }
        std::size_t i = 0;
        while (i < text.size()) {
            if (text[i] == ' ') {
                if (a.zeilen || woerter.empty() || !woerter.back().blank) {
                    const double b = Satzschrift::von(schnitt).breite(" ", groesse);
                    woerter.push_back({{{" ", schnitt, groesse, hebung, b}}, b, true, false});
                }
                neuesWort = true;
                ++i;
                continue;
            }
            const std::size_t bis = std::min(text.find(' ', i), text.size());
            const std::string stueck = text.substr(i, bis - i);
            const double b = Satzschrift::von(schnitt).breite(stueck, groesse);
            if (neuesWort || woerter.empty() || woerter.back().blank || woerter.back().umbruch)
                woerter.push_back({});
            woerter.back().teile.push_back({stueck, schnitt, groesse, hebung, b});
            woerter.back().breite += b;
            neuesWort = false;
            i = bis;
        }
    }
    return woerter;
}

// A word wider than the line, cut into pieces that fit.
std::vector<Wort> zerlegt(const Wort& w, double breite)
{
    // Starts with one empty piece, which back() relies on below. The pieces go on across the
    // word's parts, so one piece can hold several styles.
    std::vector<Wort> stuecke(1);
    for (const Teil& t : w.teile) {
        const Satzschrift& schrift = Satzschrift::von(t.schnitt);
        std::string text;
        double b = 0;
        for (std::size_t byte = 0; byte < t.text.size();) {
            const std::size_t von = byte;
            // Moves byte on behind the character it reads, so the cut falls between whole UTF-8
            // characters and not within one.
            const char32_t c = Zeichen(t.text, byte);
            const double cb = schrift.breite(c) * t.groesse / 1000;
            // The second half of the condition lets each piece take at least one character, even
            // where the line is narrower than that character. Example: with a width of 50 and
            // digits 5.56 wide, eight digits fill 44.48; the ninth would reach 50.04 and opens the
            // next piece.
            if (stuecke.back().breite + b + cb > breite && (b > 0 || stuecke.back().breite > 0)) {
                if (!text.empty()) {
                    stuecke.back().teile.push_back({text, t.schnitt, t.groesse, t.hebung, b});
                    stuecke.back().breite += b;
                }
                stuecke.emplace_back();
                text.clear();
                b = 0;
            }
            text += t.text.substr(von, byte - von);
            b += cb;
        }
        if (!text.empty()) {
            stuecke.back().teile.push_back({text, t.schnitt, t.groesse, t.hebung, b});
            stuecke.back().breite += b;
        }
    }
    return stuecke;
}

std::vector<Zeile> zeilen(const Satzabsatz& a, double breite)
{
    const Satzschrift& schrift = Satzschrift::von(a.fett ? Schnitt::fett : Schnitt::normal);
    // A paragraph all in small type has the small type's lines.
    const bool klein = !a.stuecke.empty()
        && std::all_of(a.stuecke.begin(), a.stuecke.end(), [](const Stueck& s) { return s.klein; });
    const double groesse = klein ? a.groesse * 0.8 : a.groesse;
    const double hoehe = (schrift.oberlaenge() + schrift.unterlaenge()) / 1000 * groesse * zeilenabstand;
    const double grundlinie = schrift.oberlaenge() / 1000 * groesse + (zeilenabstand - 1) / 2 * hoehe / zeilenabstand;
    std::vector<Zeile> zeilen(1);
    double x = 0;
    // A piece that goes on where the run before it ends, in its face, size
    // and height, joins it: one run for a line of one style, as the PDF
    // draws it without kerning.
    double ende = -1;
    const auto setzen = [&](const Wort& w) {
        for (const Teil& t : w.teile) {
            std::vector<Textlauf>& laeufe = zeilen.back().laeufe;
            const double y = grundlinie - t.hebung;
            if (!laeufe.empty() && ende == x && laeufe.back().schnitt == t.schnitt && laeufe.back().groesse == t.groesse
                && laeufe.back().y == y)
                laeufe.back().text += t.text;
            else
                laeufe.push_back({x, y, t.groesse, t.schnitt, t.text});
            x += t.breite;
            ende = x;
        }
    };
    std::vector<Wort> alle = woerter(a);
    for (std::size_t i = 0; i < alle.size(); ++i) {
        const Wort& w = alle[i];
        if (w.umbruch) {
            zeilen.emplace_back();
            x = 0;
            ende = -1;
            continue;
        }
        if (w.blank) {
            // A blank at a line's start or end is not drawn, except where the
            // paragraph keeps its blanks.
            if (x > 0 || a.zeilen)
                setzen(w);
            continue;
        }
        if (x + w.breite > breite && x > 0) {
            zeilen.emplace_back();
            x = 0;
            ende = -1;
        }
        if (w.breite > breite) {
            const std::vector<Wort> stuecke = zerlegt(w, breite);
            for (std::size_t k = 0; k < stuecke.size(); ++k) {
                if (k > 0) {
                    zeilen.emplace_back();
                    x = 0;
                    ende = -1;
                }
                setzen(stuecke[k]);
            }
            continue;
        }
        setzen(w);
    }
    // Blanks that end a line are not drawn.
    for (Zeile& z : zeilen) {
        while (!z.laeufe.empty()) {
            std::string& text = z.laeufe.back().text;
            text.erase(text.find_last_not_of(' ') + 1);
            if (!text.empty())
                break;
            z.laeufe.pop_back();
        }
        z.hoehe = hoehe;
    }
    return zeilen;
}

// --- The flow: everything in the body as rows that a page break may fall
// between, each with what it draws relative to its top.

struct Reihe {
    double davor = 0; // space above, dropped at a page's top
    double hoehe = 0;
    Seite inhalt;
    bool mitNaechster = false;
    bool neueSeite = false;
    int kasten = -1; // the box it belongs to
    int gruppe = -1; // the blocks kept together it belongs to
    int teil = -1;   // the part it stands in, by its heading
    int kopf = -1;   // the row naming its table's columns, which a page repeats
};

// Moves everything drawn on the sheet alike; rows and cells are built at the origin and brought to
// their place with this.
void verschieben(Seite& s, double dx, double dy)
{
    for (Textlauf& t : s.texte) {
        t.x += dx;
        t.y += dy;
    }
    for (Strich& l : s.striche) {
        l.x1 += dx;
        l.x2 += dx;
        l.y1 += dy;
        l.y2 += dy;
    }
    for (Flaeche& f : s.flaechen)
        for (Punkt& p : f.punkte) {
            p.x += dx;
            p.y += dy;
        }
}

// Adds without moving, so the source has to be shifted to its place first.
void anhaengen(Seite& ziel, const Seite& quelle)
{
    ziel.texte.insert(ziel.texte.end(), quelle.texte.begin(), quelle.texte.end());
    ziel.striche.insert(ziel.striche.end(), quelle.striche.begin(), quelle.striche.end());
    ziel.flaechen.insert(ziel.flaechen.end(), quelle.flaechen.begin(), quelle.flaechen.end());
}

// A paragraph's lines, one row each.
std::vector<Reihe> reihen(const Satzabsatz& a, double breite)
{
    std::vector<Reihe> reihen;
    const std::vector<Zeile> z = zeilen(a, breite);
    for (std::size_t i = 0; i < z.size(); ++i) {
        Reihe r;
        r.davor = i == 0 ? a.davor : 0;
        r.hoehe = z[i].hoehe + (i + 1 == z.size() ? a.danach : 0);
        r.inhalt.texte = z[i].laeufe;
        r.mitNaechster = a.mitNaechstem;
        r.neueSeite = i == 0 && a.neueSeite;
        reihen.push_back(std::move(r));
    }
    // A paragraph of two or more lines leaves none alone at a page's end;
    // the result lines, as the window shows them, stay together.
    if (reihen.size() > 1)
        reihen.front().mitNaechster = true;
    for (std::size_t i = 0; a.zeilen && i + 1 < reihen.size(); ++i)
        reihen[i].mitNaechster = true;
    return reihen;
}

// A cell's paragraphs set one below the other, as one block.
Seite zellsatz(const Satzzelle& z, double breite, double& hoehe)
{
    Seite s;
    double y = 0;
    bool erste = true;
    for (const Satzabsatz& a : z.absaetze) {
        if (!erste)
            y += a.davor;
        erste = false;
        for (const Zeile& zeile : zeilen(a, breite)) {
            Seite teil;
            teil.texte = zeile.laeufe;
            verschieben(teil, 0, y);
            anhaengen(s, teil);
            y += zeile.hoehe;
        }
        y += a.danach;
    }
    hoehe = y;
    return s;
}

std::vector<double> spaltenbreiten(const Satztabelle& t, double breite)
{
    std::size_t anzahl = 0;
    for (const auto& zeile : t.zeilen) {
        std::size_t n = 0;
        for (const Satzzelle& z : zeile)
            n += z.spalten;
        anzahl = std::max(anzahl, n);
    }
    std::vector<double> anteile(anzahl, 0);
    for (const auto& zeile : t.zeilen) {
        std::size_t spalte = 0;
        for (const Satzzelle& z : zeile) {
            if (z.spalten == 1 && z.anteil > 0)
                anteile[spalte] = z.anteil;
            spalte += z.spalten;
        }
    }
    double vergeben = 0;
    std::size_t offen = 0;
    for (const double a : anteile) {
        vergeben += a;
        offen += a == 0;
    }
    std::vector<double> breiten;
    for (const double a : anteile)
        breiten.push_back(breite * (a > 0 ? a : std::max(0.0, 1 - vergeben) / static_cast<double>(offen)));
    return breiten;
}

// A table's rows: a box of one cell (the warnings, a sentence in place of
// the signatures) row by row of its lines, so that it may flow on; a table of
// several cells row by row of its own rows, each whole.
std::vector<Reihe> reihen(const Satztabelle& t, double breite, int kasten)
{
    std::vector<Reihe> alle;
    const double linie = t.rahmen >= 2 ? 1.5 : 0.5;
    if (t.zeilen.size() == 1 && t.zeilen.front().size() == 1) {
        const Satzzelle& z = t.zeilen.front().front();
        const double innen = breite - 2 * t.polster - 2 * linie;
        for (const Satzabsatz& a : z.absaetze) {
            std::vector<Reihe> teil = reihen(a, innen);
            for (Reihe& r : teil) {
                verschieben(r.inhalt, t.polster + linie, 0);
                r.kasten = kasten;
                alle.push_back(std::move(r));
            }
        }
        if (!alle.empty()) {
            alle.front().davor = 0;
            alle.front().hoehe += t.polster + linie;
            verschieben(alle.front().inhalt, 0, t.polster + linie);
            alle.back().hoehe += t.polster + linie;
            alle.front().mitNaechster = true;
        }
        return alle;
    }
    const std::vector<double> spalten = spaltenbreiten(t, breite);
    for (const auto& zeile : t.zeilen) {
        Reihe r;
        std::vector<std::pair<double, double>> raender; // x and width of each cell
        std::vector<Seite> inhalte;
        std::vector<double> hoehen;
        double x = 0;
        std::size_t spalte = 0;
        for (const Satzzelle& z : zeile) {
            double w = 0;
            for (int k = 0; k < z.spalten && spalte < spalten.size(); ++k)
                w += spalten[spalte++];
            double h = 0;
            Seite s = zellsatz(z, w - 2 * t.polster, h);
            verschieben(s, x + t.polster, t.polster);
            inhalte.push_back(std::move(s));
            hoehen.push_back(h + 2 * t.polster);
            raender.emplace_back(x, w);
            x += w;
        }
        r.hoehe = hoehen.empty() ? 0 : *std::max_element(hoehen.begin(), hoehen.end());
        for (const Seite& s : inhalte)
            anhaengen(r.inhalt, s);
        if (t.rahmen > 0) {
            for (const auto& [zx, zw] : raender) {
                r.inhalt.striche.push_back({zx, 0, zx + zw, 0, linie});
                r.inhalt.striche.push_back({zx, r.hoehe, zx + zw, r.hoehe, linie});
                r.inhalt.striche.push_back({zx, 0, zx, r.hoehe, linie});
                r.inhalt.striche.push_back({zx + zw, 0, zx + zw, r.hoehe, linie});
            }
        }
        alle.push_back(std::move(r));
    }
    // The signatures' rows stand together on one page.
    for (std::size_t i = 0; t.unterschrift && i + 1 < alle.size(); ++i)
        alle[i].mitNaechster = true;
    return alle;
}

// --- The title blocks: the whole one on the first page, the project, the
// part and the page on every further page.

Satzabsatz einfach(const std::string& text, double groesse = 10, bool fett = false)
{
    Satzabsatz a;
    a.stuecke.push_back({text});
    a.groesse = groesse;
    a.fett = fett;
    a.danach = 0;
    return a;
}

Satzzelle zelle(const std::string& text, double anteil = 0, int spalten = 1, bool fett = false, double groesse = 10)
{
    Satzzelle z;
    z.absaetze.push_back(einfach(text, groesse, fett));
    z.anteil = anteil;
    z.spalten = spalten;
    return z;
}

std::string seitenzahl(std::size_t k, std::size_t n)
{
    return "Seite " + std::to_string(k) + " von " + std::to_string(n);
}

Satztabelle titelblock(const Dokument& d, std::size_t n)
{
    Satztabelle t;
    t.rahmen = 1;
    t.polster = 2.5;
    t.zeilen.push_back({zelle(d.titel, 0, 3, true, 14), zelle(seitenzahl(1, n))});
    for (std::size_t i = 0; i < d.titelzeilen.size(); ++i) {
        const Titelzeile& z = d.titelzeilen[i];
        // The first row gives the columns' widths.
        const auto anteil = [i](std::size_t spalte) { return i == 0 ? Titelspalten[spalte] : 0.0; };
        if (z.angabe)
            t.zeilen.push_back({zelle(z.name, anteil(0)), zelle(z.eintrag, anteil(1)), zelle(z.angabe->name, anteil(2)),
                                zelle(z.angabe->wert, anteil(3))});
        else
            t.zeilen.push_back({zelle(z.name, anteil(0)), zelle(z.eintrag, 0, 3)});
    }
    return t;
}

// A text cut with "…" where it would take more than `anzahl` lines.
std::string inZeilen(const std::string& text, double breite, std::size_t anzahl)
{
    const auto passt = [&](const std::string& t) { return zeilen(einfach(t), breite).size() <= anzahl; };
    if (passt(text))
        return text;
    std::size_t von = 0, bis = Zeichenzahl(text);
    while (von + 1 < bis) {
        const std::size_t mitte = (von + bis) / 2;
        (passt(Abgekuerzt(text, mitte)) ? von : bis) = mitte;
    }
    return Abgekuerzt(text, von);
}

constexpr double kopfpolster = 3;

// The columns of a further page's head: the title, the project and part,
// the date, the page. "Seite 100 von 120" stays on one line: its column
// takes the room it needs from the project's.
std::array<double, 4> kopfspalten(std::size_t n)
{
    std::array<double, 4> spalten{0.34, 0.31, 0.19, 0.16};
    const double noetig = (Satzschrift::von(Schnitt::normal).breite(seitenzahl(n, n), 10) + 2 * kopfpolster + 1)
        / (Berichtsseiten::breite - 2 * Berichtsseiten::rand);
    if (noetig > spalten[3]) {
        spalten[1] -= noetig - spalten[3];
        spalten[3] = noetig;
    }
    return spalten;
}

Satztabelle kurztitel(const Dokument& d, const std::string& bauteil, std::size_t k, std::size_t n)
{
    const std::array<double, 4> spalten = kopfspalten(n);
    constexpr double polster = kopfpolster;
    // Project and part on one line where both fit it, else the project in
    // two lines and the part in one: the head stays at most three lines high
    // whatever the entries' lengths, their whole text standing on page 1.
    const double innen = (Berichtsseiten::breite - 2 * Berichtsseiten::rand) * spalten[1] - 2 * polster;
    const std::string& projekt = d.projekt;
    Satzzelle wer;
    wer.anteil = spalten[1];
    const std::string beide = projekt + " – " + bauteil;
    if (projekt.empty() || bauteil.empty())
        wer.absaetze.push_back(einfach(inZeilen(projekt + bauteil, innen, 3)));
    else if (zeilen(einfach(beide), innen).size() == 1)
        wer.absaetze.push_back(einfach(beide));
    else
        wer.absaetze = {einfach(inZeilen(projekt, innen, 2)), einfach(inZeilen(bauteil, innen, 1))};
    Satztabelle t;
    t.rahmen = 1;
    t.polster = polster;
    t.zeilen.push_back({zelle(d.titel, spalten[0], 1, true), wer, zelle(d.datum, spalten[2]),
                        zelle(seitenzahl(k, n), spalten[3])});
    return t;
}

// Counts the first row's space above as well, which setzen drops at a page's top. The two agree
// for the title blocks, whose rows have none.
double hoeheVon(const std::vector<Reihe>& reihen)
{
    double h = 0;
    for (const Reihe& r : reihen)
        h += r.davor + r.hoehe;
    return h;
}

// Rows placed from y down; returns where they end.
double setzen(Seite& seite, const std::vector<Reihe>& reihen, double x, double y, bool seitenanfang)
{
    for (std::size_t i = 0; i < reihen.size(); ++i) {
        if (!(seitenanfang && i == 0))
            y += reihen[i].davor;
        Seite teil = reihen[i].inhalt;
        verschieben(teil, x, y);
        anhaengen(seite, teil);
        y += reihen[i].hoehe;
    }
    return y;
}

} // namespace

Berichtsseiten Berichtssatz(const Dokument& d)
{
    constexpr double rand = Berichtsseiten::rand;
    constexpr double breite = Berichtsseiten::breite - 2 * rand;
    constexpr double unten = Berichtsseiten::hoehe - Berichtsseiten::unten;
    constexpr double abstand = 6; // below a title block

    std::vector<Reihe> fluss;
    int kaesten = 0;
    // The parts' headings, which the head of their pages names in place of
    // the document's part.
    std::vector<std::string> teile;
    // The load cases' sketches side by side in one row, after the sentence
    // that names the last of them.
    const Skizzen* skizzen = nullptr;
    int skizzengruppe = -1;
    const auto skizzenreihe = [&]() {
        if (!skizzen || skizzen->skizzen.empty())
            return;
        const double w = std::min(240.0, breite / static_cast<double>(skizzen->skizzen.size()));
        Reihe r;
        for (std::size_t i = 0; i < skizzen->skizzen.size(); ++i) {
            double h = 0;
            Seite s = Lastskizze(skizzen->skizzen[i], w, h, [](std::string_view text, Schnitt schnitt, double groesse) {
                return Satzschrift::von(schnitt).breite(text, groesse);
            });
            verschieben(s, w * static_cast<double>(i), 0);
            anhaengen(r.inhalt, s);
            r.hoehe = std::max(r.hoehe, h + 2);
        }
        if (!fluss.empty())
            fluss.back().mitNaechster = true;
        r.gruppe = skizzengruppe;
        r.teil = static_cast<int>(teile.size()) - 1;
        fluss.push_back(std::move(r));
        skizzen = nullptr;
    };
    for (const Block& block : d.koerper) {
        Satzblock b = std::visit(Setzer{}, block.inhalt);
        b.gruppe = block.gruppe;
        std::vector<Reihe> neu;
        if (const auto* a = std::get_if<Satzabsatz>(&b.inhalt)) {
            neu = reihen(*a, breite);
        } else if (const auto* t = std::get_if<Satztabelle>(&b.inhalt)) {
            neu = reihen(*t, breite, t->rahmen >= 2 ? kaesten++ : -1);
            if (!neu.empty())
                neu.front().davor = 2;
            if (!neu.empty())
                neu.back().hoehe += 3;
        } else {
            skizzen = std::get<const Skizzen*>(b.inhalt);
            skizzengruppe = b.gruppe;
            continue;
        }
        skizzenreihe();
        // The signatures take the line before them along, so that they never
        // stand alone at a page's top.
        if (const auto* t = std::get_if<Satztabelle>(&b.inhalt); t && t->unterschrift && fluss.size() >= 2)
            fluss[fluss.size() - 2].mitNaechster = true;
        if (const auto* u = std::get_if<Ueberschrift>(&block.inhalt); u && u->stufe == Ueberschrift::Stufe::teil)
            teile.push_back(u->text);
        // A table's head row never ends a page, and stands again at the top
        // of each page its table goes on to.
        if (const auto* t = std::get_if<Satztabelle>(&b.inhalt); t && t->kopf && !neu.empty()) {
            neu.front().mitNaechster = true;
            for (std::size_t i = 1; i < neu.size(); ++i)
                neu[i].kopf = static_cast<int>(fluss.size());
        }
        for (Reihe& r : neu) {
            r.gruppe = b.gruppe;
            r.teil = static_cast<int>(teile.size()) - 1;
        }
        fluss.insert(fluss.end(), std::make_move_iterator(neu.begin()), std::make_move_iterator(neu.end()));
    }

    skizzenreihe();
    // A group's rows keep with each other; the heading before it keeps
    // with its first row already, and so goes along.
    for (std::size_t i = 0; i + 1 < fluss.size(); ++i)
        if (fluss[i].gruppe >= 0 && fluss[i].gruppe == fluss[i + 1].gruppe)
            fluss[i].mitNaechster = true;

    // Pages: rows as long as they fit; where one does not, the rows before
    // it that keep with the next go along to the next page.
    // The part a further page's head names: that of the page's first row.
    const auto bauteil = [&](std::size_t reihe) -> const std::string& {
        const int teil = fluss[reihe].teil;
        return teil >= 0 ? teile[static_cast<std::size_t>(teil)] : d.bauteil;
    };
    // Where a page's body begins that starts with the given row: below its
    // head, and below its table's head row where the row is in the table's
    // body. The heads' heights by part, as laid out once.
    // The heads' widths follow from the count of pages, which follows from
    // the heads' heights: the pages are counted again until their count
    // gives the widths it was counted with.
    const auto umbrechen = [&](std::size_t annahme) {
        std::vector<double> koepfe(teile.size() + 1, -1);
        const auto oben = [&](std::size_t reihe) {
            double& h = koepfe[static_cast<std::size_t>(fluss[reihe].teil + 1)];
            if (h < 0)
                h = rand + hoeheVon(reihen(kurztitel(d, bauteil(reihe), annahme, annahme), breite, -1)) + abstand;
            const int kopf = fluss[reihe].kopf;
            return h + (kopf >= 0 ? fluss[static_cast<std::size_t>(kopf)].hoehe : 0);
        };
        const double oben1 = rand + hoeheVon(reihen(titelblock(d, 1), breite, -1)) + abstand;
        std::vector<std::vector<std::size_t>> seiten(1);
        double y = oben1;
        for (std::size_t i = 0; i < fluss.size(); ++i) {
            const bool anfang = seiten.back().empty();
            const double noetig = (anfang ? 0 : fluss[i].davor) + fluss[i].hoehe;
            if (!anfang && fluss[i].neueSeite) {
                seiten.emplace_back();
                y = oben(i);
                --i;
                continue;
            }
            if (!anfang && y + noetig > unten) {
                std::vector<std::size_t> mit;
                while (!seiten.back().empty() && fluss[seiten.back().back()].mitNaechster && seiten.back().size() > 1) {
                    mit.insert(mit.begin(), seiten.back().back());
                    seiten.back().pop_back();
                }
                seiten.emplace_back(mit);
                y = oben(mit.empty() ? i : mit.front());
                for (const std::size_t k : mit)
                    y += (k == mit.front() ? 0 : fluss[k].davor) + fluss[k].hoehe;
                --i;
                continue;
            }
            seiten.back().push_back(i);
            y += noetig;
        }
        return seiten;
    };
    std::vector<std::vector<std::size_t>> seiten = umbrechen(1);
    // A count that went to and fro between two widths ends after a few
    // rounds.
    for (std::size_t annahme = 1, runde = 0; runde < 4 && kopfspalten(seiten.size()) != kopfspalten(annahme); ++runde) {
        annahme = seiten.size();
        seiten = umbrechen(annahme);
    }

    Berichtsseiten ergebnis;
    const std::size_t n = seiten.size();
    for (std::size_t k = 0; k < n; ++k) {
        Seite seite;
        const std::vector<Reihe> kopf = k == 0 ? reihen(titelblock(d, n), breite, -1)
                                               : reihen(kurztitel(d, bauteil(seiten[k].front()), k + 1, n), breite, -1);
        double yy = setzen(seite, kopf, rand, rand, true) + abstand;
        // A table's head row again, where the page goes on with its body.
        if (const int tabellenkopf = seiten[k].empty() ? -1 : fluss[seiten[k].front()].kopf; k > 0 && tabellenkopf >= 0)
            yy = setzen(seite, {fluss[static_cast<std::size_t>(tabellenkopf)]}, rand, yy, true);
        // Boxes: a frame around their rows on each page.
        std::vector<std::pair<double, double>> rahmen(kaesten, {-1, -1});
        bool erste = true;
        for (const std::size_t i : seiten[k]) {
            if (!erste)
                yy += fluss[i].davor;
            erste = false;
            Seite teil = fluss[i].inhalt;
            verschieben(teil, rand, yy);
            anhaengen(seite, teil);
            if (fluss[i].kasten >= 0) {
                auto& [von, bis] = rahmen[fluss[i].kasten];
                if (von < 0)
                    von = yy;
                bis = yy + fluss[i].hoehe;
            }
            yy += fluss[i].hoehe;
        }
        for (const auto& [von, bis] : rahmen) {
            if (von < 0)
                continue;
            const double l = 1.5, h = l / 2;
            seite.striche.push_back({rand + h, von + h, rand + breite - h, von + h, l});
            seite.striche.push_back({rand + h, bis - h, rand + breite - h, bis - h, l});
            seite.striche.push_back({rand + h, von, rand + h, bis, l});
            seite.striche.push_back({rand + breite - h, von, rand + breite - h, bis, l});
        }
        ergebnis.seiten.push_back(std::move(seite));
    }
    return ergebnis;
}
