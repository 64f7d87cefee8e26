#include "Zahlwert.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <string>

namespace {

struct Lesung {
    const char* name;
    // A std::string rather than a pointer, because one case contains a zero byte and others are
    // built at run time.
    std::string text;
    double wert;
};

void PrintTo(const Lesung& lesung, std::ostream* os)
{
    *os << lesung.name;
}

class ZahlwertLesungen : public testing::TestWithParam<Lesung> {};

TEST_P(ZahlwertLesungen, LiestDieZahlAmAnfang)
{
    EXPECT_EQ(Zahlwert(GetParam().text), GetParam().wert);
}

INSTANTIATE_TEST_SUITE_P(Texte, ZahlwertLesungen,
                         testing::Values(Lesung{"leer", "", 0},
                                         Lesung{"nurMinus", "-", 0},
                                         Lesung{"nurPlus", "+", 0},
                                         Lesung{"nurPunkt", ".", 0},
                                         Lesung{"ganzeZahl", "450", 450},
                                         Lesung{"negativ", "-60", -60},
                                         Lesung{"plus", "+12.5", 12.5},
                                         Lesung{"punktAmEnde", "4.", 4},
                                         Lesung{"punktAmAnfang", ".5", 0.5},
                                         Lesung{"minusPunkt", "-.25", -0.25},
                                         Lesung{"kommaIstKeinTrenner", "30,5", 30},
                                         Lesung{"restIgnoriert", "12abc", 12},
                                         Lesung{"zweiterPunkt", "1.2.3", 1.2},
                                         Lesung{"exponent", "1e3", 1000},
                                         Lesung{"exponentGross", "2.5E-2", 0.025},
                                         Lesung{"exponentPlus", "1e+2", 100},
                                         Lesung{"exponentOhneZiffer", "1e", 1},
                                         Lesung{"exponentNurVorzeichen", "1e-", 1},
                                         Lesung{"leerzeichenVorne", "  450", 450},
                                         Lesung{"tabulatorVorne", "\t 7", 7},
                                         Lesung{"leerzeichenNachVorzeichen", "- 5", 0},
                                         Lesung{"leerzeichenInDerZahl", "4 50", 4},
                                         Lesung{"zeilenumbruchVorne", "\n5", 0},
                                         Lesung{"zweiVorzeichen", "+-5", 0},
                                         Lesung{"text", "Text1", 0},
                                         Lesung{"inf", "inf", 0},
                                         Lesung{"nan", "nan", 0},
                                         Lesung{"hexadezimal", "0x10", 0},
                                         Lesung{"arabischIndischeZiffer", "\xd9\xa3", 0},
                                         Lesung{"vollbreiteZiffer", "\xef\xbc\x95", 0},
                                         Lesung{"ungueltigesUtf8",
                                                "\xff\xfe"
                                                "5",
                                                0},
                                         Lesung{"nullzeichenDahinter",
                                                std::string("8\0"
                                                            "9",
                                                            3),
                                                8},
                                         Lesung{"ueberlauf", "1e400", INFINITY},
                                         Lesung{"ueberlaufNegativ", "-1e400", -INFINITY},
                                         Lesung{"ueberlaufDurchZiffern", std::string(400, '9'), INFINITY},
                                         Lesung{"unterlauf", "1e-400", 0},
                                         Lesung{"unterlaufDurchNullen", "0." + std::string(400, '0') + "1", 0},
                                         Lesung{"riesigerExponent", "1e99999999999999999999999", INFINITY},
                                         Lesung{"riesigerNegativerExponent", "5e-99999999999999999999999", 0},
                                         Lesung{"nullMitRiesigemExponent", "0e99999", 0},
                                         Lesung{"groessterDouble", "1.7976931348623157e308", 1.7976931348623157e308},
                                         Lesung{"kleinsterDouble", "5e-324", 5e-324}),
                         [](const testing::TestParamInfo<Lesung>& info) { return std::string(info.param.name); });

// How much of a text the number took, for the report's warning on what
// follows it.
TEST(Zahlwert, SagtWieWeitDieZahlReicht)
{
    EXPECT_EQ(Zahlwertlesung("30,5").laenge, 2u);
    // Skipped blanks count towards the length: two blanks and three digits make 5.
    EXPECT_EQ(Zahlwertlesung("  450 m").laenge, 5u);
    EXPECT_EQ(Zahlwertlesung("1.234.567").laenge, 5u);
    // An e without digits after it is not part of the number, so only the 4 counts.
    EXPECT_EQ(Zahlwertlesung("4e").laenge, 1u);
    EXPECT_EQ(Zahlwertlesung("1e5x").laenge, 3u);
    EXPECT_EQ(Zahlwertlesung("0.000").laenge, 5u);
    EXPECT_EQ(Zahlwertlesung("abc").laenge, 0u);
    // A sign alone is no number, so the length stays 0 although a character was looked at.
    EXPECT_EQ(Zahlwertlesung("-").laenge, 0u);
}

// The compiler rounds the literal on the right to the nearest double, and the reading must give
// that same double.
TEST(Zahlwert, RundetKorrektWieDerCompiler)
{
    EXPECT_EQ(Zahlwert("59.9"), 59.9);
    EXPECT_EQ(Zahlwert("0.1"), 0.1);
    EXPECT_EQ(Zahlwert("700.0001"), 700.0001);
    EXPECT_EQ(Zahlwert("2.2250738585072014e-308"), 2.2250738585072014e-308);
}

TEST(Zahlwert, LiestEinenMegabyteZiffern)
{
    // A 1 followed by 1048576 zeros, far above the largest double. Behind "0." the same digits are
    // just 0.1 with trailing zeros.
    const std::string ziffern = "1" + std::string(1 << 20, '0');
    EXPECT_EQ(Zahlwert(ziffern), INFINITY);
    EXPECT_EQ(Zahlwert("0." + ziffern), 0.1);
    // Leading zeros must not count towards the magnitude, however many there are.
    EXPECT_EQ(Zahlwert(std::string(1 << 20, '0') + "42"), 42);
}

// Qt sets the C locale from the environment at start; under German settings a
// strtod-based reading would take the comma as decimal separator.
TEST(Zahlwert, HaengtNichtVomGebietsschemaAb)
{
    // A null pointer only queries the locale. The result is copied because a later setlocale call
    // may overwrite the string it points to.
    const std::string vorher = std::setlocale(LC_ALL, nullptr);
    // The German locale by its glibc name, or by its Windows name.
    if (!std::setlocale(LC_ALL, "de_AT.UTF-8") && !std::setlocale(LC_ALL, "German_Austria.1252"))
        GTEST_FAIL() << "the locale de_AT.UTF-8 is not installed (./test.sh generates it)";
    EXPECT_EQ(Zahlwert("30,5"), 30);
    EXPECT_EQ(Zahlwert("1.5"), 1.5);
    // Reading stops at the comma, so the exponent behind it has no effect.
    EXPECT_EQ(Zahlwert("1,5e3"), 1);
    // The locale belongs to the whole process, so it is restored for later tests. EXPECT_EQ does
    // not leave the function on a mismatch, so this line is still reached.
    std::setlocale(LC_ALL, vorher.c_str());
}

} // namespace
