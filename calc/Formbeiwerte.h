#pragma once

#include "Dachform.h"
#include "Formbeiwerttafel.h"
#include "Lastwerte.h"

#include <optional>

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
