#include "Berichtsfall.h"
#include "Lasttext.h"
#include "Rechenkette.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace {

// Half a unit of the last printed place of a carried value.
double halbeEinheit(const Gedruckt& g)
{
    const std::size_t komma = g.text.find(',');
    const double stellen = komma == std::string::npos ? 0 : double(g.text.size() - komma - 1);
    return 0.5 * std::pow(10.0, -stellen);
}

// What a reader with a pocket calculator checks of a carried value: that it
// is the value before it (a product of printed factors, say) rounded, and,
// where the window shows it, that it rounds half up to the window's figure.
std::optional<std::string> widerspruch(const char* name, const Gedruckt& g, double vorher,
                                       std::optional<double> fenster)
{
    if (fenster && Lasttext(g.wert, ",") != Lasttext(*fenster, ","))
        return std::string(name) + " = " + g.text + " ≈ " + Lasttext(*fenster, ",");
    // The product itself is a double: a decimal half of the last place may
    // lie a hair's breadth beyond it.
    if (std::fabs(g.wert - vorher) > halbeEinheit(g) + 1e-12 * std::fabs(vorher))
        return std::string(name) + " = " + g.text + " für " + std::to_string(vorher);
    return std::nullopt;
}

// Every zone at every whole metre up to the Großglockner, with pitches that
// give each coefficient formula of each roof type: the ≈ of every carried
// value agrees with the window.
TEST(Rechenkette, JedesUngefaehrRundetAufDieZahlDesFensters)
{
    struct Dach {
        int dach;
        std::initializer_list<const char*> neigungen;
    };
    const Dach daecher[] = {{0, {"0", "45", "75"}},
                            {1, {"20", "37", "75"}},
                            {2, {"5", "20", "30", "45", "75"}},
                            {3, {"0", "20", "45", "53", "75"}}};
    int fehler = 0;
    for (int zone = 0; zone < 5; ++zone) {
        for (int meter = 0; meter <= 3798; ++meter) {
            const std::string hoehe = std::to_string(meter);
            for (const Dach& dach : daecher) {
                for (const char* neigung : dach.neigungen) {
                    const Berichtsinhalt d = Berichtsfall(zone, hoehe, dach.dach, neigung, ",");
                    const Rechenkette k = Kette(d);
                    const Zonenrechnung& r = d.weg.zone->rechnung;
                    std::optional<std::string> w;
                    if (k.s0C)
                        w = widerspruch("s0,C", *k.s0C, r.s0C, std::nullopt);
                    if (!w)
                        w = widerspruch("s0", k.s0, k.s0C ? cSternFaktor * k.s0C->wert : r.s0, d.werte.s0);
                    if (!w)
                        w = widerspruch("s", *k.s, k.mu1->wert * k.s0.wert, d.werte.s);
                    if (!w && k.mu2s0)
                        w = widerspruch("µ2 · s0", *k.mu2s0, k.mu2->wert * k.s0.wert, *d.weg.dach->mu2s0);
                    if (w) {
                        ADD_FAILURE() << "Lastzone " << zone << ", " << meter << " m, Dachform " << dach.dach << ", "
                                      << neigung << "°: " << *w;
                        if (++fehler == 10)
                            return;
                    }
                }
            }
        }
    }
}

} // namespace
