#include "Berichtsfall.h"
#include "Warnungen.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Fall {
    const char* name;
    // List index as in the window, -1 for no selected entry.
    int zone;
    std::string hoehe;
    int dach;
    std::string neigung;
    // What the box says, in one line; empty where it stays away.
    std::string warnung;
};

void PrintTo(const Fall& fall, std::ostream* os)
{
    *os << fall.name;
}

std::string alle(const Warnungen& w)
{
    std::string text;
    for (const auto* liste : {&w.lesung, &w.bereich})
        for (const Text& warnung : *liste)
            text += (text.empty() ? "" : " | ") + warnung.klartext();
    return text;
}

class WarnungenFuer : public testing::TestWithParam<Fall> {};

TEST_P(WarnungenFuer, SagenWasNichtGelesenOderNichtWirklichIst)
{
    const Fall& f = GetParam();
    // The comma only affects numbers in the messages. The inputs are still read with a point,
    // which is why "30,5" counts as 30.
    EXPECT_EQ(alle(Warnen(Berichtsfall(f.zone, f.hoehe, f.dach, f.neigung, ","))), f.warnung);
}

INSTANTIATE_TEST_SUITE_P(
    Eingaben, WarnungenFuer,
    testing::Values(
        Fall{"standardwerte", 1, "450", 0, "0", ""},
        Fall{"dezimalpunkt", 1, "450.5", 1, "30.5", ""},
        Fall{"exponentUndVorzeichen", 1, " +1e3 ", 1, "0", ""},
        Fall{"nullMitNachkommastellen", 1, "0.000", 1, "0", ""},
        Fall{"tausenderpunkt", 4, "1.234", 0, "0",
             "Seehöhe: eingegeben „1.234“, gerechnet mit 1,234 m. Ist 1234 m gemeint, bitte ohne Punkt eingeben."},
        Fall{
            "mehrereTausenderpunkte", 1, "1.234.567", 0, "0",
            "Seehöhe: eingegeben „1.234.567“, gerechnet mit 1,234 m. Ist 1234567 m gemeint, bitte ohne Punkt eingeben."},
        Fall{"kleinerDezimalpunktKeinTausender", 1, "0.500", 0, "0", ""},
        Fall{"neigungMitPunktKeinTausender", 1, "450", 0, "10.000", ""},
        Fall{"dezimalkomma", 1, "450", 0, "30,5",
             "Dachneigung: eingegeben „30,5“, gerechnet mit 30°. Ist 30,5° gemeint, bitte „30.5“ eingeben: Der "
             "Dezimaltrenner ist der Punkt, Tausender stehen ohne Trennzeichen."},
        Fall{"deutscheSchreibweise", 1, "1.234,5", 0, "0",
             "Seehöhe: eingegeben „1.234,5“, gerechnet mit 1,234 m. Ist 1234,5 m gemeint, bitte „1234.5“ eingeben: Der "
             "Dezimaltrenner ist der Punkt, Tausender stehen ohne Trennzeichen."},
        Fall{"einheitDahinter", 1, "450 m", 0, "0",
             "Seehöhe: eingegeben „450 m“, gerechnet mit 450 m. Was der Zahl folgt, zählt nicht."},
        Fall{"leer", 1, "", 0, "0", "Seehöhe: Feld leer, gerechnet mit 0 m."},
        Fall{"nurLeerzeichen", 1, "  ", 0, "0", "Seehöhe: Feld leer, gerechnet mit 0 m."},
        Fall{"keineZahl", 1, "450", 0, "flach", "Dachneigung: eingegeben „flach“, keine Zahl; gerechnet mit 0°."},
        Fall{"halbGetippt", 1, "450", 0, "-", "Dachneigung: eingegeben „-“, keine Zahl; gerechnet mit 0°."},
        Fall{"zuKlein", 1, "1e-400", 0, "0",
             "Seehöhe: eingegeben „1e-400“, eine Zahl näher bei 0, als der Rechner sie darstellt; gerechnet mit 0 m."},
        Fall{"zuGross", 1, "1e400", 0, "0",
             "Seehöhe: eingegeben „1e400“, eine Zahl jenseits dessen, was der Rechner darstellt; gerechnet mit ∞ m. | "
             "Seehöhe ∞ m: höher als der höchste Punkt Österreichs (3798 m). | Die Schneeregellast s0 ist "
             "keine Zahl („—“). | Die nominelle Schneelast s = µ1 · s0 ist keine Zahl („—“)."},
        Fall{"grossglockner", 1, "3798", 0, "0", ""},
        Fall{"darueber", 1, "3798.5", 0, "0", "Seehöhe 3798,5 m: höher als der höchste Punkt Österreichs (3798 m)."},
        Fall{"meeresspiegel", 1, "0", 0, "90", ""},
        Fall{"unterDemMeer", 1, "-0.5", 0, "0", "Seehöhe −0,5 m: unter dem Meeresspiegel."},
        Fall{"steilerAlsSenkrecht", 1, "450", 2, "90.5", "Dachneigung 90,5°: über 90°."},
        Fall{"negativeLast", 1, "450", 3, "-31",
             "Dachneigung −31°: unter 0°. | Die Last µ2 · s0 ≈ −0,06 kN/m² ist negativ."},
        Fall{"ohneLastzone", -1, "450", 0, "0",
             "Lastzone: keine gewählt. Die Seehöhe wurde nicht gelesen; gerechnet ist mit s0 = 0,00 kN/m² aus "
             "einer früheren Berechnung."},
        Fall{"ohneDachform", 1, "450", -1, "0",
             "Dachform: keine gewählt. Die Dachneigung wurde nicht gelesen; die nominelle Schneelast stammt aus einer "
             "früheren Berechnung."}),
    [](const testing::TestParamInfo<Fall>& info) { return std::string(info.param.name); });

// A list whose field was typed over computes with its selected entry.
TEST(Warnungen, NennenDenUeberschriebenenEintrag)
{
    Berichtsinhalt inhalt = Berichtsfall(1, "450", 0, "0", ",");
    // The typed text is set apart from the selected index, which stays at 1 and 0. The computation
    // follows the index, and the warning names both.
    inhalt.zoneGetippt = "Lastzone E";
    inhalt.dachGetippt = "Flachdach";
    EXPECT_EQ(alle(Warnen(inhalt)),
              "Lastzone: eingegeben „Lastzone E“, gerechnet mit „Lastzone B“, dem gewählten Eintrag der Liste. | "
              "Dachform: eingegeben „Flachdach“, gerechnet mit „Pultdächer“, dem gewählten Eintrag der Liste.");
}

// A megabyte is quoted cut, its warning read in time linear in its length.
TEST(Warnungen, ZitierenEinenMegabyteGekuerzt)
{
    const Warnungen w = Warnen(Berichtsfall(1, std::string(1000000, '9') + ",5", 0, "0", ","));
    ASSERT_FALSE(w.lesung.empty());
    EXPECT_EQ(w.lesung[0],
              "Seehöhe: eingegeben „" + std::string(40, '9')
                  + "…“ (1000002 Zeichen), gerechnet mit ∞ m. "
                    "Was der Zahl folgt, zählt nicht.");
}

// The window's note beside each input: one short line where the report's
// box says that a text was not read as it stands, in the window's separator;
// none for a plain number, nor for a value that is only unreal. Where the
// separator is the point, the number read looks as typed: a word says how
// its point was read.
struct Hinweisfall {
    const char* name;
    std::string hoehe;
    std::string neigung;
    // Separator for the number that was read; the quoted input keeps the characters as typed, so
    // "1.234" is followed by 1,234 or 1.234.
    std::string trenner;
    // Empty where no note is expected.
    std::string hoehenhinweis;
    std::string neigungshinweis;
};

void PrintTo(const Hinweisfall& fall, std::ostream* os)
{
    *os << fall.name;
}

class HinweiseFuer : public testing::TestWithParam<Hinweisfall> {};

TEST_P(HinweiseFuer, SagenImFensterWasGelesenWurde)
{
    const Hinweisfall& f = GetParam();
    // Zone and roof type are fixed to selected entries with nothing typed over them, so their two
    // notes have to stay empty whatever the number fields hold.
    const Lesehinweise h = Hinweisen(Berichtsfall(1, f.hoehe, 0, f.neigung, f.trenner));
    EXPECT_EQ(h.zone, "");
    EXPECT_EQ(h.hoehe, f.hoehenhinweis);
    EXPECT_EQ(h.dach, "");
    EXPECT_EQ(h.neigung, f.neigungshinweis);
}

INSTANTIATE_TEST_SUITE_P(
    Eingaben, HinweiseFuer,
    testing::Values(
        Hinweisfall{"zahlen", "450.5", "30", ",", "", ""},
        Hinweisfall{"exponent", " 1e3 ", "-5", ",", "", ""},
        Hinweisfall{"nurUnwirklich", "5000", "95", ",", "", ""},
        Hinweisfall{"tausenderpunkt", "1.234", "0", ",", "„1.234“ gelesen als 1,234 m (Dezimalpunkt)", ""},
        Hinweisfall{"tausenderpunktEnglisch", "1.234", "0", ".", "„1.234“ gelesen als 1.234 m (Dezimalpunkt)", ""},
        Hinweisfall{"zweiTausendergruppenEnglisch", "1.234.567", "0", ".",
                    "„1.234.567“ gelesen als 1.234 m (Dezimalpunkt)", ""},
        Hinweisfall{"dezimalkomma", "450", "30,5", ",", "", "„30,5“ gelesen als 30°"},
        Hinweisfall{"dezimalkommaEnglisch", "450", "30,5", ".", "", "„30,5“ gelesen als 30°"},
        Hinweisfall{"textDahinter", "450m", "30 Grad", ",", "„450m“ gelesen als 450 m", "„30 Grad“ gelesen als 30°"},
        Hinweisfall{"leer", "", " ", ",", "Feld leer, gelesen als 0 m", "Feld leer, gelesen als 0°"},
        Hinweisfall{"keineZahl", "hoch", "-", ",", "„hoch“ gelesen als 0 m", "„-“ gelesen als 0°"},
        Hinweisfall{"jenseitsDesZahlenbereichs", "1e400", "-1e400", ",", "„1e400“ gelesen als ∞ m",
                    "„-1e400“ gelesen als −∞°"},
        Hinweisfall{"naeherBeiNull", "1e-400", "0", ",", "„1e-400“ gelesen als 0 m", ""},
        Hinweisfall{"langGekuerzt", "1234567890123456789,5", "0", ",",
                    "„1234567890123456…“ gelesen als 1234567890123456800 m", ""},
        Hinweisfall{"steuerzeichen", "450\tm", "0", ",", "„450 m“ gelesen als 450 m", ""}),
    [](const testing::TestParamInfo<Hinweisfall>& info) { return std::string(info.param.name); });

// A list whose field was typed over, or without a selected entry.
TEST(Hinweise, NennenDenEintragDerListe)
{
    // The two lists are in different states on purpose: the zone has a selected entry under the
    // typed text, the roof type has none. The first note can therefore name the entry used, while
    // the second can only say that none is selected.
    Berichtsinhalt inhalt = Berichtsfall(1, "450", -1, "0", ",");
    inhalt.zoneGetippt = "Lastzone E";
    inhalt.dachGetippt = "Flachdach";
    const Lesehinweise h = Hinweisen(inhalt);
    EXPECT_EQ(h.zone, "„Lastzone E“ gelesen als „Lastzone B“");
    EXPECT_EQ(h.dach, "„Flachdach“: keine Dachform gewählt");
    // The slope is a plain number and gets no note, even though no roof type is there to use it.
    EXPECT_EQ(h.neigung, "");
}

} // namespace
