/*
 * Runs Rechnen once and gathers inputs, list entries, path and result lines in one Berichtsinhalt.
 * An index outside its list leaves the entry texts untouched, and a pass without a nominal load
 * gets "Label1" as its second line.
 */
#include "Berichtsfall.h"

Berichtsinhalt Berichtsfall(int zone, std::string_view hoehe, int dach, std::string_view neigung,
                            std::string_view dezimaltrenner)
{
    Berichtsinhalt inhalt;
    const Ergebniszeilen zeilen = Rechnen(zone, hoehe, dach, neigung, inhalt.werte, dezimaltrenner);
    inhalt.weg = zeilen.weg;
    if (zone >= 0 && zone < anzahlLastzonen)
        inhalt.zone = inhalt.zoneGetippt = lastzonenEintraege[static_cast<std::size_t>(zone)];
    if (dach >= 0 && dach < anzahlDachformen)
        inhalt.dach = inhalt.dachGetippt = dachformEintraege[static_cast<std::size_t>(dach)];
    inhalt.hoehe = hoehe;
    inhalt.neigung = neigung;
    inhalt.zeile4 = zeilen.schneeregellast;
    inhalt.zeile5 = zeilen.nominelleSchneelast.value_or("Label1");
    inhalt.dezimaltrenner = dezimaltrenner;
    return inhalt;
}
