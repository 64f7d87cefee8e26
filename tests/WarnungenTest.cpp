#include "Berichtsfall.h"
#include "Warnungen.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Fall {
    const char* name;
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
        for (const std::string& warnung : *liste)
            text += (text.empty() ? "" : " | ") + warnung;
    return text;
}

class WarnungenFuer : public testing::TestWithParam<Fall> {};

TEST_P(WarnungenFuer, SagenWasNichtGelesenOderNichtWirklichIst)
{
    const Fall& f = GetParam();
    EXPECT_EQ(alle(Warnen(Berichtsfall(f.zone, f.hoehe, f.dach, f.neigung, ","))), f.warnung);
}

INSTANTIATE_TEST_SUITE_P(Eingaben, WarnungenFuer, testing::Values(
    Fall{"standardwerte", 1, "450", 0, "0", ""},
    Fall{"dezimalpunkt", 1, "450.5", 1, "30.5", ""},
    Fall{"exponentUndVorzeichen", 1, " +1e3 ", 1, "0", ""},
    Fall{"nullMitNachkommastellen", 1, "0.000", 1, "0", ""},
    Fall{"tausenderpunkt", 4, "1.234", 0, "0",
         "Seehöhe: eingegeben „1.234“, gerechnet mit 1,234 m. Ist 1234 m gemeint, bitte ohne Punkt eingeben."},
    Fall{"mehrereTausenderpunkte", 1, "1.234.567", 0, "0",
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
         "Seehöhe ∞ m: höher als der höchste Punkt Österreichs (3798 m). | Die Schneeregellast s<sub>0</sub> ist "
         "keine Zahl („—“). | Die nominelle Schneelast s = µ<sub>1</sub> · s<sub>0</sub> ist keine Zahl („—“)."},
    Fall{"grossglockner", 1, "3798", 0, "0", ""},
    Fall{"darueber", 1, "3798.5", 0, "0", "Seehöhe 3798,5 m: höher als der höchste Punkt Österreichs (3798 m)."},
    Fall{"meeresspiegel", 1, "0", 0, "90", ""},
    Fall{"unterDemMeer", 1, "-0.5", 0, "0", "Seehöhe −0,5 m: unter dem Meeresspiegel."},
    Fall{"steilerAlsSenkrecht", 1, "450", 2, "90.5", "Dachneigung 90,5°: über 90°."},
    Fall{"negativeLast", 1, "450", 3, "-31",
         "Dachneigung −31°: unter 0°. | Die Last µ<sub>2</sub> · s<sub>0</sub> = −0,06 kN/m² ist negativ."},
    Fall{"ohneLastzone", -1, "450", 0, "0",
         "Lastzone: keine gewählt. Die Seehöhe wurde nicht gelesen; gerechnet ist mit s<sub>0</sub> = 0,00 kN/m² aus "
         "einer früheren Berechnung."},
    Fall{"ohneDachform", 1, "450", -1, "0",
         "Dachform: keine gewählt. Die Dachneigung wurde nicht gelesen; die nominelle Schneelast stammt aus einer "
         "früheren Berechnung."}),
    [](const testing::TestParamInfo<Fall>& info) { return std::string(info.param.name); });

// A list whose field was typed over computes with its selected entry.
TEST(Warnungen, NennenDenUeberschriebenenEintrag)
{
    Berichtsinhalt inhalt = Berichtsfall(1, "450", 0, "0", ",");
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
    EXPECT_EQ(w.lesung[0], "Seehöhe: eingegeben „" + std::string(40, '9') + "…“ (1000002 Zeichen), gerechnet mit ∞ m. "
                           "Was der Zahl folgt, zählt nicht.");
}

} // namespace
