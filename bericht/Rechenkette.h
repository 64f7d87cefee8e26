#pragma once

#include "Berichtsinhalt.h"
#include "Formeltext.h"

#include <optional>

// The values that the report's formulas carry from one line to the next, as
// printed. A carried value has four places, or as many more as it takes for
// a reader who rounds it half up to two places to get the window's figure:
// s0 = 0,71498 ≈ 0,71, not 0,7150 ≈ 0,71. The same holds for each product
// of printed factors, which is why s0 carries as many places as its
// products need too: 2 · 1,09745 = 2,1949 ≈ 2,19, not 2 · 1,0975 = 2,195.
// An exact load of two places or fewer has the window's two: 3,80, not 3,8.
struct Rechenkette {
    // Zone C's value, where zone C* raises it above 700 m.
    std::optional<Gedruckt> s0C;
    Gedruckt s0;
    // Where a roof type was selected; mu2 and its load but for Pultdach.
    std::optional<Gedruckt> mu1;
    std::optional<Gedruckt> mu2;
    std::optional<Gedruckt> s;
    std::optional<Gedruckt> mu2s0;
};

Rechenkette Kette(const Berichtsinhalt& inhalt);
