#include "Projekt.h"

#include "Berichtsdokument.h"
#include "Berichtsfall.h"
#include "Html.h"

void EingabenUebernehmen(Position& position, const Position& fall)
{
    position.zone = fall.zone;
    position.zoneText = fall.zoneText;
    position.hoehe = fall.hoehe;
    position.dach = fall.dach;
    position.dachText = fall.dachText;
    position.neigung = fall.neigung;
}

Berichtsinhalt Positionsfall(const Projekt& projekt, const Position& position, std::string_view dezimaltrenner)
{
    Berichtsinhalt inhalt = Berichtsfall(position.zone, position.hoehe, position.dach, position.neigung,
                                         dezimaltrenner);
    inhalt.zoneGetippt = position.zoneText;
    inhalt.dachGetippt = position.dachText;
    for (const Titelfeld& feld : Titelfelder)
        inhalt.titel[feld] = feld.jePosition ? position.titel[feld] : projekt.titel[feld];
    // A position's sheet carries its own remark; the project's stands once,
    // at the head of the project's report.
    inhalt.titel[Feld("Bemerkung")] = position.bemerkung;
    return inhalt;
}

std::string Projektdateiname(const Projekt& projekt)
{
    const std::string name(Anfang(Einzeilig(projekt.titel[Feld("Projekt")]), 80));
    return Dateiname(name.empty() ? std::string("Projekt") : name) + ".schneelast";
}
