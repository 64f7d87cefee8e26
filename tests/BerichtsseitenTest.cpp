#include "Berichtsdatei.h"
#include "Berichtsfall.h"
#include "Berichtshtml.h"
#include "Berichtsseiten.h"
#include "Satzschrift.h"
#include "Titelfelder.h"

#include <gtest/gtest.h>

#include <algorithm>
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

std::string wiederholt(const std::string& zeile, int n)
{
    std::string text;
    for (int i = 1; i <= n; ++i)
        text += (i > 1 ? "\n" : "") + zeile + " " + std::to_string(i);
    return text;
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
        d.titel.*feld.eintrag = std::string(feld.zeichen, 'W');
    d.titel.projekt = fall.projekt;
    d.titel.bemerkung = fall.bemerkung;
    std::string warnungen;
    if (fall.warnzeilen > 0) {
        warnungen = "<table class=\"achtung\" border=\"2\" cellspacing=\"0\" cellpadding=\"6\" width=\"100%\"><tr><td>"
                    "<p class=\"achtung\"><b>Achtung</b></p>\n";
        for (int i = 1; i <= fall.warnzeilen; ++i)
            warnungen += "<p>– Warnung " + std::to_string(i) + ": ein Wert, den kein wirkliches Dach hat.</p>\n";
        warnungen += "</td></tr></table>\n";
    }
    const Berichtsseiten satz = Berichtssatz(d, warnungen + Berichtskoerper(d));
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
    EXPECT_EQ(bemerkungszeilen, fall.bemerkung.empty() ? 0 : std::count(fall.bemerkung.begin(), fall.bemerkung.end(), '\n') + 1);
    EXPECT_EQ(warnungenGesehen, fall.warnzeilen);
}

INSTANTIATE_TEST_SUITE_P(
    Berichtssatz, Seiten,
    testing::Values(Seitenfall{"kurz", "Wohnhaus", "", 0, 1},
                    Seitenfall{"laengsteEintraege", std::string(100, 'W'), wiederholt("Zeile " + std::string(480, 'm'), 3), 0, 2},
                    Seitenfall{"zwanzigWarnungen", "Wohnhaus", "", 20, 2},
                    Seitenfall{"vierzigZeilenBemerkung", "Wohnhaus", wiederholt("Zeile", 40), 0, 2},
                    Seitenfall{"warnungenUndBemerkung", "Wohnhaus", wiederholt("Zeile", 40), 20, 2}),
    [](const testing::TestParamInfo<Seitenfall>& info) { return std::string(info.param.name); });

// A one-page report is a small file: the fonts' subsets, their maps and
// the pages compressed.
TEST(Berichtsdatei, EineSeiteIstKlein)
{
    Berichtsinhalt d = Berichtsfall(1, "450", 0, "0", ".");
    d.zeitpunkt = {2026, 12, 24, 18, 0, 60};
    d.programm = "schneelast";
    ASSERT_EQ(Berichtssatz(d).seiten.size(), 1u);
    const std::string pdf = Berichtsdatei(d);
    EXPECT_EQ(pdf.rfind("%PDF-1.4\n", 0), 0u);
    EXPECT_LE(pdf.size(), 60000u);
}

} // namespace
