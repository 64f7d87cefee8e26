#pragma once

#include "Dachform.h"
#include "Lastwerte.h"

#include <optional>

// The pitch bands of the standard's table, with 30° in the first and 60° in
// the third.
enum class Neigungsbereich { bis30 = 1, zwischen30und60 = 2, ab60 = 3 };

// The formula that set a coefficient, as the table writes it.
enum class Beiwertformel {
    eins,                    // 1
    halb,                    // 0.5
    null,                    // 0
    zwei,                    // 2
    sechzigMinusAlpha,       // (60 − α) / 30
    halbeSechzigMinusAlpha,  // (60 − α) · 0.5 / 30
    alphaPlus10,             // (α + 10) / 20
    alphaPlus30,             // (α + 30) / 30
};

// How the coefficients were set: the band, and the formula of each; mu2 has
// none for Pultdach, whose mu2 stays as it was.
struct Formbeiwertweg {
    Neigungsbereich bereich;
    Beiwertformel mu1;
    std::optional<Beiwertformel> mu2;

    bool operator==(const Formbeiwertweg&) const = default;
};

// Sets the shape coefficients of the roof at the pitch alpha in degrees:
// mu1 always, mu2 for every roof type but Pultdach, whose mu2 stays as it was.
Formbeiwertweg Formbeiwerte(Dachform dach, double alpha, Lastwerte& werte);
