#include "Formeltext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

struct Beiwert {
    const char* name;
    Beiwertformel formel;
    double alpha;
    const char* text;
    bool genau;
};

void PrintTo(const Beiwert& b, std::ostream* os)
{
    *os << b.name;
}

double tabellenwert(Beiwertformel formel, double alpha)
{
    switch (formel) {
    case Beiwertformel::sechzigMinusAlpha:
        return (60 - alpha) / 30;
    case Beiwertformel::halbeSechzigMinusAlpha:
        return (60 - alpha) * 0.5 / 30;
    case Beiwertformel::alphaPlus10:
        return (alpha + 10) / 20;
    case Beiwertformel::alphaPlus30:
        return (alpha + 30) / 30;
    default:
        return 0;
    }
}

class BeiwertAlsZahl : public testing::TestWithParam<Beiwert> {};

// A coefficient prints exactly where it can, and the printed value is the
// one a reader multiplies with.
TEST_P(BeiwertAlsZahl, GenauOderAlsBruch)
{
    const Beiwert& b = GetParam();
    const double wert = tabellenwert(b.formel, b.alpha);
    const Gedruckt g = Formeltext(",").beiwert(b.formel, b.alpha, wert);
    EXPECT_EQ(g.text, b.text);
    EXPECT_EQ(g.genau, b.genau);
    EXPECT_NEAR(g.wert, wert, b.genau ? 1e-15 : 5e-7);
}

INSTANTIATE_TEST_SUITE_P(Neigungen, BeiwertAlsZahl, testing::Values(
    Beiwert{"halb", Beiwertformel::sechzigMinusAlpha, 45, "0,5", true},
    Beiwert{"neunundfuenfzigSechzigstel", Beiwertformel::sechzigMinusAlpha, 30.5, "59/60", true},
    Beiwert{"dreihundertstel", Beiwertformel::sechzigMinusAlpha, 59.9, "1/300", true},
    Beiwert{"halbeDachhaelfte", Beiwertformel::halbeSechzigMinusAlpha, 30.5, "59/120", true},
    Beiwert{"kehleEndlich", Beiwertformel::alphaPlus10, 10.5, "1,025", true},
    Beiwert{"shedDrittel", Beiwertformel::alphaPlus30, 20, "5/3", true},
    Beiwert{"shedNegativ", Beiwertformel::alphaPlus30, -60, "−1", true},
    Beiwert{"shedNegativerBruch", Beiwertformel::alphaPlus30, -40, "−1/3", true},
    Beiwert{"vierStellenEndlich", Beiwertformel::sechzigMinusAlpha, 45.123, "0,4959", true},
    Beiwert{"langerNennerGerundet", Beiwertformel::sechzigMinusAlpha, 45.1234, "0,495887", false},
    Beiwert{"winzigGerundet", Beiwertformel::alphaPlus30, 0.00001, "1", false}),
    [](const testing::TestParamInfo<Beiwert>& info) { return std::string(info.param.name); });

TEST(Formeltext, RundetOhneNullenAmEnde)
{
    const Formeltext f(",");
    EXPECT_EQ(f.gerundet(1.676875, 4).text, "1,6769");
    EXPECT_EQ(f.gerundet(1.676875, 4).wert, 1.6769);
    EXPECT_EQ(f.gerundet(3.8, 4).text, "3,8");
    EXPECT_TRUE(f.gerundet(3.8, 4).genau);
    EXPECT_EQ(f.gerundet(2, 4).text, "2");
    EXPECT_EQ(f.gerundet(-1.97249, 4).text, "−1,9725");
    EXPECT_EQ(f.gerundet(-0.00001, 4).text, "0");
    EXPECT_EQ(f.gerundet(INFINITY, 4).text, "∞");
}

TEST(Formeltext, SetztWahreMinuszeichenUndKlammern)
{
    const Formeltext f(".");
    EXPECT_EQ(f.zahl(-100, -3), "−0.1");
    EXPECT_EQ(Formeltext::faktor(f.zahl(-0.1)), "(−0.1)");
    EXPECT_EQ(Formeltext::faktor(f.zahl(0.45)), "0.45");
    EXPECT_EQ(f.last(-1.676875), "−1.68");
    EXPECT_EQ(Minuszeichen("1e-07"), "1e−07");
}

} // namespace
