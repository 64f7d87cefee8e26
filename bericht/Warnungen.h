#pragma once

#include "Berichtsinhalt.h"
#include "Text.h"

#include <string>
#include <vector>

// What the report's warning box says: the inputs that were not read as they
// were typed, and the values that no real roof in Austria has.
struct Warnungen {
    std::vector<Text> lesung;
    std::vector<Text> bereich;
    // Whether a field's number is among the misread inputs, which the
    // fields' reading rule under the inputs then explains.
    bool feldgelesen = false;

    bool leer() const { return lesung.empty() && bereich.empty(); }
};

// The report's numbers carry the decimal comma whatever the window's
// separator: it is a German document.
Warnungen Warnen(const Berichtsinhalt& inhalt);

// What the main window notes beside each input whose text was not read as
// it stands, in one short line with the window's separator: „1.234“ gelesen
// als 1,234 m (Dezimalpunkt). Empty where the text reads as typed. The same
// findings as the report's warning box, in the lists' and fields' order.
struct Lesehinweise {
    std::string zone;
    std::string hoehe;
    std::string dach;
    std::string neigung;
};

Lesehinweise Hinweisen(const Berichtsinhalt& inhalt);

// Austria's highest point, the Großglockner, in m: no site lies higher.
inline constexpr double hoechsteSeehoehe = 3798;
