#include "Rechnen.h"

#include "Lasttext.h"

#include <utility>

Ergebniszeilen Rechnen(int zone, std::string_view hoehe, int dach, std::string_view neigung, Lastwerte& werte,
                       std::string_view dezimaltrenner)
{
    Ergebniszeilen zeilen;
    Rechenweg& weg = zeilen.weg;

    // Without a zone the altitude is not read and s0 stays from the last pass
    // that had one; the roof step below multiplies with that kept value.
    if (zone >= 0 && zone < anzahlLastzonen) {
        const auto lastzone = static_cast<Lastzone>(zone);
        Feldlesung h = Feldlesen(hoehe, Tausender::moeglich);
        weg.zone.emplace(Zonenschritt{lastzone, h.wert, std::move(h.lesung),
                                      Schneeregellastrechnung(lastzone, h.wert)});
        werte.s0 = weg.zone->rechnung.s0;
    }

    constexpr std::string_view einheit = "  kN/m²";
    zeilen.schneeregellast.reserve(48);
    zeilen.schneeregellast.append("Schneeregellast = ").append(Lasttext(werte.s0, dezimaltrenner)).append(einheit);

    if (dach >= 0 && dach < anzahlDachformen) {
        const auto dachform = static_cast<Dachform>(dach);
        Feldlesung alpha = Feldlesen(neigung, Tausender::keine);
        Dachschritt& schritt = weg.dach.emplace(
            Dachschritt{dachform, alpha.wert, std::move(alpha.lesung), Formbeiwerte(dachform, alpha.wert, werte), {}});
        werte.s = werte.mu1 * werte.s0;

        std::string& zeile = zeilen.nominelleSchneelast.emplace();
        zeile.reserve(80);
        zeile.append("nominelle Schneelast = ").append(Lasttext(werte.s, dezimaltrenner)).append(einheit);
        if (dachform != Dachform::Pultdach) {
            schritt.mu2s0 = werte.mu2 * werte.s0;
            zeile.append("   bzw.   ").append(Lasttext(*schritt.mu2s0, dezimaltrenner)).append(einheit);
        }
    }
    return zeilen;
}
