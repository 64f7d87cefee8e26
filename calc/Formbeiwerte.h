#pragma once

#include "Dachform.h"
#include "Lastwerte.h"

// Sets the shape coefficients of the roof at the pitch alpha in degrees:
// mu1 always, mu2 for every roof type but Pultdach, whose mu2 stays as it was.
void Formbeiwerte(Dachform dach, double alpha, Lastwerte& werte);
