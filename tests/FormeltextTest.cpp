#include "Formbeiwerte.h"
#include "Formeltext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// A coefficient as the pass sets it: the roof type, mu1 or mu2, the pitch.
struct Beiwert {
    const char* name;
    Dachform dach;
    // True picks mu2. Its path is dereferenced below, so this must stay false for Pultdach, which
    // leaves mu2 alone.
    bool zweiter;
    double alpha;
    const char* text;
    bool genau;
};

void PrintTo(const Beiwert& b, std::ostream* os)
{
    *os << b.name;
}

class BeiwertAlsZahl : public testing::TestWithParam<Beiwert> {};

// A coefficient prints exactly where it can, and the printed value is the
// one a reader multiplies with.
TEST_P(BeiwertAlsZahl, GenauOderAlsBruch)
{
    const Beiwert& b = GetParam();
    Lastwerte werte;
    const Formbeiwertweg weg = Formbeiwerte(b.dach, b.alpha, werte);
    const double wert = b.zweiter ? werte.mu2 : werte.mu1;
    const Gedruckt g = Formeltext(",").beiwert(b.zweiter ? *weg.mu2 : weg.mu1, b.alpha, wert);
    EXPECT_EQ(g.text, b.text);
    EXPECT_EQ(g.genau, b.genau);
    // A rounded coefficient has six decimals, so it may be off by half a unit of the sixth:
    // 0,495887 stands for 0.49588667.
    EXPECT_NEAR(g.wert, wert, b.genau ? 1e-15 : 5e-7);
}

INSTANTIATE_TEST_SUITE_P(
    Neigungen, BeiwertAlsZahl,
    testing::Values(Beiwert{"halb", Dachform::Pultdach, false, 45, "0,5", true},
                    Beiwert{"neunundfuenfzigSechzigstel", Dachform::Pultdach, false, 30.5, "59/60", true},
                    Beiwert{"dreihundertstel", Dachform::Pultdach, false, 59.9, "1/300", true},
                    Beiwert{"halbeDachhaelfte", Dachform::Satteldach, true, 30.5, "59/120", true},
                    Beiwert{"kehleEndlich", Dachform::Kehldach, true, 10.5, "1,025", true},
                    Beiwert{"shedDrittel", Dachform::Sheddach, true, 20, "5/3", true},
                    Beiwert{"shedNegativ", Dachform::Sheddach, true, -60, "−1", true},
                    Beiwert{"shedNegativerBruch", Dachform::Sheddach, true, -40, "−1/3", true},
                    Beiwert{"vierStellenEndlich", Dachform::Pultdach, false, 45.123, "0,4959", true},
                    Beiwert{"langerNennerGerundet", Dachform::Pultdach, false, 45.1234, "0,495887", false},
                    Beiwert{"winzigGerundet", Dachform::Sheddach, true, 0.00001, "1,000000", false},
                    Beiwert{"festerWert", Dachform::Kehldach, true, 75, "2", true}),
    [](const testing::TestParamInfo<Beiwert>& info) { return std::string(info.param.name); });

TEST(Formeltext, RundetUndBehaeltDieNullenEinesGerundetenWerts)
{
    const Formeltext f(",");
    EXPECT_EQ(f.gerundet(1.676875, 4).text, "1,6769");
    EXPECT_EQ(f.gerundet(1.676875, 4).wert, 1.6769);
    // 3.8 needs no rounding and gets no padding, whereas 0.71497538 keeps its last zero as 0,7150
    // to show that it was rounded. A negative value that rounds to zero loses its minus.
    EXPECT_EQ(f.gerundet(3.8, 4).text, "3,8");
    EXPECT_TRUE(f.gerundet(3.8, 4).genau);
    EXPECT_EQ(f.gerundet(2, 4).text, "2");
    EXPECT_EQ(f.gerundet(-1.97249, 4).text, "−1,9725");
    EXPECT_EQ(f.gerundet(-0.00001, 4).text, "0,0000");
    EXPECT_EQ(f.gerundet(0.71497538, 4).text, "0,7150");
    EXPECT_FALSE(f.gerundet(0.71497538, 4).genau);
    EXPECT_EQ(f.gerundet(INFINITY, 4).text, "∞");
}

TEST(Formeltext, SetztWahreMinuszeichenUndKlammern)
{
    const Formeltext f(".");
    // The second argument is a power of ten: −100 · 10^−3 = −0.1.
    EXPECT_EQ(f.zahl(-100, -3), "−0.1");
    // Negative factors alone get parentheses, so that a multiplication sign is not followed
    // directly by a minus.
    EXPECT_EQ(Formeltext::faktor(f.zahl(-0.1)), "(−0.1)");
    EXPECT_EQ(Formeltext::faktor(f.zahl(0.45)), "0.45");
    EXPECT_EQ(f.last(-1.676875), "−1.68");
    EXPECT_EQ(Minuszeichen("1e-07"), "1e−07");
}

// A load at the window's two places after "=" only where they are its
// value.
struct Gleich {
    const char* name;
    double wert;
    const char* text;
};

class LastMitZeichen : public testing::TestWithParam<Gleich> {};

TEST_P(LastMitZeichen, GleichNurWoGenau)
{
    EXPECT_EQ(Formeltext(",").gleich(GetParam().wert), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Lasten, LastMitZeichen,
                         testing::Values(Gleich{"zweiStellen", 3.8, "= 3,80"},
                                         Gleich{"null", 0, "= 0,00"},
                                         Gleich{"gerundet", 1.676875, "≈ 1,68"},
                                         Gleich{"negativGerundet", -0.0558958, "≈ −0,06"},
                                         Gleich{"negativGenau", -1.5, "= −1,50"}),
                         [](const testing::TestParamInfo<Gleich>& info) { return std::string(info.param.name); });

} // namespace
