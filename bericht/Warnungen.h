#pragma once

#include "Berichtsinhalt.h"

#include <string>
#include <vector>

// What the report's warning box says, as HTML: the inputs that were not read
// as they were typed, and the values that no real roof in Austria has.
struct Warnungen {
    std::vector<std::string> lesung;
    std::vector<std::string> bereich;

    bool leer() const { return lesung.empty() && bereich.empty(); }
};

Warnungen Warnen(const Berichtsinhalt& inhalt);

// Austria's highest point, the Großglockner, in m: no site lies higher.
inline constexpr double hoechsteSeehoehe = 3798;
