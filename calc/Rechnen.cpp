#include "Rechnen.h"

#include "Dachform.h"
#include "Formbeiwerte.h"
#include "Lasttext.h"
#include "Lastzone.h"
#include "Schneeregellast.h"
#include "Zahlwert.h"

Ergebniszeilen Rechnen(int zone, std::string_view hoehe, int dach, std::string_view neigung,
                       Lastwerte& werte, std::string_view dezimaltrenner)
{
    // Without a zone the altitude is not read and s0 stays from the last pass
    // that had one; the roof step below multiplies with that kept value.
    if (zone >= 0 && zone < anzahlLastzonen)
        werte.s0 = Schneeregellast(static_cast<Lastzone>(zone), Zahlwert(hoehe));

    constexpr std::string_view einheit = "  kN/m²";
    Ergebniszeilen zeilen;
    zeilen.schneeregellast.reserve(48);
    zeilen.schneeregellast.append("Schneeregellast = ").append(Lasttext(werte.s0, dezimaltrenner)).append(einheit);

    if (dach < 0 || dach >= anzahlDachformen)
        return zeilen;

    const auto dachform = static_cast<Dachform>(dach);
    Formbeiwerte(dachform, Zahlwert(neigung), werte);
    werte.s = werte.mu1 * werte.s0;

    std::string& zeile = zeilen.nominelleSchneelast.emplace();
    zeile.reserve(80);
    zeile.append("nominelle Schneelast = ").append(Lasttext(werte.s, dezimaltrenner)).append(einheit);
    if (dachform != Dachform::Pultdach)
        zeile.append("   bzw.   ").append(Lasttext(werte.mu2 * werte.s0, dezimaltrenner)).append(einheit);
    return zeilen;
}
