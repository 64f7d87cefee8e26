#pragma once

#include "Lastzone.h"

// Ground snow load s0 in kN/m² for a zone at the altitude h in metres.
double Schneeregellast(Lastzone zone, double h);
