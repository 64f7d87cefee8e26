/*
 * Runs a table of named coefficients through Beiwerttext with a comma as separator: at most three
 * decimals, no trailing zeros, and a dash for NaN.
 */
#include "Beiwerttext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

struct Beiwert {
    const char* name;
    double wert;
    const char* text;
};

void PrintTo(const Beiwert& beiwert, std::ostream* os)
{
    *os << beiwert.name;
}

class BeiwerttextAnzeigen : public testing::TestWithParam<Beiwert> {};

TEST_P(BeiwerttextAnzeigen, ZeigtDreiStellenOhneNullenAmEnde)
{
    EXPECT_EQ(Beiwerttext(GetParam().wert, ","), GetParam().text);
}

// 1.9996 rounds to 2,000 and then loses zeros and comma; -0.0004 rounds to zero and must drop its
// minus. 0.0625 is exact in binary, a true tie that has to go up.
INSTANTIATE_TEST_SUITE_P(Werte, BeiwerttextAnzeigen, testing::Values(
    Beiwert{"eins", 1, "1"},
    Beiwert{"null", 0, "0"},
    Beiwert{"halb", 0.5, "0,5"},
    Beiwert{"viertel", 0.25, "0,25"},
    Beiwert{"neunundfuenfzigSechzigstel", 59.0 / 60, "0,983"},
    Beiwert{"dreihundertstel", (60 - 59.9) / 30, "0,003"},
    Beiwert{"genauHalbImDoubleAufwaerts", 0.0625, "0,063"},
    Beiwert{"negativ", -1.0 / 3, "-0,333"},
    Beiwert{"kleinNegativOhneMinus", -0.0004, "0"},
    Beiwert{"uebertrag", 1.9996, "2"},
    Beiwert{"keineZahl", NAN, "\u2014"}),
    [](const testing::TestParamInfo<Beiwert>& info) { return std::string(info.param.name); });

} // namespace
