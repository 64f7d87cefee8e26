#pragma once

#include "Lastwerte.h"
#include "Rechnen.h"
#include "Titelfelder.h"

#include <string>

// The local time the report was made.
struct Zeitpunkt {
    int jahr = 0;
    int monat = 0;
    int tag = 0;
    int stunde = 0;
    int minute = 0;
    // Minutes east of UTC, which the file's metadata name.
    int versatz = 0;
};

// What a calculation report is made of: the last pass and the values the
// window keeps, the inputs as they were typed and listed, the two result
// lines as the window shows them (the second stems from an earlier pass where
// the last one had no roof step), the title block and the time. Texts in
// UTF-8.
struct Berichtsinhalt {
    Rechenweg weg;
    Lastwerte werte;
    // The selected list entries, empty where none is selected, and the texts
    // the lists' edit fields hold, which may have been typed over.
    std::string zone;
    std::string zoneGetippt;
    std::string dach;
    std::string dachGetippt;
    std::string hoehe;
    std::string neigung;
    std::string zeile4;
    std::string zeile5;
    // The window's decimal separator, which its result lines and notes
    // carry; the report itself prints the comma.
    std::string dezimaltrenner;
    Titelblatt titel;
    Zeitpunkt zeitpunkt;
    // The program as the report names itself: name, version and the commit
    // it was built from.
    std::string programm;
    // Where the case can be opened again: the page's address with the four
    // inputs, which its sheet on the screen names and its PDF does not;
    // empty on the desktop.
    std::string adresse;
};
