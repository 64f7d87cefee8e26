#include "Berichtsdatei.h"
#include "Berichtsfall.h"
#include "Berichtsseiten.h"
#include "Satzschrift.h"
#include "Titelfelder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// A case whose pages a test looks at: a title block, and what it fills in.
struct Seitenfall {
    const char* name;
    std::string projekt;
    std::string bemerkung;
    // Lines of a warning box put in front of the body, as many as asked.
    int warnzeilen;
    std::size_t seitenMindestens;
};

// Line breaks stand between the copies and not after the last: n = 3 gives three numbered lines
// and two breaks. The test counts breaks plus one, so a trailing break would throw its count off.
std::string wiederholt(const std::string& zeile, int n)
{
    std::string text;
    for (int i = 1; i <= n; ++i)
        text += (i > 1 ? "\n" : "") + zeile + " " + std::to_string(i);
    return text;
}

// The case's document with a warning box of as many items as asked in
// front of its body; none for 0.
Dokument mitWarnungen(const Berichtsinhalt& d, int punkte)
{
    Dokument dokument = Berichtsdokument(d);
    if (punkte == 0)
        return dokument;
    Kasten::Liste liste;
    for (int i = 1; i <= punkte; ++i)
        liste.punkte.push_back("Warnung " + std::to_string(i) + ": ein Wert, den kein wirkliches Dach hat.");
    std::vector<Block> koerper{{Kasten{"Achtung", {liste}}}};
    koerper.insert(koerper.end(), dokument.koerper.begin(), dokument.koerper.end());
    dokument.koerper = std::move(koerper);
    return dokument;
}

// Where a page's head ends: the bottom of the frame at the page's top, its
// rows' lines joined from the top margin down.
double kopfende(const Seite& seite)
{
    double unten = Berichtsseiten::rand;
    for (bool weiter = true; weiter;) {
        weiter = false;
        for (const Strich& s : seite.striche) {
            if (std::min(s.y1, s.y2) <= unten + 0.01 && std::max(s.y1, s.y2) > unten) {
                unten = std::max(s.y1, s.y2);
                weiter = true;
            }
        }
    }
    return unten;
}

void PrintTo(const Seitenfall& fall, std::ostream* aus)
{
    *aus << fall.name;
}

class Seiten : public testing::TestWithParam<Seitenfall> {};

// Every page says which it is and how many there are, nothing runs out of
// the page's margins, the Bemerkung is printed to its last line, and the
// signatures stand whole on one page below something of the body.
TEST_P(Seiten, ZaehlenWahrUndSchneidenNichts)
{
    const Seitenfall& fall = GetParam();
    Berichtsinhalt d = Berichtsfall(1, "450", 1, "30", ".");
    d.zeitpunkt = {2026, 12, 24, 18, 0, 60};
    d.programm = "schneelast";
    for (const Titelfeld& feld : Titelfelder)
        d.titel[feld] = std::string(feld.zeichen, 'W');
    d.titel[Feld("Projekt")] = fall.projekt;
    d.titel[Feld("Bemerkung")] = fall.bemerkung;
    const Berichtsseiten satz = Berichtssatz(mitWarnungen(d, fall.warnzeilen));
    const std::size_t n = satz.seiten.size();
    EXPECT_GE(n, fall.seitenMindestens);

    std::size_t unterschriftSeite = 0;
    int unterschriftTeile = 0;
    int bemerkungszeilen = 0;
    int warnungenGesehen = 0;
    for (std::size_t k = 0; k < n; ++k) {
        const Seite& seite = satz.seiten[k];
        bool nummer = false;
        std::size_t koerperVorUnterschrift = 0;
        bool unterschriftHier = false;
        const double kopf = kopfende(seite);
        for (const Textlauf& t : seite.texte) {
            const double rechts = t.x + Satzschrift::von(t.schnitt).breite(t.text, t.groesse);
            EXPECT_GE(t.x, Berichtsseiten::rand - 0.01) << t.text;
            EXPECT_LE(rechts, Berichtsseiten::breite - Berichtsseiten::rand + 0.01) << t.text;
            EXPECT_GE(t.y, Berichtsseiten::rand) << t.text;
            EXPECT_LE(t.y, Berichtsseiten::hoehe - Berichtsseiten::unten) << t.text;
            nummer = nummer || t.text == "Seite " + std::to_string(k + 1) + " von " + std::to_string(n);
            if (t.text == "Unterschriften")
                unterschriftHier = true;
            else if (!unterschriftHier && t.groesse == 10 && t.y > kopf)
                ++koerperVorUnterschrift;
            if (t.text == "Aufgestellt" || t.text == "Geprüft" || t.text == "Unterschrift:") {
                ++unterschriftTeile;
                if (unterschriftSeite == 0)
                    unterschriftSeite = k + 1;
                EXPECT_EQ(unterschriftSeite, k + 1) << "Die Unterschriften stehen auf zwei Seiten";
            }
            if (t.text == "Zeile" || t.text.rfind("Zeile ", 0) == 0)
                ++bemerkungszeilen;
            if (t.text.rfind("– Warnung ", 0) == 0)
                ++warnungenGesehen;
        }
        EXPECT_TRUE(nummer) << "Seite " << k + 1 << " nennt sich nicht";
        if (unterschriftHier) {
            EXPECT_GT(koerperVorUnterschrift, 0u) << "Die Unterschriften stehen allein auf Seite " << k + 1;
        }
    }
    EXPECT_EQ(unterschriftTeile, 4);
    EXPECT_EQ(bemerkungszeilen,
              fall.bemerkung.empty() ? 0 : std::count(fall.bemerkung.begin(), fall.bemerkung.end(), '\n') + 1);
    EXPECT_EQ(warnungenGesehen, fall.warnzeilen);
}

INSTANTIATE_TEST_SUITE_P(
    Berichtssatz, Seiten,
    testing::Values(Seitenfall{"kurz", "Wohnhaus", "", 0, 1},
                    Seitenfall{"laengsteEintraege", std::string(100, 'W'),
                               wiederholt("Zeile " + std::string(480, 'm'), 3), 0, 2},
                    Seitenfall{"zwanzigWarnungen", "Wohnhaus", "", 20, 2},
                    Seitenfall{"vierzigZeilenBemerkung", "Wohnhaus", wiederholt("Zeile", 40), 0, 2},
                    Seitenfall{"warnungenUndBemerkung", "Wohnhaus", wiederholt("Zeile", 40), 20, 2}),
    [](const testing::TestParamInfo<Seitenfall>& info) { return std::string(info.param.name); });

// A page's lines as read: the runs from one that starts at the left margin
// on, on its line, their texts joined ("µ" "1" " = 1" gives "µ1 = 1"), an
// equation's fixed blanks as blanks.
std::vector<std::string> zeilenDerSeite(const Seite& seite)
{
    std::vector<std::string> zeilen;
    double y = 0;
    for (const Textlauf& t : seite.texte) {
        if (std::fabs(t.x - Berichtsseiten::rand) < 0.01) {
            zeilen.emplace_back();
            y = t.y;
        } else if (zeilen.empty() || std::fabs(t.y - y) > 5) {
            continue;
        }
        for (std::size_t i = 0; i < t.text.size(); ++i) {
            if (t.text.compare(i, 2, "\u00A0") == 0) {
                zeilen.back() += ' ';
                ++i;
            } else {
                zeilen.back() += t.text[i];
            }
        }
    }
    return zeilen;
}

// Long entries of words, as the dialogs take them.
const std::string wohnanlage =
    "Wohnanlage Sonnenhang, Bauabschnitt 2, Haus C, Stiege 3, Dachgeschoß und Dachstuhl über Mittelteil";
const std::string dachstuhl =
    "Dachstuhl Pos. 12, Sparren und Pfetten über der Wohnung Top 14 samt Gaupe an der Nordseite";

// A case whose blocks a page break passes over: the body shifted down line
// by line by a warning box in front of it, under title blocks of long
// entries and with long Bemerkungen.
struct Blockfall {
    const char* name;
    int zone;
    const char* hoehe;
    int dach;
    const char* neigung;
    std::string eintrag; // every one-line field
    std::string bemerkung;
};

void PrintTo(const Blockfall& fall, std::ostream* aus)
{
    *aus << fall.name;
}

class Bloecke : public testing::TestWithParam<Blockfall> {};

// Whatever falls before them, µ1 and µ2, "s = µ1 · s0" and its "bzw." line,
// and the load cases' sentences, sketches and "Größte Last" each stand on
// one page with their heading; a block that does not fit starts the next.
TEST_P(Bloecke, StehenAufEinerSeite)
{
    const Blockfall& fall = GetParam();
    Berichtsinhalt d = Berichtsfall(fall.zone, fall.hoehe, fall.dach, fall.neigung, ".");
    d.zeitpunkt = {2026, 12, 24, 18, 0, 60};
    d.programm = "schneelast";
    for (const Titelfeld& feld : Titelfelder)
        d.titel[feld] = feld.zeilen == 1 ? fall.eintrag : fall.bemerkung;
    const bool zwei = d.weg.dach && d.weg.dach->weg.mu2;
    // Each block by how its lines begin; a sketch by its caption. The
    // table's notes stay with the coefficients they qualify.
    const Dachform dach = d.weg.dach->dach;
    const std::string tafelnote = dach == Dachform::Satteldach ? "Fußnote 1 der Tafel"
        : dach == Dachform::Kehldach                           ? "Haben die beiden Dachseiten"
                                                               : "µ1 = ";
    const std::vector<std::vector<std::string>> bloecke{
        {"Formbeiwerte", "µ1 = ", zwei ? "µ2 = " : "µ1 = ", tafelnote},
        {"Nominelle Schneelast", "s = µ1 · s0 = ", zwei ? "bzw. µ2 · s0 = " : "s = µ1 · s0 = "},
        {"Lastfälle", "Lastfall 1:", "Skizze Lastfall 1", "Größte Last"},
    };
    std::vector<bool> verschoben(bloecke.size(), false);
    for (int warnzeilen = 0; warnzeilen <= 60; ++warnzeilen) {
        SCOPED_TRACE(testing::Message() << warnzeilen << " Zeilen Warnung davor");
        const Berichtsseiten satz = Berichtssatz(mitWarnungen(d, warnzeilen));
        // On which page each line stands, and which begins a follow page.
        std::vector<std::pair<std::string, std::size_t>> zeilen;
        std::vector<std::string> seitenanfaenge;
        for (std::size_t k = 0; k < satz.seiten.size(); ++k) {
            const std::vector<std::string> hier = zeilenDerSeite(satz.seiten[k]);
            for (const std::string& z : hier)
                zeilen.emplace_back(z, k);
            for (const Textlauf& t : satz.seiten[k].texte)
                if (t.schnitt == Schnitt::fett && t.groesse == 8 && t.text.rfind("Lastfall ", 0) == 0)
                    zeilen.emplace_back("Skizze " + t.text, k);
            if (k > 0 && !hier.empty())
                seitenanfaenge.push_back(hier.front());
        }
        for (std::size_t b = 0; b < bloecke.size(); ++b) {
            std::vector<std::size_t> seiten;
            for (const std::string& anfang : bloecke[b]) {
                // The heading as it stands, the other lines by their start.
                const bool ueberschrift = &anfang == &bloecke[b].front();
                const auto z = std::find_if(zeilen.begin(), zeilen.end(), [&](const auto& zeile) {
                    return ueberschrift ? zeile.first == anfang : zeile.first.rfind(anfang, 0) == 0;
                });
                ASSERT_NE(z, zeilen.end()) << anfang;
                seiten.push_back(z->second);
            }
            EXPECT_EQ(std::count(seiten.begin(), seiten.end(), seiten.front()), static_cast<long>(seiten.size()))
                << bloecke[b].front() << " steht auf mehreren Seiten";
            if (std::find(seitenanfaenge.begin(), seitenanfaenge.end(), bloecke[b].front()) != seitenanfaenge.end())
                verschoben[b] = true;
        }
    }
    // The box has pushed each block over a page break at least once.
    for (std::size_t b = 0; b < bloecke.size(); ++b)
        EXPECT_TRUE(verschoben[b]) << bloecke[b].front() << " begann nie eine Seite";
}

INSTANTIATE_TEST_SUITE_P(
    Berichtssatz, Bloecke,
    testing::Values(Blockfall{"satteldach30", 1, "450", 1, "30", "Wohnhaus", ""},
                    Blockfall{"satteldach30LangeEintraege", 1, "450", 1, "30", std::string(100, 'W'), ""},
                    Blockfall{"satteldach45LangeWoerterUndBemerkung", 2, "1200", 1, "45", wohnanlage,
                              wiederholt("Zeile", 40)},
                    Blockfall{"kehldach10LangeBemerkung", 0, "300", 2, "10", "Halle",
                              wiederholt("Zeile " + std::string(480, 'm'), 3)},
                    Blockfall{"kehldach30CStern", 3, "1234", 2, "30", std::string(100, 'W'), wiederholt("Zeile", 60)},
                    Blockfall{"sheddachUnterNull", 4, "800", 3, "-45", std::string(100, 'W'), wiederholt("Zeile", 10)},
                    Blockfall{"pultdach0", 1, "450", 0, "0", "Wohnhaus", wiederholt("Zeile", 20)}),
    [](const testing::TestParamInfo<Blockfall>& info) { return std::string(info.param.name); });

// A follow page's head, as a case with long entries gives it.
struct Kopffall {
    const char* name;
    std::string projekt;
    std::string bauteil;
    // What the head shows of them: its lines, and the start of its text.
    std::size_t zeilen;
    std::string anfang;
    bool gekuerzt;
};

void PrintTo(const Kopffall& fall, std::ostream* aus)
{
    *aus << fall.name;
}

class Kopf : public testing::TestWithParam<Kopffall> {};

// A text read off a page, where the blank that ends a line is not drawn.
std::string ohneBlanks(std::string text)
{
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}

// At most three lines, cut with "…" where the entries are longer; the
// first page's title block keeps the entries whole.
TEST_P(Kopf, HoechstensDreiZeilen)
{
    const Kopffall& fall = GetParam();
    Berichtsinhalt d = Berichtsfall(1, "450", 1, "30", ".");
    d.zeitpunkt = {2026, 12, 24, 18, 0, 60};
    d.programm = "schneelast";
    d.titel[Feld("Projekt")] = fall.projekt;
    d.titel[Feld("Bauteil")] = fall.bauteil;
    d.titel[Feld("Bemerkung")] = wiederholt("Zeile", 60);
    const Berichtsseiten satz = Berichtssatz(Berichtsdokument(d));
    ASSERT_GE(satz.seiten.size(), 2u);
    for (std::size_t k = 1; k < satz.seiten.size(); ++k) {
        SCOPED_TRACE(testing::Message() << "Seite " << k + 1);
        const Seite& seite = satz.seiten[k];
        const double unten = kopfende(seite);
        std::vector<double> grundlinien;
        std::string text;
        bool kuerzung = false;
        for (const Textlauf& t : seite.texte) {
            if (t.y > unten)
                continue;
            if (std::none_of(grundlinien.begin(), grundlinien.end(), [&](double y) { return std::fabs(y - t.y) < 1; }))
                grundlinien.push_back(t.y);
            // The cell of project and part: right of the program's name.
            if (t.x > Berichtsseiten::rand + 0.34 * (Berichtsseiten::breite - 2 * Berichtsseiten::rand)
                && t.x < Berichtsseiten::rand + 0.65 * (Berichtsseiten::breite - 2 * Berichtsseiten::rand))
                text += t.text;
            kuerzung = kuerzung || t.text.find("…") != std::string::npos;
        }
        EXPECT_EQ(grundlinien.size(), fall.zeilen);
        EXPECT_EQ(ohneBlanks(text).rfind(ohneBlanks(fall.anfang), 0), 0u) << text;
        EXPECT_EQ(kuerzung, fall.gekuerzt) << text;
    }
    // Page 1 has the entries whole, up to their fields' length.
    std::string erste;
    for (const Textlauf& t : satz.seiten.front().texte)
        erste += t.text;
    EXPECT_NE(ohneBlanks(erste).find(ohneBlanks(fall.projekt)), std::string::npos);
    EXPECT_NE(ohneBlanks(erste).find(ohneBlanks(fall.bauteil)), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Berichtssatz, Kopf,
    testing::Values(Kopffall{"kurz", "Wohnhaus", "Dach", 1, "Wohnhaus – Dach", false},
                    Kopffall{"keineEintraege", "", "", 1, "", false},
                    Kopffall{"nurLangesProjekt", std::string(100, 'W'), "", 3, "WWWWWWWWWW", true},
                    Kopffall{"nurLangesBauteil", "", std::string(100, 'W'), 3, "WWWWWWWWWW", true},
                    Kopffall{"beideLang", std::string(100, 'W'), std::string(100, 'M'), 3, "WWWWWWWWWW", true},
                    Kopffall{"langeWoerter", wohnanlage, dachstuhl, 3, "Wohnanlage Sonnenhang, Bauabschnitt", true},
                    Kopffall{"projektLangBauteilKurz", std::string(100, 'W'), "Dach", 3, "WWWWWWWWWW", true},
                    Kopffall{"zweiZeilenOhneKuerzung", "Wohnanlage Sonnenhang", "Dachstuhl Pos. 12", 2,
                             "Wohnanlage Sonnenhang", false}),
    [](const testing::TestParamInfo<Kopffall>& info) { return std::string(info.param.name); });

// A one-page report is a small file: the fonts' subsets, their maps and
// the pages compressed.
TEST(Berichtsdatei, EineSeiteIstKlein)
{
    Berichtsinhalt d = Berichtsfall(1, "450", 0, "0", ".");
    d.zeitpunkt = {2026, 12, 24, 18, 0, 60};
    d.programm = "schneelast";
    ASSERT_EQ(Berichtssatz(Berichtsdokument(d)).seiten.size(), 1u);
    const std::string pdf = Berichtsdatei(d);
    EXPECT_EQ(pdf.rfind("%PDF-1.4\n", 0), 0u);
    EXPECT_LE(pdf.size(), 60000u);
}

} // namespace
