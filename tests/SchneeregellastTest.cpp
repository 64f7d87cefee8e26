#include "Lasttext.h"
#include "Schneeregellast.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

struct Fall {
    const char* name;
    Lastzone zone;
    double h;
    // Rounded to two decimals, with a point as separator: 1.09745 shows as 1.10.
    const char* gezeigt;
    // The value with all its decimals where the standard's worked table gives
    // more than two; NaN where the two shown decimals are all there is.
    double genau;
};

void PrintTo(const Fall& fall, std::ostream* os)
{
    *os << fall.name;
}

class SchneeregellastTabelle : public testing::TestWithParam<Fall> {};

TEST_P(SchneeregellastTabelle, GibtDenWertDerTabelle)
{
    const Fall& fall = GetParam();
    const double s0 = Schneeregellast(fall.zone, fall.h);
    EXPECT_EQ(Lasttext(s0, "."), fall.gezeigt);
    // NaN is unequal to everything, itself included, so a row without an exact value would fail
    // the comparison.
    if (!std::isnan(fall.genau)) {
        EXPECT_DOUBLE_EQ(s0, fall.genau);
    }
}

// Marks the rows that are checked by their shown text alone.
constexpr double nur = NAN;

INSTANTIATE_TEST_SUITE_P(Zonen, SchneeregellastTabelle,
                         testing::Values(Fall{"A_minus100", Lastzone::A, -100, "0.77", 0.7658},
                                         Fall{"B_minus100", Lastzone::B, -100, "1.97", 1.9725},
                                         Fall{"C_minus100", Lastzone::C, -100, "2.55", 2.5452},
                                         Fall{"CStern_minus100", Lastzone::CStern, -100, "3.80", 3.8},
                                         Fall{"D_minus100", Lastzone::D, -100, "1.50", 1.5004},
                                         Fall{"A_0", Lastzone::A, 0, "0.71", 0.71},
                                         Fall{"B_0", Lastzone::B, 0, "1.75", 1.75},
                                         Fall{"C_0", Lastzone::C, 0, "2.27", 2.27},
                                         Fall{"CStern_0", Lastzone::CStern, 0, "3.80", 3.8},
                                         Fall{"D_0", Lastzone::D, 0, "1.25", 1.25},
                                         Fall{"A_450", Lastzone::A, 450, "1.10", 1.09745},
                                         Fall{"B_450", Lastzone::B, 450, "1.68", 1.676875},
                                         Fall{"C_450", Lastzone::C, 450, "2.25", 2.2493},
                                         Fall{"CStern_450", Lastzone::CStern, 450, "3.80", 3.8},
                                         Fall{"D_450", Lastzone::D, 450, "0.88", 0.8756},
                                         Fall{"A_700", Lastzone::A, 700, "1.76", 1.7642},
                                         Fall{"B_700", Lastzone::B, 700, "2.29", 2.2925},
                                         Fall{"C_700", Lastzone::C, 700, "3.10", 3.0988},
                                         Fall{"CStern_700", Lastzone::CStern, 700, "3.80", 3.8},
                                         Fall{"D_700", Lastzone::D, 700, "1.20", 1.1996},
                                         Fall{"A_701", Lastzone::A, 701, "1.77", 1.76751458},
                                         Fall{"B_701", Lastzone::B, 701, "2.30", 2.29590375},
                                         Fall{"C_701", Lastzone::C, 701, "3.10", 3.10343292},
                                         Fall{"CStern_701", Lastzone::CStern, 701, "3.72", 3.724119504},
                                         Fall{"D_701", Lastzone::D, 701, "1.20", 1.20165904},
                                         Fall{"A_1000", Lastzone::A, 1000, "2.99", nur},
                                         Fall{"B_1000", Lastzone::B, 1000, "3.65", nur},
                                         Fall{"C_1000", Lastzone::C, 1000, "4.93", nur},
                                         Fall{"CStern_1000", Lastzone::CStern, 1000, "5.92", 5.916},
                                         Fall{"D_1000", Lastzone::D, 1000, "2.09", nur},
                                         Fall{"A_2000", Lastzone::A, 2000, "10.43", nur},
                                         Fall{"B_2000", Lastzone::B, 2000, "13.05", nur},
                                         Fall{"C_2000", Lastzone::C, 2000, "17.43", nur},
                                         Fall{"CStern_2000", Lastzone::CStern, 2000, "20.92", 20.916},
                                         Fall{"D_2000", Lastzone::D, 2000, "9.01", nur},
                                         Fall{"CStern_knappUeber700", Lastzone::CStern, 700.0001, "3.72", nur},
                                         Fall{"CStern_wiederBei714_44", Lastzone::CStern, 714.44, "3.80", nur},
                                         Fall{"CStern_tiefUnterNull", Lastzone::CStern, -5000, "3.80", 3.8}),
                         [](const testing::TestParamInfo<Fall>& info) { return std::string(info.param.name); });

// The load is not continuous here: just above 700 m it drops to 1.2 * 3.0988 = 3.71856, and it
// passes 3.8 again only between 714.4 and 714.5 m. Smoothing the step or taking the larger value
// would break this.
TEST(Schneeregellast, FaelltUeber700MeternInZoneCSternUnterDenFestwert)
{
    EXPECT_EQ(Schneeregellast(Lastzone::CStern, 700), 3.8);
    EXPECT_NEAR(Schneeregellast(Lastzone::CStern, 700.0001), 3.7186, 1e-4);
    EXPECT_LT(Schneeregellast(Lastzone::CStern, 714.4), 3.8);
    EXPECT_GT(Schneeregellast(Lastzone::CStern, 714.5), 3.8);
}

// For zone A the vertex is at 0.0003 / (2 * 0.00000258) = 58.14 m, with 0.71 - 0.00872 = 0.70128.
// The curve is flat there, so heights rounded to two decimals are close enough for the tolerance.
TEST(Schneeregellast, HatDenTiefstenWertBeiA1DurchZweiA2)
{
    EXPECT_NEAR(Schneeregellast(Lastzone::A, 58.14), 0.70128, 5e-6);
    EXPECT_NEAR(Schneeregellast(Lastzone::B, 246.67), 1.52183, 5e-6);
    EXPECT_NEAR(Schneeregellast(Lastzone::C, 229.67), 2.01047, 5e-6);
    EXPECT_NEAR(Schneeregellast(Lastzone::D, 361.84), 0.85197, 5e-6);
    // A greater height can mean a smaller load: 0.8756 against 1.25.
    EXPECT_LT(Schneeregellast(Lastzone::D, 450), Schneeregellast(Lastzone::D, 0));
}

// At this height a1 · h and a2 · h² cancel, in zone A at about 116.28 m. The quotient is itself
// rounded, hence a tolerance instead of equality.
TEST(Schneeregellast, KommtBeiA1DurchA2WiederAufA0)
{
    EXPECT_NEAR(Schneeregellast(Lastzone::A, 0.0003 / 0.00000258), 0.71, 1e-12);
    EXPECT_NEAR(Schneeregellast(Lastzone::B, 0.00185 / 0.00000375), 1.75, 1e-12);
    EXPECT_NEAR(Schneeregellast(Lastzone::C, 0.00226 / 0.00000492), 2.27, 1e-12);
    EXPECT_NEAR(Schneeregellast(Lastzone::D, 0.0022 / 0.00000304), 1.25, 1e-12);
}

TEST(Schneeregellast, LaeuftBeiRiesigerHoeheNachUnendlich)
{
    EXPECT_EQ(Schneeregellast(Lastzone::B, 1e200), INFINITY);
    // The square is positive for a negative height too, and the linear term stays finite, so the
    // sum is plus infinity and not NaN.
    EXPECT_EQ(Schneeregellast(Lastzone::B, -1e200), INFINITY);
    EXPECT_EQ(Schneeregellast(Lastzone::CStern, 1e200), INFINITY);
}

} // namespace
