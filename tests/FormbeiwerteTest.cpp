#include "Formbeiwerte.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Zeile {
    // Becomes part of the test name, so it must be unique and made of letters and digits: 10.5 is
    // spelled zehnKommaFuenf.
    const char* name;
    double alpha;
    double mu1;
    double mu2Satteldach;
    double mu2Kehldach;
    double mu2Sheddach;
};

void PrintTo(const Zeile& zeile, std::ostream* os)
{
    *os << zeile.name;
}

class FormbeiwerteTabelle : public testing::TestWithParam<Zeile> {};

// Differs from all expected coefficients, so a mu2 still holding it was not written. That is what
// the Pultdach entry expects.
constexpr double frueher = 7.25;

TEST_P(FormbeiwerteTabelle, GibtDieBeiwerteDerTabelle)
{
    const Zeile& z = GetParam();
    const struct {
        Dachform dach;
        double mu2;
    } spalten[] = {
        {Dachform::Pultdach, frueher},
        {Dachform::Satteldach, z.mu2Satteldach},
        {Dachform::Kehldach, z.mu2Kehldach},
        {Dachform::Sheddach, z.mu2Sheddach},
    };
    for (const auto& spalte : spalten) {
        SCOPED_TRACE(static_cast<int>(spalte.dach));
        Lastwerte werte{1.5, 2.5, frueher, frueher};
        Formbeiwerte(spalte.dach, z.alpha, werte);
        // 60 - alpha cancels digits, so the stored doubles lie some ulps off
        // the exact fractions; the exact bits are checked separately.
        EXPECT_NEAR(werte.mu1, z.mu1, 1e-15);
        EXPECT_NEAR(werte.mu2, spalte.mu2, 1e-15);
        // The loads beside the coefficients must come through unchanged.
        EXPECT_EQ(werte.s0, 1.5);
        EXPECT_EQ(werte.s, 2.5);
    }
}

INSTANTIATE_TEST_SUITE_P(Neigungen, FormbeiwerteTabelle,
                         testing::Values(Zeile{"minus40", -40, 1, 0.5, 1, -1.0 / 3},
                                         Zeile{"minus10", -10, 1, 0.5, 1, 2.0 / 3},
                                         Zeile{"null", 0, 1, 0.5, 1, 1},
                                         Zeile{"zehn", 10, 1, 0.5, 1, 4.0 / 3},
                                         Zeile{"zehnKommaFuenf", 10.5, 1, 0.5, 1.025, 1.35},
                                         Zeile{"zwanzig", 20, 1, 0.5, 1.5, 5.0 / 3},
                                         Zeile{"dreissig", 30, 1, 0.5, 2, 2},
                                         Zeile{"dreissigKommaFuenf", 30.5, 59.0 / 60, 59.0 / 120, 2, 2},
                                         Zeile{"fuenfundvierzig", 45, 0.5, 0.25, 2, 2},
                                         Zeile{"neunundfuenfzigKommaNeun", 59.9, 1.0 / 300, 1.0 / 600, 2, 2},
                                         Zeile{"sechzig", 60, 0, 0, 2, 2},
                                         Zeile{"fuenfundsiebzig", 75, 0, 0, 2, 2},
                                         Zeile{"ueberNeunzig", 135, 0, 0, 2, 2},
                                         Zeile{"sheddachUnterMinus30", -90, 1, 0.5, 1, -2}),
                         [](const testing::TestParamInfo<Zeile>& info) { return std::string(info.param.name); });

// The order of operations fixes the last bits of the stored coefficients.
TEST(Formbeiwerte, RechnetInDerReihenfolgeDerFormel)
{
    Lastwerte werte;
    Formbeiwerte(Dachform::Pultdach, 59.9, werte);
    // Compared without tolerance: an algebraically equal rewrite of the formula can round
    // differently and fail here, though it passes the table.
    EXPECT_EQ(werte.mu1, 0.003333333333333381);
}

TEST(Formbeiwerte, PultdachLaesstMu2VomSheddachStehen)
{
    Lastwerte werte;
    Formbeiwerte(Dachform::Sheddach, 20, werte);
    Formbeiwerte(Dachform::Pultdach, 45, werte);
    EXPECT_DOUBLE_EQ(werte.mu2, 5.0 / 3);
    EXPECT_EQ(werte.mu1, 0.5);
}

} // namespace
