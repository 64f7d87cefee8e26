// The page's second module, which it loads once its window is complete:
// the report file, the same PDF as the desktop's, from the same layout and
// the same library; and the project. The inputs come as to the page's core
// (Seitenkern.cpp); a returned text or file stays valid until the next call.
// The page's project lives as its file's text, in the browser's storage:
// this module reads it, changes it and writes it again for every step, so
// that the page holds no second form of it and saves the desktop's bytes.
// The project's code stays out of the core, which the first view waits for.

#include "Berichtsdatei.h"
#include "Berichtsfall.h"
#include "Berichtshtml.h"
#include "Dachform.h"
#include "Lasttext.h"
#include "Lastzone.h"
#include "Programmname.h"
#include "Projektbericht.h"
#include "Projektdatei.h"
#include "Titelfelder.h"
#include "Warnungen.h"

#include <emscripten/emscripten.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <string>

namespace {

// The last file or sheet made, and the last project as the page shows it.
std::string zuletzt;
std::string antwort;

// The one JSON type of the project file's code, so that the page's answers
// add none of nlohmann's code of their own.
using Json = nlohmann::ordered_json;

// What the page shows of a project, as JSON: the file's text and names, its title
// block's entries in the fields' order and which of them each position has
// of its own, and per position its name, its inputs as typed and its values
// as the desktop's table shows them, with the sentences of its notes and
// warnings where it has any. For a text that is no project, its error; for
// a newer version's file, what it holds that this program does not know.
const char* ansicht(const Projektlesung& lesung, const char* dezimaltrenner)
{
    Json ergebnis = Json::object();
    if (!lesung.projekt) {
        ergebnis["fehler"] = lesung.fehler;
        antwort = ergebnis.dump();
        return antwort.c_str();
    }
    const Projekt& projekt = *lesung.projekt;
    ergebnis["datei"] = Projektdatei(projekt);
    // The names its file and its report's PDF take, as the desktop's
    // dialogs offer them.
    ergebnis["dateiname"] = Projektdateiname(projekt);
    ergebnis["pdfname"] = Projektberichtsdateiname(projekt);
    ergebnis["unbekannt"] = lesung.unbekannt;
    Json titel = Json::array();
    Json eigene = Json::array();
    for (const Titelfeld& feld : Titelfelder) {
        titel.push_back(projekt.titel[feld]);
        eigene.push_back(feld.jePosition);
    }
    ergebnis["titel"] = titel;
    ergebnis["jePosition"] = eigene;
    Json positionen = Json::array();
    for (const Position& position : projekt.positionen) {
        const Berichtsinhalt fall = Positionsfall(projekt, position, dezimaltrenner);
        const auto last = [dezimaltrenner](double wert) { return Lasttext(wert, dezimaltrenner); };
        const auto& zone = fall.weg.zone;
        const auto& dach = fall.weg.dach;
        Json eintraege = Json::array();
        for (const Titelfeld& feld : Titelfelder)
            eintraege.push_back(feld.jePosition ? position.titel[feld] : std::string());
        std::string saetze;
        const Warnungen warnungen = Warnen(fall);
        for (const auto* liste : {&warnungen.lesung, &warnungen.bereich})
            for (const Text& satz : *liste)
                saetze += (saetze.empty() ? "" : " ") + satz.klartext();
        positionen.push_back({
            {"bauteil", position.titel[Feld("Bauteil")]},
            {"titel", eintraege},
            {"zone", position.zone},
            {"zoneText", position.zoneText},
            {"hoehe", position.hoehe},
            {"dach", position.dach},
            {"dachText", position.dachText},
            {"neigung", position.neigung},
            {"s0", zone ? last(fall.werte.s0) : std::string()},
            {"s", zone && dach ? last(fall.werte.s) : std::string()},
            {"bzw", zone && dach && dach->mu2s0 ? last(*dach->mu2s0) : std::string()},
            {"achtung", saetze},
        });
    }
    ergebnis["positionen"] = positionen;
    antwort = ergebnis.dump(-1, ' ', false, Json::error_handler_t::replace);
    return antwort.c_str();
}

// A step on the project of the page's storage; a text that reads as none
// stays as it is, with its error.
const char* aendern(const char* datei, const char* dezimaltrenner, const std::function<void(Projekt&)>& schritt)
{
    Projektlesung lesung = ProjektAusDatei(datei);
    if (lesung.projekt)
        schritt(*lesung.projekt);
    return ansicht(lesung, dezimaltrenner);
}

// The case of the page's four inputs as a position, its fields of its own
// from the title block as typed. The page's lists are not typed over: their
// texts are their entries.
Position fallAlsPosition(int zone, const char* hoehe, int dach, const char* neigung, const char* titel)
{
    Position position;
    const Titelblatt titelblatt = TitelblattAusText(titel);
    for (const Titelfeld& feld : Titelfelder)
        if (feld.jePosition)
            position.titel[feld] = titelblatt[feld];
    position.zone = zone;
    position.zoneText = zone >= 0 && zone < anzahlLastzonen ? lastzonenEintraege[zone] : "";
    position.hoehe = hoehe;
    position.dach = dach;
    position.dachText = dach >= 0 && dach < anzahlDachformen ? dachformEintraege[dach] : "";
    position.neigung = neigung;
    return position;
}

bool gibt(const Projekt& projekt, int stelle)
{
    return stelle >= 0 && static_cast<std::size_t>(stelle) < projekt.positionen.size();
}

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
    zuletzt = Berichtsdatei(inhalt);
    return zuletzt.data();
}

// The project's report as PDF/A-1b, from the project file's text as the
// page keeps it, at the local time and its offset as pdf(); its length from
// groesse(), 0 where the text is no project or the library failed.
EMSCRIPTEN_KEEPALIVE const char* projektpdf(const char* projekt, int jahr, int monat, int tag, int stunde, int minute,
                                            int versatz)
{
    const Projektlesung lesung = ProjektAusDatei(projekt);
    zuletzt = lesung.projekt
        ? Projektberichtsdatei(*lesung.projekt, {jahr, monat, tag, stunde, minute, versatz}, Programmname())
        : std::string();
    return zuletzt.data();
}

// The same report as the sheet on the screen shows it, in HTML; valid until
// the next call too.
EMSCRIPTEN_KEEPALIVE const char* projekthtml(const char* projekt, int jahr, int monat, int tag, int stunde, int minute)
{
    const Projektlesung lesung = ProjektAusDatei(projekt);
    zuletzt = lesung.projekt
        ? Berichtshtml(Projektdokument(*lesung.projekt, {jahr, monat, tag, stunde, minute}, Programmname()))
        : std::string();
    return zuletzt.c_str();
}

EMSCRIPTEN_KEEPALIVE int groesse()
{
    return static_cast<int>(zuletzt.size());
}

// The project of a file as the page shows it (ansicht), from its bytes as
// they are, which need not be UTF-8; at most the largest project file and a
// byte more come, which is enough to say that it is too large.
EMSCRIPTEN_KEEPALIVE const char* projekt(const char* datei, int laenge, const char* dezimaltrenner)
{
    return ansicht(ProjektAusDatei(std::string_view(datei, static_cast<std::size_t>(laenge))), dezimaltrenner);
}

EMSCRIPTEN_KEEPALIVE const char* neuesProjekt(const char* dezimaltrenner)
{
    return ansicht({Projekt{}, {}, {}}, dezimaltrenner);
}

EMSCRIPTEN_KEEPALIVE int projektgrenze()
{
    return static_cast<int>(projektHoechstgroesse);
}

// The steps of the window "Positionen", each on the project's text, each
// giving the changed project as projekt() does. A position by its place.
EMSCRIPTEN_KEEPALIVE const char* uebernehmen(const char* datei, int zone, const char* hoehe, int dach,
                                             const char* neigung, const char* titel, const char* name,
                                             const char* dezimaltrenner)
{
    return aendern(datei, dezimaltrenner, [&](Projekt& projekt) {
        Position neu = fallAlsPosition(zone, hoehe, dach, neigung, titel);
        neu.titel[Feld("Bauteil")] = name;
        projekt.positionen.push_back(std::move(neu));
    });
}

// The position keeps its name, its remark and its fields; the inputs are
// the page's.
EMSCRIPTEN_KEEPALIVE const char* ersetzen(const char* datei, int stelle, int zone, const char* hoehe, int dach,
                                          const char* neigung, const char* dezimaltrenner)
{
    return aendern(datei, dezimaltrenner, [&](Projekt& projekt) {
        if (!gibt(projekt, stelle))
            return;
        EingabenUebernehmen(projekt.positionen[static_cast<std::size_t>(stelle)],
                            fallAlsPosition(zone, hoehe, dach, neigung, ""));
    });
}

EMSCRIPTEN_KEEPALIVE const char* umbenennen(const char* datei, int stelle, const char* name, const char* dezimaltrenner)
{
    return aendern(datei, dezimaltrenner, [&](Projekt& projekt) {
        if (gibt(projekt, stelle))
            projekt.positionen[static_cast<std::size_t>(stelle)].titel[Feld("Bauteil")] = name;
    });
}

EMSCRIPTEN_KEEPALIVE const char* entfernen(const char* datei, int stelle, const char* dezimaltrenner)
{
    return aendern(datei, dezimaltrenner, [&](Projekt& projekt) {
        if (gibt(projekt, stelle))
            projekt.positionen.erase(projekt.positionen.begin() + stelle);
    });
}

// A removed position back: taken from the project's text before it went,
// at its old place or, where fewer positions are left, at the end.
EMSCRIPTEN_KEEPALIVE const char* zurueckholen(const char* datei, const char* vorher, int stelle,
                                              const char* dezimaltrenner)
{
    const Projektlesung alt = ProjektAusDatei(vorher);
    return aendern(datei, dezimaltrenner, [&](Projekt& projekt) {
        if (!alt.projekt || !gibt(*alt.projekt, stelle))
            return;
        const auto ziel = std::min(static_cast<std::size_t>(stelle), projekt.positionen.size());
        projekt.positionen.insert(projekt.positionen.begin() + static_cast<std::ptrdiff_t>(ziel),
                                  alt.projekt->positionen[static_cast<std::size_t>(stelle)]);
    });
}

EMSCRIPTEN_KEEPALIVE const char* verschieben(const char* datei, int stelle, int ziel, const char* dezimaltrenner)
{
    return aendern(datei, dezimaltrenner, [&](Projekt& projekt) {
        if (gibt(projekt, stelle) && gibt(projekt, ziel))
            std::swap(projekt.positionen[static_cast<std::size_t>(stelle)],
                      projekt.positionen[static_cast<std::size_t>(ziel)]);
    });
}

// The project's title block from the report dialog, as TitelblattAusText
// reads it: the fields of each position stay the positions' own.
EMSCRIPTEN_KEEPALIVE const char* projekttitel(const char* datei, const char* titel, const char* dezimaltrenner)
{
    return aendern(datei, dezimaltrenner, [&](Projekt& projekt) {
        const Titelblatt neu = TitelblattAusText(titel);
        for (const Titelfeld& feld : Titelfelder)
            if (!feld.jePosition)
                projekt.titel[feld] = neu[feld];
    });
}
}
