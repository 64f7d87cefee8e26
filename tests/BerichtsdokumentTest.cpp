#include "Berichtsdokument.h"
#include "Berichtsfall.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// What a sheet promises whatever its case: its sections in order, the box
// with what was misread or is unreal, the sentence of the largest load, and
// the signatures, or the sentence that forbids them.
struct Dokumentfall {
    const char* name;
    int zone;
    const char* hoehe;
    int dach;
    const char* neigung;
    const char* bemerkung;
    std::vector<std::string> abschnitte;
    // Each list of the box: its first sentence and its items.
    std::vector<std::vector<std::string>> achtung;
    std::string groessteLast;
    bool unterschriften;
};

void PrintTo(const Dokumentfall& fall, std::ostream* aus)
{
    *aus << fall.name;
}

const std::vector<std::string> alleAbschnitte{"Grundlagen",           "Eingaben",  "Schneeregellast", "Formbeiwerte",
                                              "Nominelle Schneelast", "Lastfälle", "Ergebnis",        "Unterschriften"};

std::vector<std::string> mit(std::vector<std::string> abschnitte, const std::string& dazu, const std::string& vor)
{
    abschnitte.insert(std::find(abschnitte.begin(), abschnitte.end(), vor), dazu);
    return abschnitte;
}

std::vector<std::string> ohne(std::vector<std::string> abschnitte, const std::string& weg)
{
    std::erase(abschnitte, weg);
    return abschnitte;
}

const std::string tragwerksplaner =
    ". Welcher Lastfall für ein Bauteil maßgebend ist, entscheidet der Tragwerksplaner.";

class Dokumente : public testing::TestWithParam<Dokumentfall> {};

TEST_P(Dokumente, HabenIhreAbschnitteUndSaetze)
{
    const Dokumentfall& fall = GetParam();
    Berichtsinhalt d = Berichtsfall(fall.zone, fall.hoehe, fall.dach, fall.neigung, ".");
    d.titel[Feld("Bemerkung")] = fall.bemerkung;
    const Dokument dokument = Berichtsdokument(d);
    std::vector<std::string> abschnitte;
    std::vector<std::vector<std::string>> achtung;
    std::string groessteLast;
    bool unterschriften = false, gesperrt = false;
    for (const Block& b : dokument.koerper) {
        if (const auto* u = std::get_if<Ueberschrift>(&b.inhalt))
            abschnitte.push_back(u->text);
        if (const auto* a = std::get_if<Absatz>(&b.inhalt); a && a->text.klartext().starts_with("Größte Last"))
            groessteLast = a->text.klartext();
        if (const auto* k = std::get_if<Kasten>(&b.inhalt)) {
            EXPECT_EQ(k->titel, "Achtung");
            for (const Kasten::Liste& l : k->listen) {
                achtung.push_back({l.einleitung.klartext()});
                for (const Text& punkt : l.punkte)
                    achtung.back().push_back(punkt.klartext());
            }
        }
        unterschriften = unterschriften || std::holds_alternative<Unterschriften>(b.inhalt);
        gesperrt = gesperrt || std::holds_alternative<Sperrvermerk>(b.inhalt);
    }
    EXPECT_EQ(abschnitte, fall.abschnitte);
    EXPECT_EQ(achtung, fall.achtung);
    EXPECT_EQ(groessteLast, fall.groessteLast);
    EXPECT_EQ(unterschriften, fall.unterschriften);
    EXPECT_EQ(gesperrt, !fall.unterschriften);
}

INSTANTIATE_TEST_SUITE_P(
    Berichtsdokument, Dokumente,
    testing::Values(
        Dokumentfall{"Standard",
                     1,
                     "450",
                     0,
                     "0",
                     "",
                     alleAbschnitte,
                     {},
                     "Größte Last auf dem Dach: 1,68 kN/m², in Lastfall 1" + tragwerksplaner,
                     true},
        Dokumentfall{"SatteldachZweiLastfaelle",
                     1,
                     "450",
                     1,
                     "30",
                     "",
                     alleAbschnitte,
                     {},
                     "Größte Last auf dem Dach: 1,68 kN/m², in den Lastfällen 1 und 2" + tragwerksplaner,
                     true},
        Dokumentfall{"MitBemerkung",
                     4,
                     "1000",
                     2,
                     "30",
                     "Zeile 1\nZeile 2",
                     mit(alleAbschnitte, "Bemerkung", "Unterschriften"),
                     {},
                     "Größte Last auf dem Dach: 4,18 kN/m², in Lastfall 1" + tragwerksplaner,
                     true},
        Dokumentfall{"PunktAlsTausender",
                     1,
                     "1.234",
                     3,
                     "15",
                     "",
                     alleAbschnitte,
                     {{"Eine Eingabe wurde nicht so gelesen, wie sie dasteht:",
                       "Seehöhe: eingegeben „1.234“, gerechnet mit 1,234 m. Ist 1234 m gemeint, bitte ohne Punkt "
                       "eingeben."}},
                     "Größte Last auf dem Dach: 2,62 kN/m², in Lastfall 1" + tragwerksplaner,
                     true},
        Dokumentfall{"UnterDemMeer",
                     1,
                     "-12",
                     1,
                     "30",
                     "",
                     alleAbschnitte,
                     {{"Werte, die kein wirkliches Dach in Österreich hat:",
                       "Seehöhe −12 m: unter dem Meeresspiegel."}},
                     "Größte Last auf dem Dach: 1,77 kN/m², in den Lastfällen 1 und 2" + tragwerksplaner,
                     false},
        Dokumentfall{"OhneDachform",
                     1,
                     "450",
                     -1,
                     "30",
                     "",
                     ohne(alleAbschnitte, "Lastfälle"),
                     {{"Eine Eingabe wurde nicht so gelesen, wie sie dasteht:",
                       "Dachform: keine gewählt. Die Dachneigung wurde nicht gelesen; die nominelle Schneelast "
                       "stammt aus einer früheren Berechnung."}},
                     "",
                     true}),
    [](const testing::TestParamInfo<Dokumentfall>& info) { return std::string(info.param.name); });

// The PDF's name, on the desktop and the page alike: the case, after the
// Bauteil / Position where the title block gives one, so that two positions
// of the same case get two files; what no file system takes in a name
// becomes a dash.
struct Namensfall {
    const char* name;
    int zone;
    const char* hoehe;
    int dach;
    const char* neigung;
    std::string bauteil;
    std::string datei;
};

void PrintTo(const Namensfall& fall, std::ostream* aus)
{
    *aus << fall.name;
}

class Dateinamen : public testing::TestWithParam<Namensfall> {};

TEST_P(Dateinamen, NennenBauteilUndFall)
{
    const Namensfall& fall = GetParam();
    Berichtsinhalt d = Berichtsfall(fall.zone, fall.hoehe, fall.dach, fall.neigung, ",");
    d.titel[Feld("Bauteil")] = fall.bauteil;
    d.titel[Feld("Projekt")] = "Wohnhaus Muster";
    EXPECT_EQ(Berichtsdateiname(d), fall.datei);
}

INSTANTIATE_TEST_SUITE_P(
    Berichtsdokument, Dateinamen,
    testing::Values(
        Namensfall{"ohneBauteil", 1, "450", 0, "0", "", "Schneelast Lastzone B 450 m Pultdächer 0°.pdf"},
        Namensfall{"nurLeerzeichen", 1, "450", 0, "0", "   ", "Schneelast Lastzone B 450 m Pultdächer 0°.pdf"},
        Namensfall{"mitBauteil", 1, "450", 0, "0", "Dach, Pos. 1",
                   "Schneelast Dach, Pos. 1 – Lastzone B 450 m Pultdächer 0°.pdf"},
        Namensfall{"zweitePositionDesselbenFalls", 1, "450", 0, "0", "Vordach, Pos. 2",
                   "Schneelast Vordach, Pos. 2 – Lastzone B 450 m Pultdächer 0°.pdf"},
        Namensfall{"leerzeichenRundum", 3, "800", 1, "45", "  Pos. 3  ",
                   "Schneelast Pos. 3 – Lastzone C-Stern 800 m Satteldächer 45°.pdf"},
        Namensfall{"zeichenDieKeinDateisystemNimmt", 1, "1.234", 2, "30,5", "Pos. 4/5: \"Süd\" <alt>|neu? *\\",
                   "Schneelast Pos. 4-5- -Süd- -alt--neu- -Stern- – Lastzone B 1,234 m Kehldächer 30°.pdf"},
        Namensfall{"steuerzeichenUndZeilen", 1, "450", 0, "0", "Dach\r\nNord\tWest",
                   "Schneelast Dach Nord-West – Lastzone B 450 m Pultdächer 0°.pdf"},
        Namensfall{"langGekuerzt", 1, "450", 0, "0", std::string(90, 'x'),
                   "Schneelast " + std::string(80, 'x') + " – Lastzone B 450 m Pultdächer 0°.pdf"},
        Namensfall{"ohneLastzoneUndDachform", -1, "450", -1, "0", "Dach", "Schneelast Dach.pdf"}),
    [](const testing::TestParamInfo<Namensfall>& info) { return std::string(info.param.name); });

// The sheet's own entries stand beside the fields, the date first; a field
// that the sheet prints only where filled takes no row where empty, and
// the entries are cut to the field's room.
TEST(Berichtsdokument, Titelzeilen)
{
    Berichtsinhalt d = Berichtsfall(1, "450", 1, "30", ".");
    d.titel[Feld("Projekt")] = std::string(120, 'W');
    d.zeitpunkt = {2026, 12, 24, 18, 5, 60};
    d.programm = "schneelast";
    const Dokument dokument = Berichtsdokument(d);
    // The one-line fields in the table's order, those printed only where
    // filled left out.
    std::vector<std::string> namen, felder;
    for (const Titelzeile& z : dokument.titelzeilen)
        namen.push_back(z.name);
    for (const Titelfeld& feld : Titelfelder)
        if (feld.zeilen == 1 && feld.auchLeer)
            felder.push_back(feld.name);
    ASSERT_EQ(namen, felder);
    const Titelzeile& erste = dokument.titelzeilen.front();
    EXPECT_EQ(erste.eintrag, std::string(100, 'W') + "…");
    ASSERT_TRUE(erste.angabe);
    EXPECT_EQ(erste.angabe->name, "Datum");
    EXPECT_EQ(erste.angabe->wert, "24.12.2026 18:05");
    EXPECT_EQ(dokument.titelzeilen[3].angabe->wert, "Lastzone B, 450 m; Satteldach, 30°");
    EXPECT_FALSE(dokument.titelzeilen.back().angabe);
    // The head of further pages has the whole entry, and cuts it itself.
    EXPECT_EQ(dokument.projekt, std::string(120, 'W'));
}

} // namespace
