#include "Lasttext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

struct Anzeige {
    const char* name;
    double wert;
    const char* text;
};

void PrintTo(const Anzeige& anzeige, std::ostream* os)
{
    *os << anzeige.name;
}

class LasttextAnzeigen : public testing::TestWithParam<Anzeige> {};

TEST_P(LasttextAnzeigen, ZeigtZweiNachkommastellen)
{
    EXPECT_EQ(Lasttext(GetParam().wert, "."), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Werte, LasttextAnzeigen,
                         testing::Values(Anzeige{"null", 0, "0.00"},
                                         Anzeige{"negativeNull", -0.0, "0.00"},
                                         Anzeige{"standard", 1.676875, "1.68"},
                                         Anzeige{"einsKommaNullNullFuenf", 1.005, "1.01"},
                                         Anzeige{"zoneAbei1500", 0.71 - 1500 * 0.0003 + 1500.0 * 1500 * 0.00000258,
                                                 "6.07"},
                                         Anzeige{"halbAufwaerts", 0.125, "0.13"},
                                         Anzeige{"knappUnterHalbImDouble", 2.675, "2.68"},
                                         Anzeige{"knappUnterHalbKlein", 0.285, "0.29"},
                                         Anzeige{"genauHalbImDouble", 1234567.125, "1234567.13"},
                                         Anzeige{"dreizehnVorkommastellen", 9999999999999.995, "9999999999999.99"},
                                         Anzeige{"halbNegativ", -0.125, "-0.13"},
                                         Anzeige{"unterEinemHundertstel", 0.004, "0.00"},
                                         Anzeige{"halbesHundertstel", 0.005, "0.01"},
                                         Anzeige{"kleinNegativOhneMinus", -0.004, "0.00"},
                                         Anzeige{"winzigNegativOhneMinus", -1e-300, "0.00"},
                                         Anzeige{"negativ", -1.676875, "-1.68"},
                                         Anzeige{"uebertragBisVorne", 9.999, "10.00"},
                                         Anzeige{"uebertragNegativ", -99.995, "-100.00"},
                                         Anzeige{"ohneTausendertrennung", 3321.25, "3321.25"},
                                         Anzeige{"grossOhneNachkommaziffern", 1.5e20, "150000000000000000000.00"},
                                         Anzeige{"fuenfzehnStellen", 123456789012.345, "123456789012.35"},
                                         Anzeige{"unendlich", INFINITY, "\u221E"},
                                         Anzeige{"minusUnendlich", -INFINITY, "-\u221E"},
                                         Anzeige{"keineZahl", NAN, "\u2014"}),
                         [](const testing::TestParamInfo<Anzeige>& info) { return std::string(info.param.name); });

TEST(Lasttext, ZeigtDenGroesstenDoubleMitAllenStellen)
{
    // Fifteen significant digits are kept and the rest filled with zeros: 15 + 294 make the 309
    // digits of the largest double.
    EXPECT_EQ(Lasttext(1.7976931348623157e308, "."), "179769313486232" + std::string(294, '0') + ".00");
    EXPECT_EQ(Lasttext(-1e300, "."), "-1" + std::string(300, '0') + ".00");
}

TEST(Lasttext, SetztDenGegebenenDezimaltrenner)
{
    EXPECT_EQ(Lasttext(1.676875, ","), "1,68");
    EXPECT_EQ(Lasttext(-0.5, ","), "-0,50");
    // The separator is a string because this one takes two bytes in UTF-8.
    EXPECT_EQ(Lasttext(3321.25, "\u066B"), "3321\u066B25");
}

} // namespace
