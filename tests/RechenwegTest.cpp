#include "Rechnen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace {

using F = Beiwertformel;
using N = Neigungsbereich;

// One pass and the way it took: the zone's rule, the band and the formula of
// each coefficient, the values, and the readings of the texts.
struct Weg {
    const char* name;
    int zone;
    std::string hoehe;
    int dach;
    std::string neigung;
    double h;
    // Set only in the zone 3 rows: fest at exactly 700 m, erhoeht at 800 m. The other zones must
    // report no rule.
    std::optional<CSternRegel> cStern;
    double s0;
    double alpha;
    N bereich;
    F mu1;
    // Empty for roof type 0, which has no second coefficient; mu2s0 is then empty too.
    std::optional<F> mu2;
    double mu1Wert;
    std::optional<double> mu2s0;
};

void PrintTo(const Weg& w, std::ostream* os)
{
    *os << w.name;
}

class RechenwegBeispiele : public testing::TestWithParam<Weg> {};

TEST_P(RechenwegBeispiele, GibtDenWegDesDurchlaufs)
{
    const Weg& w = GetParam();
    Lastwerte werte;
    const Ergebniszeilen zeilen = Rechnen(w.zone, w.hoehe, w.dach, w.neigung, werte, ".");
    const Rechenweg& weg = zeilen.weg;
    // Must be an ASSERT, since the lines below dereference both steps.
    ASSERT_TRUE(weg.zone && weg.dach);
    EXPECT_EQ(weg.zone->zone, static_cast<Lastzone>(w.zone));
    EXPECT_EQ(weg.zone->h, w.h);
    EXPECT_EQ(weg.zone->rechnung.cStern, w.cStern);
    EXPECT_DOUBLE_EQ(weg.zone->rechnung.s0, w.s0);
    EXPECT_EQ(weg.dach->dach, static_cast<Dachform>(w.dach));
    EXPECT_EQ(weg.dach->alpha, w.alpha);
    EXPECT_EQ(weg.dach->weg, (Formbeiwertweg{w.bereich, w.mu1, w.mu2}));
    EXPECT_DOUBLE_EQ(werte.mu1, w.mu1Wert);
    // Exact on purpose: s has to be the very product of the mu1 and s0 kept in werte, not of
    // rounded figures.
    EXPECT_EQ(werte.s, werte.mu1 * werte.s0);
    // Compares presence first, so that a value on one side only fails here and the guarded
    // comparison below never reads an empty optional.
    EXPECT_EQ(weg.dach->mu2s0.has_value(), w.mu2s0.has_value());
    if (w.mu2s0 && weg.dach->mu2s0) {
        EXPECT_DOUBLE_EQ(*weg.dach->mu2s0, *w.mu2s0);
    }
}

// One case to a row, as the table reads.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Beispiele, RechenwegBeispiele, testing::Values(
    Weg{"standardwerte", 1, "450", 0, "0", 450, {}, 1.676875, 0, N::bis30, F::eins, {}, 1, {}},
    Weg{"cSternFestBei700", 3, "700", 1, "30", 700, CSternRegel::fest, 3.8, 30, N::bis30, F::eins, F::halb, 1, 1.9},
    Weg{"cSternErhoehtUeber700", 3, "800", 1, "45", 800, CSternRegel::erhoeht, 1.2 * 3.6108, 45,
        N::zwischen30und60, F::sechzigMinusAlpha, F::halbeSechzigMinusAlpha, 0.5, 0.25 * 1.2 * 3.6108},
    Weg{"satteldachAb60", 0, "0", 1, "60", 0, {}, 0.71, 60, N::ab60, F::null, F::null, 0, 0},
    Weg{"kehldachBis10", 2, "450", 2, "10", 450, {}, 2.2493, 10, N::bis30, F::eins, F::eins, 1, 2.2493},
    Weg{"kehldachUeber10", 2, "450", 2, "10.5", 450, {}, 2.2493, 10.5, N::bis30, F::eins, F::alphaPlus10, 1,
        1.025 * 2.2493},
    Weg{"kehldachBei30", 4, "450", 2, "30", 450, {}, 0.8756, 30, N::bis30, F::eins, F::alphaPlus10, 1, 2 * 0.8756},
    Weg{"kehldachZwischen", 4, "450", 2, "45", 450, {}, 0.8756, 45, N::zwischen30und60, F::sechzigMinusAlpha, F::zwei,
        0.5, 2 * 0.8756},
    Weg{"sheddachBis30", 1, "450", 3, "-60", 450, {}, 1.676875, -60, N::bis30, F::eins, F::alphaPlus30, 1, -1.676875},
    Weg{"sheddachAb60", 1, "450", 3, "75", 450, {}, 1.676875, 75, N::ab60, F::null, F::zwei, 0, 2 * 1.676875},
    Weg{"pultdachZwischen", 1, "450", 0, "59.9", 450, {}, 1.676875, 59.9, N::zwischen30und60, F::sechzigMinusAlpha,
        {}, 0.003333333333333381, {}},
    // Texts that read as something else than they say to a German reader.
    Weg{"tausenderpunktLiestEinKommaZwei", 1, "1.234", 0, "0", 1.234, {}, 1.75 - 1.234 * 0.00185 + 1.234 * 1.234 * 0.00000375,
        0, N::bis30, F::eins, {}, 1, {}},
    Weg{"dezimalkommaLiestDreissig", 1, "450", 1, "30,5", 450, {}, 1.676875, 30, N::bis30, F::eins, F::halb, 1,
        0.5 * 1.676875},
    Weg{"leeresFeldLiestNull", 1, "", 0, "", 0, {}, 1.75, 0, N::bis30, F::eins, {}, 1, {}}),
    [](const testing::TestParamInfo<Weg>& info) { return std::string(info.param.name); });
// clang-format on

// What the pass records of its reading of a field's text, for the window's
// notes and the report's warnings: where a text reads as something else than
// it says, what it was read as and what was meant; and where a text only looks
// odd, that it was read as typed. The same text reads otherwise in the two
// fields: a pitch has no thousands.
struct Gelesen {
    const char* name;
    bool hoehe;
    std::string text;
    double wert;
    Lesart art;
    std::optional<Gemeint> gemeint;
};

void PrintTo(const Gelesen& g, std::ostream* os)
{
    *os << g.name;
}

class Lesungen : public testing::TestWithParam<Gelesen> {};

TEST_P(Lesungen, SagenWasAusDemTextGelesenWurdeUndWarum)
{
    const Gelesen& g = GetParam();
    Lastwerte werte;
    const Rechenweg weg = g.hoehe ? Rechnen(1, g.text, 0, "0", werte, ".").weg
                                  : Rechnen(1, "450", 0, g.text, werte, ".").weg;
    ASSERT_TRUE(weg.zone && weg.dach);
    EXPECT_EQ(g.hoehe ? weg.zone->h : weg.dach->alpha, g.wert);
    EXPECT_EQ(g.hoehe ? weg.zone->lesung : weg.dach->lesung, (Lesung{g.art, g.gemeint}));
}

constexpr bool hoehe = true;
constexpr bool neigung = false;
using L = Lesart;

INSTANTIATE_TEST_SUITE_P(
    Texte, Lesungen,
    testing::Values(
        Gelesen{"tausenderpunktAlsDezimalpunkt", hoehe, "1.234", 1.234, L::tausenderpunkte, Gemeint{"1234", 1234}},
        Gelesen{"zweiterTausenderpunktEndetDieZahl", hoehe, "1.234.567", 1.234, L::tausenderpunkte,
                Gemeint{"1234567", 1234567}},
        Gelesen{"neigungHatKeineTausender", neigung, "10.000", 10, L::wieGetippt, {}},
        Gelesen{"fuehrendeNullIstKeinTausender", hoehe, "0.500", 0.5, L::wieGetippt, {}},
        Gelesen{"vierStellenSindKeinTausender", hoehe, "1.2345", 1.2345, L::wieGetippt, {}},
        Gelesen{"dezimalkommaEndetDieZahl", neigung, "30,5", 30, L::dezimalkomma, Gemeint{"30.5", 30.5}},
        Gelesen{"deutscheSchreibweise", hoehe, " -1.234,5 ", -1.234, L::dezimalkomma, Gemeint{"-1234.5", -1234.5}},
        Gelesen{"kommaInDerNeigungNachPunkt", neigung, "1.234,5", 1.234, L::folgt, {}},
        Gelesen{"langerTextWirdNichtGedeutet", hoehe, std::string(40, '1') + ",5", 1.1111111111111111e39, L::folgt, {}},
        Gelesen{"einheitDahinter", hoehe, "450 m", 450, L::folgt, {}},
        Gelesen{"exponentOhneZiffer", hoehe, "4e", 4, L::folgt, {}},
        Gelesen{"exponentUndLeerzeichen", hoehe, " +1e3 ", 1000, L::wieGetippt, {}},
        Gelesen{"nurLeerzeichen", neigung, " \t ", 0, L::leer, {}},
        Gelesen{"nurVorzeichen", neigung, "-", 0, L::keineZahl, {}},
        Gelesen{"zuGross", neigung, "-1e400", -INFINITY, L::jenseits, {}},
        Gelesen{"zuKlein", hoehe, "1e-400", 0, L::unterlauf, {}},
        Gelesen{"nullIstKeinUnterlauf", hoehe, "0.000e-400", 0, L::wieGetippt, {}}),
    [](const testing::TestParamInfo<Gelesen>& info) { return std::string(info.param.name); });

TEST(Rechenweg, GibtDieBeiwerteDerZoneInDerSchreibweiseDesBildes)
{
    Lastwerte werte;
    const Zonenbeiwerte b = Rechnen(1, "450", 0, "0", werte, ".").weg.zone->rechnung.beiwerte;
    EXPECT_EQ(b.a0, 1.75);
    EXPECT_EQ(b.a1, -0.00185);
    EXPECT_EQ(b.a2, 0.00000375);
    // Zone C* takes zone C's, and gives zone C's value where it raises it.
    const Zonenrechnung c = Rechnen(3, "800", 0, "0", werte, ".").weg.zone->rechnung;
    EXPECT_EQ(c.beiwerte.a1, -0.00226);
    // Exact equality holds only if s0 is made from the unrounded s0C: 1.2 * 3.6108 at 800 m.
    EXPECT_EQ(c.s0, 1.2 * c.s0C);
}

// A missing zone or roof type leaves its step out; the values that the pass
// kept are what the window keeps.
TEST(Rechenweg, LaesstFehlendeSchritteAus)
{
    // Shared by the three calls below, whose order matters: each expectation rests on what the
    // calls before it stored.
    Lastwerte werte;
    Rechnen(2, "450", 2, "20", werte, ".");
    EXPECT_FALSE(Rechnen(-1, "1000", 0, "0", werte, ".").weg.zone);
    EXPECT_DOUBLE_EQ(werte.s0, 2.2493);
    // Left from the first pass, (20 + 10) / 20; roof type 0 in the second pass doesn't write mu2.
    EXPECT_EQ(werte.mu2, 1.5);
    EXPECT_FALSE(Rechnen(1, "450", -1, "0", werte, ".").weg.dach);
    // The third pass has a zone and so a new s0 of 1.676875, but without a roof type s stays at
    // the 1 * 2.2493 of the second pass.
    EXPECT_DOUBLE_EQ(werte.s, 2.2493);
}

} // namespace
