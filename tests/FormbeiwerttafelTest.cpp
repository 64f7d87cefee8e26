#include "Formbeiwerte.h"
#include "Tafeltexte.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <string_view>

// The formula by its text where a test names it.
void PrintTo(const Formeldaten& f, std::ostream* os)
{
    *os << f.tafel;
}

namespace {

// The table's coefficients do not jump: at each border of a band, and where
// a footnote's value ends, the formulas on both sides give the same value.
// A digit mistyped in one formula breaks this at one of its borders.
struct Grenze {
    const char* name;
    Dachform dach;
    double alpha;
    Neigungsbereich unten;
    Neigungsbereich oben;
};

void PrintTo(const Grenze& g, std::ostream* os)
{
    *os << g.name;
}

class TafelGrenzen : public testing::TestWithParam<Grenze> {};

TEST_P(TafelGrenzen, FormelnTreffenSichAnDerGrenze)
{
    const Grenze& g = GetParam();
    const Tafelfeld& unten = Tafelzelle(g.dach, g.unten);
    const Tafelfeld& oben = Tafelzelle(g.dach, g.oben);
    EXPECT_NEAR(Beiwert(unten.mu1, g.alpha), Beiwert(oben.mu1, g.alpha), 1e-15);
    ASSERT_EQ(unten.mu2.has_value(), oben.mu2.has_value());
    if (unten.mu2) {
        EXPECT_NEAR(Beiwert(*unten.mu2, g.alpha), Beiwert(*oben.mu2, g.alpha), 1e-15);
    }
    // The computation at the border takes the lower band, as the table's
    // "≤ 30°" and "≥ 60°" say.
    Lastwerte werte;
    const Formbeiwertweg weg = Formbeiwerte(g.dach, g.alpha, werte);
    EXPECT_EQ(weg.bereich, g.alpha == neigungAb ? g.oben : g.unten);
}

INSTANTIATE_TEST_SUITE_P(
    Formbeiwerttafel, TafelGrenzen,
    testing::Values(
        Grenze{"pultdach30", Dachform::Pultdach, 30, Neigungsbereich::bis30, Neigungsbereich::zwischen30und60},
        Grenze{"pultdach60", Dachform::Pultdach, 60, Neigungsbereich::zwischen30und60, Neigungsbereich::ab60},
        Grenze{"satteldach30", Dachform::Satteldach, 30, Neigungsbereich::bis30, Neigungsbereich::zwischen30und60},
        Grenze{"satteldach60", Dachform::Satteldach, 60, Neigungsbereich::zwischen30und60, Neigungsbereich::ab60},
        Grenze{"kehldach30", Dachform::Kehldach, 30, Neigungsbereich::bis30, Neigungsbereich::zwischen30und60},
        Grenze{"kehldach60", Dachform::Kehldach, 60, Neigungsbereich::zwischen30und60, Neigungsbereich::ab60},
        Grenze{"sheddach30", Dachform::Sheddach, 30, Neigungsbereich::bis30, Neigungsbereich::zwischen30und60},
        Grenze{"sheddach60", Dachform::Sheddach, 60, Neigungsbereich::zwischen30und60, Neigungsbereich::ab60}),
    [](const testing::TestParamInfo<Grenze>& info) { return std::string(info.param.name); });

// Where a footnote's value ends, the cell's formula goes on from it: at
// 10° a valley roof's (10 + α) / 20 is 1, as below.
TEST(Formbeiwerttafel, FussnoteSchliesstAn)
{
    int fussnoten = 0;
    for (const Tafelfeld& feld : tafelfelder) {
        if (const auto& note = feld.mu2fussnote) {
            ++fussnoten;
            Lastwerte bis;
            Lastwerte darueber;
            Formbeiwerte(feld.dach, note->bis, bis);
            Formbeiwerte(feld.dach, std::nextafter(note->bis, neigungAb), darueber);
            EXPECT_EQ(bis.mu2, Beiwert(note->mu2, note->bis));
            EXPECT_EQ(Beiwert(*feld.mu2, note->bis), bis.mu2);
            EXPECT_NEAR(darueber.mu2, bis.mu2, 1e-15);
        }
    }
    EXPECT_EQ(fussnoten, 1);
}

// A formula as its text reads, worked out with α put in: numbers with the
// decimal comma, + − · /, brackets.
class Leser {
public:
    Leser(std::string_view text, double alpha) : text(text), alpha(alpha) {}

    double ganz()
    {
        const double wert = summe();
        EXPECT_EQ(stelle, text.size()) << text;
        return wert;
    }

private:
    bool nimmt(std::string_view zeichen)
    {
        while (stelle < text.size() && text[stelle] == ' ')
            ++stelle;
        if (text.substr(stelle, zeichen.size()) != zeichen)
            return false;
        stelle += zeichen.size();
        return true;
    }

    double summe()
    {
        double wert = produkt();
        for (;;) {
            if (nimmt("+"))
                wert += produkt();
            else if (nimmt("−"))
                wert -= produkt();
            else
                return wert;
        }
    }

    double produkt()
    {
        double wert = faktor();
        for (;;) {
            if (nimmt("·"))
                wert *= faktor();
            else if (nimmt("/"))
                wert /= faktor();
            else
                return wert;
        }
    }

    double faktor()
    {
        if (nimmt("(")) {
            const double wert = summe();
            EXPECT_TRUE(nimmt(")")) << text;
            return wert;
        }
        if (nimmt("α"))
            return alpha;
        std::string zahl;
        while (stelle < text.size() && ((text[stelle] >= '0' && text[stelle] <= '9') || text[stelle] == ',')) {
            zahl += text[stelle] == ',' ? '.' : text[stelle];
            ++stelle;
        }
        EXPECT_FALSE(zahl.empty()) << text;
        return zahl.empty() ? NAN : std::stod(zahl);
    }

    std::string_view text;
    double alpha;
    std::size_t stelle = 0;
};

class TafelFormeln : public testing::TestWithParam<Formeldaten> {};

// What the help and the report print is what the program computes.
TEST_P(TafelFormeln, TexteSagenDenWert)
{
    const Formeldaten& f = GetParam();
    for (const double alpha : {-12.5, 0.0, 10.0, 30.0, 45.0, 59.9, 60.0, 75.0}) {
        SCOPED_TRACE(alpha);
        EXPECT_NEAR(Leser(f.tafel, alpha).ganz(), Beiwert(f.name, alpha), 1e-14) << f.tafel;
        if (!f.rechnung.empty()) {
            EXPECT_NEAR(Leser(f.rechnung, alpha).ganz(), Beiwert(f.name, alpha), 1e-14) << f.rechnung;
        }
    }
}

std::string formelname(const testing::TestParamInfo<Formeldaten>& info)
{
    switch (info.param.name) {
    case Beiwertformel::eins:
        return "eins";
    case Beiwertformel::halb:
        return "halb";
    case Beiwertformel::null:
        return "null";
    case Beiwertformel::zwei:
        return "zwei";
    case Beiwertformel::sechzigMinusAlpha:
        return "sechzigMinusAlpha";
    case Beiwertformel::halbeSechzigMinusAlpha:
        return "halbeSechzigMinusAlpha";
    case Beiwertformel::alphaPlus10:
        return "alphaPlus10";
    case Beiwertformel::alphaPlus30:
        break;
    }
    return "alphaPlus30";
}

INSTANTIATE_TEST_SUITE_P(Formbeiwerttafel, TafelFormeln, testing::ValuesIn(beiwertformeln), formelname);

// The screen readers' words where the table's values stand in them.
struct Vorlesen {
    const char* name;
    std::string (*text)();
    const char* stelle;
};

void PrintTo(const Vorlesen& v, std::ostream* os)
{
    *os << v.name;
}

class TafelVorlesen : public testing::TestWithParam<Vorlesen> {};

TEST_P(TafelVorlesen, NenntDieWerteDerTafel)
{
    EXPECT_NE(GetParam().text().find(GetParam().stelle), std::string::npos) << GetParam().text();
}

INSTANTIATE_TEST_SUITE_P(
    Formbeiwerttafel, TafelVorlesen,
    testing::Values(
        Vorlesen{"flachdach", tafelLinksText,
                 "Schneelast. Flachdächer bis 5° und Pultdächer: bis 30° µ1 = 1,0; über 30° bis unter 60° "
                 "µ1 = (60 − α) / 30; ab 60° µ1 = 0. Symmetrische"},
        Vorlesen{"satteldachZweiWerte", tafelLinksText,
                 "bis 30° µ1 = 1,0 und µ2 = 0,5 oder 1,0; über 30° bis unter 60° µ1 = (60 − α) / 30 und "
                 "µ2 = 0,5 · (60 − α) / 30 oder µ1;"},
        Vorlesen{"satteldachFussnote", tafelLinksText, "ab 60° µ2 = µ1 = 0. Fußnote 1: Bei unterschiedlicher"},
        Vorlesen{"kehldachFussnote", tafelRechtsText,
                 "Kehldächer, α = (α1 + α2) / 2, µ1 an der Traufe, linear steigend auf µ2 in der Kehle: bis 30° "
                 "µ2 = (10 + α) / 20, für α bis 10° µ2 = 1,0, und µ1 = 1,0; über 30°"},
        Vorlesen{"sheddach", tafelRechtsText,
                 "bis 30° µ2 = (30 + α) / 30 und µ1 = 1,0; über 30° bis unter 60° µ2 = 2,0 und µ1 = (60 − α) / 30; "
                 "ab 60° µ2 = 2,0 und µ1 = 0."}),
    [](const testing::TestParamInfo<Vorlesen>& info) { return std::string(info.param.name); });

} // namespace
