#include "Rechnen.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct Durchlauf {
    const char* name;
    // Index in the zone list; -1 stands for no selection, and 5 lies past the last zone.
    int zone;
    std::string hoehe;
    int dach;
    std::string neigung;
    std::string schneeregellast;
    // No value means that the pass gives no such line at all, which is not the same as an empty
    // text.
    std::optional<std::string> nominelleSchneelast;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Durchlauf. Without it a failing case would be printed as raw bytes.
void PrintTo(const Durchlauf& d, std::ostream* os)
{
    *os << d.name;
}

class RechnenBeispiele : public testing::TestWithParam<Durchlauf> {};

TEST_P(RechnenBeispiele, GibtDieZeilenDesBeispiels)
{
    const Durchlauf& d = GetParam();
    // New for each row: the rows without a valid zone expect 0.00 because nothing has been stored
    // before.
    Lastwerte werte;
    const Ergebniszeilen zeilen = Rechnen(d.zone, d.hoehe, d.dach, d.neigung, werte, ".");
    EXPECT_EQ(zeilen.schneeregellast, d.schneeregellast);
    EXPECT_EQ(zeilen.nominelleSchneelast, d.nominelleSchneelast);
}

INSTANTIATE_TEST_SUITE_P(
    Beispiele, RechnenBeispiele,
    testing::Values(
        Durchlauf{"standardwerte", 1, "450", 0, "0", "Schneeregellast = 1.68  kN/m²",
                  "nominelle Schneelast = 1.68  kN/m²"},
        Durchlauf{"satteldach45", 1, "450", 1, "45", "Schneeregellast = 1.68  kN/m²",
                  "nominelle Schneelast = 0.84  kN/m²   bzw.   0.42  kN/m²"},
        Durchlauf{"kehldach20ZoneCStern", 3, "500", 2, "20", "Schneeregellast = 3.80  kN/m²",
                  "nominelle Schneelast = 3.80  kN/m²   bzw.   5.70  kN/m²"},
        Durchlauf{"sheddachMinus60", 1, "450", 3, "-60", "Schneeregellast = 1.68  kN/m²",
                  "nominelle Schneelast = 1.68  kN/m²   bzw.   -1.68  kN/m²"},
        Durchlauf{"leereHoehe", 1, "", 0, "0", "Schneeregellast = 1.75  kN/m²", "nominelle Schneelast = 1.75  kN/m²"},
        Durchlauf{"kommaInDerNeigungLiestDreissig", 1, "450", 0, "30,5", "Schneeregellast = 1.68  kN/m²",
                  "nominelle Schneelast = 1.68  kN/m²"},
        Durchlauf{"ohneDachform", 1, "450", -1, "0", "Schneeregellast = 1.68  kN/m²", std::nullopt},
        Durchlauf{"dachformUeberDemBereich", 1, "450", 4, "0", "Schneeregellast = 1.68  kN/m²", std::nullopt},
        Durchlauf{"ohneZoneVonAnfangAn", -1, "450", 0, "0", "Schneeregellast = 0.00  kN/m²",
                  "nominelle Schneelast = 0.00  kN/m²"},
        Durchlauf{"zoneUeberDemBereich", 5, "450", 0, "0", "Schneeregellast = 0.00  kN/m²",
                  "nominelle Schneelast = 0.00  kN/m²"},
        Durchlauf{"riesigeHoehe", 1, "1e200", 0, "0", "Schneeregellast = \u221E  kN/m²",
                  "nominelle Schneelast = \u221E  kN/m²"},
        // Beyond the double range the parabola gives inf - inf, which is no number.
        Durchlauf{"unendlicheHoehe", 1, "1e400", 0, "0", "Schneeregellast = \u2014  kN/m²",
                  "nominelle Schneelast = \u2014  kN/m²"},
        Durchlauf{"unendlichMalNull", 1, "1e200", 1, "60", "Schneeregellast = \u221E  kN/m²",
                  "nominelle Schneelast = \u2014  kN/m²   bzw.   \u2014  kN/m²"}),
    [](const testing::TestParamInfo<Durchlauf>& info) { return std::string(info.param.name); });

TEST(Rechnen, HaeltDieLastwerteDesBeispiels)
{
    Lastwerte werte;
    Rechnen(1, "450", 1, "45", werte, ".");
    EXPECT_DOUBLE_EQ(werte.s0, 1.676875);
    // The factors 0.5 and 0.25 are exact in binary and may be compared with EXPECT_EQ; s0 and s
    // are decimal results and get the few units of tolerance of EXPECT_DOUBLE_EQ.
    EXPECT_EQ(werte.mu1, 0.5);
    EXPECT_EQ(werte.mu2, 0.25);
    EXPECT_DOUBLE_EQ(werte.s, 0.8384375);
}

TEST(Rechnen, SetztDenDezimaltrennerEin)
{
    Lastwerte werte;
    const Ergebniszeilen zeilen = Rechnen(2, "450", 2, "20", werte, ",");
    EXPECT_EQ(zeilen.schneeregellast, "Schneeregellast = 2,25  kN/m²");
    // The second figure is 1.5 * 2.2493 = 3.37395, taken from the unrounded s0; starting from the
    // shown 2,25 would give 3,38.
    EXPECT_EQ(zeilen.nominelleSchneelast, "nominelle Schneelast = 2,25  kN/m²   bzw.   3,37  kN/m²");
}

TEST(Rechnen, BehaeltS0OhneZone)
{
    Lastwerte werte;
    Rechnen(2, "450", 0, "0", werte, ".");
    const double s0 = werte.s0;
    EXPECT_DOUBLE_EQ(s0, 2.2493);
    // The height of 1000 must have no effect without a zone, while the roof step still runs, on
    // the s0 kept from the first pass.
    const Ergebniszeilen zeilen = Rechnen(-1, "1000", 1, "45", werte, ".");
    EXPECT_EQ(werte.s0, s0);
    EXPECT_EQ(zeilen.schneeregellast, "Schneeregellast = 2.25  kN/m²");
    EXPECT_EQ(werte.s, 0.5 * s0);
}

TEST(Rechnen, BehaeltDieDachwerteOhneDachform)
{
    Lastwerte werte;
    Rechnen(1, "450", 3, "20", werte, ".");
    // A copy, since the next call writes to werte itself.
    const Lastwerte vorher = werte;
    const Ergebniszeilen zeilen = Rechnen(0, "1500", -1, "80", werte, ".");
    // The zone step doesn't wait for the roof: 0.71 - 0.45 + 5.805 = 6.065, rounded half up to
    // 6.07.
    EXPECT_EQ(zeilen.schneeregellast, "Schneeregellast = 6.07  kN/m²");
    EXPECT_FALSE(zeilen.nominelleSchneelast);
    EXPECT_EQ(werte.s, vorher.s);
    EXPECT_EQ(werte.mu1, vorher.mu1);
    EXPECT_EQ(werte.mu2, vorher.mu2);
}

TEST(Rechnen, PultdachBehaeltMu2UndVerliertDenZweitenTeil)
{
    Lastwerte werte;
    Rechnen(1, "450", 2, "20", werte, ".");
    EXPECT_EQ(werte.mu2, 1.5);
    const Ergebniszeilen zeilen = Rechnen(1, "450", 0, "20", werte, ".");
    // The second part has to depend on the roof type of this pass, not on mu2 being non-zero, as
    // mu2 still holds 1.5 here.
    EXPECT_EQ(zeilen.nominelleSchneelast, "nominelle Schneelast = 1.68  kN/m²");
    EXPECT_EQ(werte.mu2, 1.5);
}

TEST(Rechnen, PultdachVorJederAnderenDachformLaesstMu2AufNull)
{
    Lastwerte werte;
    Rechnen(1, "450", 0, "0", werte, ".");
    // Zero is the initial value of Lastwerte, not a result of the pass.
    EXPECT_EQ(werte.mu2, 0);
}

TEST(Rechnen, NeigungAlleinRechnetS0Neu)
{
    Lastwerte werte;
    const Ergebniszeilen erste = Rechnen(1, "450", 0, "0", werte, ".");
    const Ergebniszeilen zweite = Rechnen(1, "450", 0, "45", werte, ".");
    EXPECT_EQ(zweite.schneeregellast, erste.schneeregellast);
    // s0 is worked out afresh from zone and height, so a repeated pass must give the same double
    // and not build on the stored one.
    EXPECT_EQ(werte.s0, 1.676875);
    EXPECT_EQ(zweite.nominelleSchneelast, "nominelle Schneelast = 0.84  kN/m²");
}

// The main window's load sequence: zone list selected while the roof-type list
// is still empty, then the roof type, then the two default texts.
TEST(Rechnen, LadefolgeDesHauptfensters)
{
    Lastwerte werte;
    // "Text1" is no number and reads as 0, so the height gives the zone's constant term, 1.75.
    const Ergebniszeilen eins = Rechnen(1, "Text1", -1, "Text1", werte, ",");
    EXPECT_EQ(eins.schneeregellast, "Schneeregellast = 1,75  kN/m²");
    EXPECT_FALSE(eins.nominelleSchneelast);
    const Ergebniszeilen zwei = Rechnen(1, "Text1", 0, "Text1", werte, ",");
    EXPECT_EQ(zwei.nominelleSchneelast, "nominelle Schneelast = 1,75  kN/m²");
    // The returned lines are dropped; the pass counts only for what it leaves in werte, which the
    // next one must fully replace.
    Rechnen(1, "450", 0, "Text1", werte, ",");
    const Ergebniszeilen vier = Rechnen(1, "450", 0, "0", werte, ",");
    EXPECT_EQ(vier.schneeregellast, "Schneeregellast = 1,68  kN/m²");
    EXPECT_EQ(vier.nominelleSchneelast, "nominelle Schneelast = 1,68  kN/m²");
    EXPECT_EQ(werte.s0, 1.676875);
    EXPECT_EQ(werte.s, 1.676875);
    EXPECT_EQ(werte.mu1, 1);
    EXPECT_EQ(werte.mu2, 0);
}

} // namespace
