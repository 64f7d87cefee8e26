#include "Zahltext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

struct Lesung {
    const char* name;
    double wert;
    const char* text;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Lesung;
// failures then show the case name.
void PrintTo(const Lesung& lesung, std::ostream* os)
{
    *os << lesung.name;
}

class ZahltextLesungen : public testing::TestWithParam<Lesung> {};

TEST_P(ZahltextLesungen, ZeigtDieKuerzesteGenaueZahl)
{
    EXPECT_EQ(Zahltext(GetParam().wert, ","), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Werte, ZahltextLesungen,
                         testing::Values(Lesung{"null", 0, "0"},
                                         Lesung{"negativeNull", -0.0, "0"},
                                         Lesung{"ganz", 450, "450"},
                                         Lesung{"tausenderpunktGelesen", 1.234, "1,234"},
                                         Lesung{"negativ", -60, "-60"},
                                         Lesung{"nichtGenauImDouble", 59.9, "59,9"},
                                         Lesung{"klein", 0.0001, "0,0001"},
                                         Lesung{"kleinsteOhneExponent", 1e-7, "0,0000001"},
                                         Lesung{"kleinMitExponent", 1.5e-8, "1,5e-08"},
                                         Lesung{"grossGenau", 1234567, "1234567"},
                                         Lesung{"sehrGross", 1e308, "1e+308"},
                                         Lesung{"groessterDouble", 1.7976931348623157e308, "1,7976931348623157e+308"},
                                         Lesung{"kleinsterDouble", 5e-324, "5e-324"},
                                         Lesung{"grossOhneExponent", 1e5, "100000"},
                                         Lesung{"groessteOhneExponent", 1e20, "100000000000000000000"},
                                         Lesung{"grossMitExponent", 1e21, "1e+21"},
                                         Lesung{"siebzehnStellen", 0.1 + 0.2, "0,30000000000000004"},
                                         Lesung{"unendlich", INFINITY, "\u221E"},
                                         Lesung{"minusUnendlich", -INFINITY, "-\u221E"}),
                         [](const testing::TestParamInfo<Lesung>& info) { return std::string(info.param.name); });

TEST(Zahltext, SetztDenGegebenenDezimaltrenner)
{
    EXPECT_EQ(Zahltext(1.234, "."), "1.234");
    // The separator may be longer than one byte.
    EXPECT_EQ(Zahltext(30.5, "\u066B"), "30\u066B5");
}

// The report writes the altitude in km and the coefficients per km: the same
// digits, shifted exactly.
TEST(Zahltext, VerschiebtUmZehnerpotenzen)
{
    EXPECT_EQ(Zahltext(450, ",", -3), "0,45");
    EXPECT_EQ(Zahltext(1.234, ",", -3), "0,001234");
    EXPECT_EQ(Zahltext(-100, ",", -3), "-0,1");
    EXPECT_EQ(Zahltext(0.00185, ",", 3), "1,85");
    EXPECT_EQ(Zahltext(0.00000375, ",", 6), "3,75");
    // The shift also applies in exponent form: 150 - 3 = 147.
    EXPECT_EQ(Zahltext(1e150, ",", -3), "1e+147");
}

} // namespace
