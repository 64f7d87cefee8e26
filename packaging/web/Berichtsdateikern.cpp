// The page's report file: the same PDF as the desktop's, from the same
// layout and the same library, in a module of its own that the page loads
// with the first report only. The inputs come as to the page's core
// (Seitenkern.cpp); the file stays valid until the next call.

#include "Berichtsdatei.h"
#include "Berichtsfall.h"
#include "Programmname.h"
#include "Titelfelder.h"

#include <emscripten/emscripten.h>

#include <string>

namespace {

std::string datei;

} // namespace

extern "C" {

// The report of the four inputs as PDF/A-1b, with the title block as typed
// (as TitelblattAusText reads it), the local time with its offset from UTC
// in minutes and the page's address of the case; its length comes from
// groesse().
EMSCRIPTEN_KEEPALIVE const char* pdf(int zone, const char* hoehe, int dach, const char* neigung,
                                     const char* dezimaltrenner, const char* titel, int jahr, int monat, int tag,
                                     int stunde, int minute, int versatz, const char* adresse)
{
    Berichtsinhalt inhalt = Berichtsfall(zone, hoehe, dach, neigung, dezimaltrenner);
    inhalt.titel = TitelblattAusText(titel);
    inhalt.zeitpunkt = {jahr, monat, tag, stunde, minute, versatz};
    inhalt.programm = Programmname();
    inhalt.adresse = adresse;
    datei = Berichtsdatei(inhalt);
    return datei.data();
}

EMSCRIPTEN_KEEPALIVE int groesse()
{
    return static_cast<int>(datei.size());
}

}
