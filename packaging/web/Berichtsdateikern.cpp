// The page's report file: the same PDF as the desktop's, from the same
// layout and the same library, in a module of its own that the page loads
// with the first report only. The inputs come as to the page's core
// (Seitenkern.cpp); the file stays valid until the next call.

#include "Berichtsdatei.h"
#include "Berichtsfall.h"
#include "Berichtshtml.h"
#include "Programmname.h"
#include "Projektbericht.h"
#include "Projektdatei.h"
#include "Titelfelder.h"

#include <emscripten/emscripten.h>

#include <string>

namespace {

std::string datei;

} // namespace

extern "C" {

// The report of the four inputs as PDF/A-1b, with the title block as typed
// (as TitelblattAusText reads it) and the local time with its offset from
// UTC in minutes; its length comes from groesse(), 0 where the library
// failed. Without the page's address of the case, which the sheet on the
// screen shows: the file is the desktop's.
EMSCRIPTEN_KEEPALIVE const char* pdf(int zone, const char* hoehe, int dach, const char* neigung,
                                     const char* dezimaltrenner, const char* titel, int jahr, int monat, int tag,
                                     int stunde, int minute, int versatz)
{
    Berichtsinhalt inhalt = Berichtsfall(zone, hoehe, dach, neigung, dezimaltrenner);
    inhalt.titel = TitelblattAusText(titel);
    inhalt.zeitpunkt = {jahr, monat, tag, stunde, minute, versatz};
    inhalt.programm = Programmname();
    datei = Berichtsdatei(inhalt);
    return datei.data();
}

// The project's report as PDF/A-1b, from the project file's text as the
// page keeps it, at the local time and its offset as pdf(); its length from
// groesse(), 0 where the text is no project or the library failed.
EMSCRIPTEN_KEEPALIVE const char* projektpdf(const char* projekt, int jahr, int monat, int tag, int stunde, int minute,
                                            int versatz)
{
    const Projektlesung lesung = ProjektAusDatei(projekt);
    datei = lesung.projekt
        ? Projektberichtsdatei(*lesung.projekt, {jahr, monat, tag, stunde, minute, versatz}, Programmname())
        : std::string();
    return datei.data();
}

// The same report as the sheet on the screen shows it, in HTML; valid until
// the next call too.
EMSCRIPTEN_KEEPALIVE const char* projekthtml(const char* projekt, int jahr, int monat, int tag, int stunde, int minute)
{
    const Projektlesung lesung = ProjektAusDatei(projekt);
    datei = lesung.projekt
        ? Berichtshtml(Projektdokument(*lesung.projekt, {jahr, monat, tag, stunde, minute}, Programmname()))
        : std::string();
    return datei.c_str();
}

EMSCRIPTEN_KEEPALIVE int groesse()
{
    return static_cast<int>(datei.size());
}
}
