#include "Berichtsdokument.h"
#include "Berichtsfall.h"
#include "Formeltext.h"
#include "Lastskizze.h"
#include "Satzschrift.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <string>

namespace {

// A roof type at a pitch, and how its sketch must look.
struct Skizzenfall {
    const char* name;
    int dach;
    const char* neigung;
    // Whether the outline stands for the pitch only, saying "schematisch".
    bool schematisch;
    // How the sketch's first roof line runs from left to right: +1 up, -1
    // down, 0 level.
    int ersteSteigt;
    // Whether a load is negative somewhere, and so drawn below the eaves.
    bool sog;
};

void PrintTo(const Skizzenfall& fall, std::ostream* aus)
{
    *aus << fall.name;
}

class Umrisse : public testing::TestWithParam<Skizzenfall> {};

// The case's sketches as its report carries them.
std::vector<Skizze> SkizzenVon(const Berichtsinhalt& d)
{
    for (const Block& b : Berichtsdokument(d).koerper)
        if (const auto* s = std::get_if<Skizzen>(&b.inhalt))
            return s->skizzen;
    return {};
}

constexpr double dachlinie = 1.2; // the stroke of the roof's outline

double grad(double dx, double dy)
{
    return std::atan2(std::fabs(dy), std::fabs(dx)) * 180 / std::numbers::pi;
}

// The outline at the pitch (its slope tan α, a 90° roof upright), upwards
// or downwards as the pitch's sign says; a load that presses down above the
// roof, a negative one below it; the same lines in the SVG.
TEST_P(Umrisse, ZeigenDieNeigung)
{
    const Skizzenfall& fall = GetParam();
    const Berichtsinhalt d = Berichtsfall(1, "450", fall.dach, fall.neigung, ".");
    ASSERT_TRUE(d.weg.dach);
    const double alpha = d.weg.dach->alpha;
    const std::vector<Skizze> skizzen = SkizzenVon(d);
    ASSERT_FALSE(skizzen.empty());
    for (const Skizze& skizze : skizzen) {
        const Lastfall& l = skizze.fall;
        SCOPED_TRACE(testing::Message() << "Lastfall " << l.nummer);
        double hoehe = 0;
        const Seite s = Lastskizze(skizze, 240, hoehe, [](std::string_view text, Schnitt schnitt, double groesse) {
            return Satzschrift::von(schnitt).breite(text, groesse);
        });
        std::vector<Strich> dach;
        std::copy_if(s.striche.begin(), s.striche.end(), std::back_inserter(dach),
                     [](const Strich& l) { return l.breite == dachlinie; });
        ASSERT_FALSE(dach.empty());
        double oben = hoehe, unten = 0;
        for (const Strich& l : dach) {
            if (!fall.schematisch) {
                EXPECT_NEAR(grad(l.x2 - l.x1, l.y2 - l.y1), std::fabs(alpha), 1e-6)
                    << l.x1 << "," << l.y1 << " – " << l.x2 << "," << l.y2;
            }
            oben = std::min({oben, l.y1, l.y2});
            unten = std::max({unten, l.y1, l.y2});
        }
        // The page's y runs downwards.
        const Strich& erste = dach.front();
        const int steigt = erste.y2 < erste.y1 - 1e-9 ? 1 : erste.y2 > erste.y1 + 1e-9 ? -1 : 0;
        EXPECT_EQ(steigt, fall.ersteSteigt);
        bool schematisch = false;
        for (const Textlauf& t : s.texte)
            schematisch = schematisch || t.text.find("schematisch") != std::string::npos;
        EXPECT_EQ(schematisch, fall.schematisch);

        int darunter = 0;
        for (const Flaeche& f : s.flaechen) {
            const auto [min, max] = std::minmax_element(f.punkte.begin(), f.punkte.end(),
                                                        [](const Punkt& a, const Punkt& b) { return a.y < b.y; });
            const bool ueber = max->y <= oben;
            const bool unter = min->y >= unten;
            EXPECT_TRUE(ueber || unter) << "Eine Last liegt auf der Dachlinie";
            darunter += unter;
        }
        const bool negativ = std::any_of(l.teile.begin(), l.teile.end(),
                                         [](const Lastfall::Teil& t) { return t.links < 0 || t.rechts < 0; });
        EXPECT_EQ(negativ, fall.sog);
        EXPECT_EQ(darunter > 0, negativ);

        // The browser's sketch has the same outline, to its one decimal.
        const std::string svg = LastskizzeSvg(skizze);
        // The roof's lines are the ones of its stroke width. Read by hand:
        // std::regex trips GCC 12's uninitialised-use warning under the
        // sanitizers.
        std::size_t linien = 0;
        for (std::size_t von = svg.find("<line "); von != std::string::npos; von = svg.find("<line ", von + 1)) {
            const std::string element = svg.substr(von, svg.find('>', von) - von);
            if (element.find(R"( stroke="#000" stroke-width="1.2"/)") == std::string::npos)
                continue;
            const auto wert = [&element](const char* name) {
                return std::stod(element.substr(element.find(std::string(" ") + name + "=\"") + std::strlen(name) + 3));
            };
            ++linien;
            const double dx = wert("x2") - wert("x1");
            const double dy = wert("y2") - wert("y1");
            if (!fall.schematisch && std::hypot(dx, dy) > 20) {
                EXPECT_NEAR(grad(dx, dy), std::fabs(alpha), 0.5);
            }
        }
        EXPECT_EQ(linien, dach.size());
        EXPECT_EQ(svg.find("schematisch") != std::string::npos, fall.schematisch);
    }
}

INSTANTIATE_TEST_SUITE_P(Lastskizze, Umrisse,
                         testing::Values(Skizzenfall{"pultdach0", 0, "0", false, 0, false},
                                         Skizzenfall{"pultdach5", 0, "5", false, 1, false},
                                         Skizzenfall{"pultdach30", 0, "30", false, 1, false},
                                         Skizzenfall{"pultdach45", 0, "45", false, 1, false},
                                         Skizzenfall{"pultdach90IstEineWand", 0, "90", false, 1, false},
                                         Skizzenfall{"pultdachUnterNull", 0, "-10", false, -1, false},
                                         Skizzenfall{"pultdachUeber90", 0, "120", true, 1, false},
                                         Skizzenfall{"satteldach5", 1, "5", false, 1, false},
                                         Skizzenfall{"satteldach30", 1, "30", false, 1, false},
                                         Skizzenfall{"satteldach60", 1, "60", false, 1, false},
                                         Skizzenfall{"satteldachUnterNull", 1, "-20", false, -1, false},
                                         Skizzenfall{"kehldach10", 2, "10", false, -1, false},
                                         Skizzenfall{"kehldach30", 2, "30", false, -1, false},
                                         Skizzenfall{"kehldach75", 2, "75", false, -1, false},
                                         Skizzenfall{"kehldach85OhneRaumFuerDieLast", 2, "85", true, -1, false},
                                         Skizzenfall{"kehldachUnterNull", 2, "-15", false, 1, false},
                                         Skizzenfall{"sheddach20", 3, "20", false, 1, false},
                                         Skizzenfall{"sheddach45", 3, "45", false, 1, false},
                                         Skizzenfall{"sheddach90", 3, "90", true, 1, false},
                                         Skizzenfall{"sheddachMinus45LastWechseltVorzeichen", 3, "-45", false, -1,
                                                     true},
                                         Skizzenfall{"sheddachMinus90LastNegativAmFuss", 3, "-90", true, -1, true}),
                         [](const testing::TestParamInfo<Skizzenfall>& info) { return std::string(info.param.name); });

// A shed's load is µ2 · s0 at its foot, the low end of its slope, and µ1 · s0
// at its ridge, whichever way the slope falls: below 0° the foot is on the
// right.
class Sheds : public testing::TestWithParam<const char*> {};

TEST_P(Sheds, FussLastAmTiefenEnde)
{
    const Berichtsinhalt d = Berichtsfall(1, "450", 3, GetParam(), ".");
    ASSERT_TRUE(d.weg.dach && d.weg.dach->mu2s0);
    const double fuss = *d.weg.dach->mu2s0;
    const double first = d.werte.s;
    ASSERT_NE(fuss, first);
    double hoehe = 0;
    const Seite s = Lastskizze(SkizzenVon(d).at(0), 240, hoehe, [](std::string_view, Schnitt, double) { return 0.0; });
    const auto l = std::find_if(s.striche.begin(), s.striche.end(),
                                [](const Strich& l) { return l.breite == dachlinie; });
    ASSERT_NE(l, s.striche.end());
    ASSERT_FALSE(s.flaechen.empty());
    // The first shed's band: its base, then its top over the left end and
    // over the right end.
    const std::vector<Punkt>& band = s.flaechen.front().punkte;
    ASSERT_EQ(band.size(), 4u);
    const double linksHoch = band[0].y - band[1].y;
    const double rechtsHoch = band[3].y - band[2].y;
    const bool fussLinks = l->y1 > l->y2; // the page's y runs downwards
    EXPECT_NEAR((fussLinks ? linksHoch : rechtsHoch) / (fussLinks ? rechtsHoch : linksHoch), fuss / first, 1e-9);
    // The labels name the foot's load on the foot's side.
    const Formeltext f(berichtstrenner);
    const auto bei = [&s](const std::string& wert) {
        const auto t = std::find_if(s.texte.begin(), s.texte.end(),
                                    [&wert](const Textlauf& t) { return t.text.find(wert) != std::string::npos; });
        return t == s.texte.end() ? -1.0 : t->x;
    };
    const double fussLabel = bei(f.last(fuss));
    const double firstLabel = bei(f.last(first));
    ASSERT_GE(fussLabel, 0);
    ASSERT_GE(firstLabel, 0);
    EXPECT_EQ(fussLabel < firstLabel, fussLinks);
}

INSTANTIATE_TEST_SUITE_P(Lastskizze, Sheds, testing::Values("15", "-5", "-20"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             const bool fallend = info.param[0] == '-';
                             return std::string(fallend ? "fallend" : "steigend") + (info.param + fallend) + "Grad";
                         });

// A 90° roof and a 5° roof, side by side: the one upright and narrow, the
// other wide and low.
TEST(Lastskizze, NeunzigGradSiehtAndersAusAlsFuenf)
{
    const auto umriss = [](const char* neigung) {
        double hoehe = 0;
        const Seite s = Lastskizze(SkizzenVon(Berichtsfall(1, "450", 0, neigung, ".")).at(0), 240, hoehe,
                                   [](std::string_view, Schnitt, double) { return 0.0; });
        const auto l = std::find_if(s.striche.begin(), s.striche.end(),
                                    [](const Strich& l) { return l.breite == dachlinie; });
        return std::pair{std::fabs(l->x2 - l->x1), std::fabs(l->y2 - l->y1)};
    };
    const auto [breit5, hoch5] = umriss("5");
    const auto [breit90, hoch90] = umriss("90");
    EXPECT_GT(breit5, 10 * hoch5);
    EXPECT_LT(breit90, 1e-6);
    EXPECT_GT(hoch90, hoch5);
}

} // namespace
