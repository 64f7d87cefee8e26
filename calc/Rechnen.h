#pragma once

#include "Dachform.h"
#include "Feldlesung.h"
#include "Formbeiwerte.h"
#include "Lastwerte.h"
#include "Lastzone.h"
#include "Schneeregellast.h"

#include <optional>
#include <string>
#include <string_view>

// The zone step of a pass, where a zone was selected.
struct Zonenschritt {
    Lastzone zone;
    // The altitude as read from its text, and how.
    double h;
    Lesung lesung;
    Zonenrechnung rechnung;
};

// The roof step of a pass, where a roof type was selected.
struct Dachschritt {
    Dachform dach;
    // The pitch as read from its text, and how.
    double alpha;
    Lesung lesung;
    Formbeiwertweg weg;
    // The load that the second coefficient gives, mu2 · s0, for every roof
    // type but Pultdach.
    std::optional<double> mu2s0;
};

// What a pass did, step by step: what a calculation report shows beside the
// values the pass left in Lastwerte.
struct Rechenweg {
    std::optional<Zonenschritt> zone;
    std::optional<Dachschritt> dach;
};

struct Ergebniszeilen {
    std::string schneeregellast;
    // Only when a roof type is selected.
    std::optional<std::string> nominelleSchneelast;
    Rechenweg weg;
};

// One recalculation pass over the four inputs of the main window: the list
// positions of zone and roof type (-1 when nothing is selected) and the
// altitude and pitch texts in UTF-8. Updates werte in place; loads are shown
// with the given decimal separator.
Ergebniszeilen Rechnen(int zone, std::string_view hoehe, int dach, std::string_view neigung, Lastwerte& werte,
                       std::string_view dezimaltrenner);
