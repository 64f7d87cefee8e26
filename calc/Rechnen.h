#pragma once

#include "Lastwerte.h"

#include <optional>
#include <string>
#include <string_view>

struct Ergebniszeilen {
    std::string schneeregellast;
    // Only when a roof type is selected.
    std::optional<std::string> nominelleSchneelast;
};

// One recalculation pass over the four inputs of the main window: the list
// positions of zone and roof type (-1 when nothing is selected) and the
// altitude and pitch texts in UTF-8. Updates werte in place; loads are shown
// with the given decimal separator.
Ergebniszeilen Rechnen(int zone, std::string_view hoehe, int dach, std::string_view neigung,
                       Lastwerte& werte, std::string_view dezimaltrenner);
