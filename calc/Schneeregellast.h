#pragma once

#include "Lastzone.h"

#include <optional>

// A zone's coefficients in the notation of the window's formula picture,
// s0 = a0 + a1·h + a2·h², the standard's own: a1 is negative there.
struct Zonenbeiwerte {
    double a0;
    double a1;
    double a2;
};

// Which of zone C*'s two rules gave s0: the fixed value up to 700 m, or 1.2
// times zone C above.
enum class CSternRegel { fest, erhoeht };

// How s0 came about: the coefficients of the formula (zone C's for C*), and
// for zone C* the rule and, where it raised zone C, zone C's value.
struct Zonenrechnung {
    Zonenbeiwerte beiwerte;
    std::optional<CSternRegel> cStern;
    double s0C = 0;
    double s0 = 0;
};

// Ground snow load s0 in kN/m² for a zone at the altitude h in metres.
double Schneeregellast(Lastzone zone, double h);

// The same, with the way to it.
Zonenrechnung Schneeregellastrechnung(Lastzone zone, double h);

// C*'s constants: the altitude limit in m, the fixed value in kN/m² and the
// factor on zone C.
inline constexpr double cSternGrenze = 700;
inline constexpr double cSternFest = 3.8;
inline constexpr double cSternFaktor = 1.2;
