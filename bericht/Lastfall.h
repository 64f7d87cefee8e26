#pragma once

#include "Dachform.h"
#include "Text.h"

#include <vector>

// A load case of the roof type, as the table of shape coefficients draws
// its load patterns: Satteldach full and one-sided, the others one each.
struct Lastfall {
    int nummer;
    // The sentence that names the loads: "Lastfall 2: µ1 · s0 = 1,23 kN/m²
    // auf der einen …".
    Text satz;
    // The load at the left and right end of each part of the roof, in
    // kN/m², left to right; a part's ends differ where the load rises.
    struct Teil {
        double links, rechts;
    };
    std::vector<Teil> teile;
    // The values written over the load: where along the roof (0 its left
    // end, 1 its right end) and what ("µ1 · s0 = 1,23 kN/m²").
    struct Beschriftung {
        double ort;
        Text text;
    };
    std::vector<Beschriftung> beschriftungen;
};

// A load case's sketch: its loads and labels over the roof's outline for
// its type at its pitch.
struct Skizze {
    Lastfall fall;
    Dachform dach;
    double alpha;
};
