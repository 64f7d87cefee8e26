// The page's calculation: what the main window of the desktop program does
// with its four inputs, for the page's controls. The page hands over the list
// positions and the texts as typed and writes the texts it gets back; every
// number and word comes from the core and the report, as on the desktop.
// The page's lists always have an entry selected, so every pass has all four
// inputs and sets every value the window keeps: a pass from nothing gives
// what the desktop's kept values give, and nothing is kept here. Texts go
// both ways as UTF-8 in the module's memory; a returned text stays valid
// until the next call.

#include "Berichtsfall.h"
#include "Berichtshtml.h"
#include "Programmname.h"
#include "Titelfelder.h"
#include "Warnungen.h"

#include <emscripten/emscripten.h>

#include <string>

namespace {

std::string antwort;

} // namespace

extern "C" {

// One pass over the four inputs, as every keystroke and every choice raises
// it; returns the two result lines and the notes of the altitude and pitch
// fields (empty where their text reads as typed), separated by '\n'.
EMSCRIPTEN_KEEPALIVE const char* rechnen(int zone, const char* hoehe, int dach, const char* neigung,
                                         const char* dezimaltrenner)
{
    const Berichtsinhalt fall = Berichtsfall(zone, hoehe, dach, neigung, dezimaltrenner);
    const Lesehinweise hinweise = Hinweisen(fall);
    antwort = fall.zeile4 + '\n' + fall.zeile5 + '\n' + hinweise.hoehe + '\n' + hinweise.neigung;
    return antwort.c_str();
}

// The report of the four inputs in HTML, with the title block as typed (as
// TitelblattAusText reads it), the local time it is made at and the page's
// address of the case; after the last '\n' the name its PDF file would have
// on the desktop.
EMSCRIPTEN_KEEPALIVE const char* bericht(int zone, const char* hoehe, int dach, const char* neigung,
                                         const char* dezimaltrenner, const char* titel, int jahr, int monat, int tag,
                                         int stunde, int minute, const char* adresse)
{
    Berichtsinhalt inhalt = Berichtsfall(zone, hoehe, dach, neigung, dezimaltrenner);
    inhalt.titel = TitelblattAusText(titel);
    inhalt.zeitpunkt = {jahr, monat, tag, stunde, minute};
    inhalt.programm = Programmname();
    inhalt.adresse = adresse;
    antwort = Berichtshtml(Berichtsdokument(inhalt)) + '\n' + Berichtsdateiname(inhalt);
    return antwort.c_str();
}

// What the sheet leaves out of a title block entry, for the note under its
// field in the dialog: the field by its place in the title block.
EMSCRIPTEN_KEEPALIVE const char* ungedruckt(const char* eintrag, int feld)
{
    antwort = feld >= 0 && static_cast<std::size_t>(feld) < Titelfelder.size() ? Ungedruckt(eintrag, Titelfelder[feld])
                                                                               : std::string();
    return antwort.c_str();
}

// The sheet's style, which the page adopts as a stylesheet of its own: its
// security policy takes no style element.
EMSCRIPTEN_KEEPALIVE const char* berichtsstil()
{
    return Berichtsstil();
}
}
