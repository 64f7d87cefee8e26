// The page's calculation: what the main window of the desktop program does
// with its four inputs, for the page's controls. The page hands over the list
// positions and the texts as typed and writes the texts it gets back; every
// number and word comes from the core and the report, as on the desktop.
// Texts go both ways as UTF-8 in the module's memory; a returned text stays
// valid until the next call.

#include "Berichtsfall.h"
#include "Berichtshtml.h"
#include "Berichtsinhalt.h"
#include "Programmname.h"
#include "Rechnen.h"

#include <emscripten/emscripten.h>

#include <string>

namespace {

// The window: its inputs, the values it keeps between passes and its two
// result lines, which start with their captions until a pass writes them.
struct Fenster {
    int zone = -1;
    std::string hoehe = "Text1";
    int dach = -1;
    std::string neigung = "Text1";
    std::string dezimaltrenner;
    Lastwerte werte;
    Rechenweg weg;
    std::string zeile4 = "Label1";
    std::string zeile5 = "Label1";
};

Fenster fenster;
std::string antwort;

void rechnen()
{
    const Ergebniszeilen zeilen =
        Rechnen(fenster.zone, fenster.hoehe, fenster.dach, fenster.neigung, fenster.werte, fenster.dezimaltrenner);
    fenster.weg = zeilen.weg;
    fenster.zeile4 = zeilen.schneeregellast;
    if (zeilen.nominelleSchneelast)
        fenster.zeile5 = *zeilen.nominelleSchneelast;
}

const char* zeilen()
{
    antwort = fenster.zeile4 + '\n' + fenster.zeile5;
    return antwort.c_str();
}

} // namespace

extern "C" {

// The desktop window's load sequence, whose order matters as there: each
// selection and each text raises a pass at once, and the first pass runs
// before a roof type is chosen, so it writes only the ground snow load line.
// Returns the two result lines, separated by '\n'.
EMSCRIPTEN_KEEPALIVE const char* laden(const char* dezimaltrenner)
{
    fenster = Fenster{};
    fenster.dezimaltrenner = dezimaltrenner;
    fenster.zone = 1;
    rechnen();
    fenster.dach = 0;
    rechnen();
    fenster.hoehe = "450";
    rechnen();
    fenster.neigung = "0";
    rechnen();
    return zeilen();
}

// One pass over the four inputs, as every keystroke and every choice raises
// it; returns the two result lines.
EMSCRIPTEN_KEEPALIVE const char* eingeben(int zone, const char* hoehe, int dach, const char* neigung)
{
    fenster.zone = zone;
    fenster.hoehe = hoehe;
    fenster.dach = dach;
    fenster.neigung = neigung;
    rechnen();
    return zeilen();
}

// The report of the window as it stands, in HTML, with the title block as
// typed and the local time it is made at.
EMSCRIPTEN_KEEPALIVE const char* bericht(const char* projekt, const char* ort, const char* bauteil,
                                         const char* bearbeiter, const char* bemerkung, int jahr, int monat,
                                         int tag, int stunde, int minute)
{
    Berichtsinhalt inhalt = Berichtsfall(fenster.zone, fenster.hoehe, fenster.dach, fenster.neigung,
                                         fenster.dezimaltrenner);
    // The window's kept values and lines, not those of a fresh pass.
    inhalt.weg = fenster.weg;
    inhalt.werte = fenster.werte;
    inhalt.zeile4 = fenster.zeile4;
    inhalt.zeile5 = fenster.zeile5;
    inhalt.titel = {projekt, ort, bauteil, bearbeiter, bemerkung};
    inhalt.zeitpunkt = {jahr, monat, tag, stunde, minute};
    inhalt.programm = Programmname();
    antwort = Berichtshtml(inhalt) + '\n' + Berichtsdateiname(inhalt);
    return antwort.c_str();
}

}
