#include "Schneeregellast.h"

namespace {

struct Beiwerte {
    double a0;
    double a1;
    double a2;
};

// The zone's parabola s0 = a0 - a1·h + a2·h², grouped as (h²·a2) + (a0 - h·a1):
// the grouping fixes the rounding of every double the program shows.
double Parabel(const Beiwerte& b, double h)
{
    const double q = h * h;
    const double u = q * b.a2;
    const double t = b.a0 - h * b.a1;
    return u + t;
}

constexpr Beiwerte zoneA{0.71, 0.0003, 0.00000258};
constexpr Beiwerte zoneB{1.75, 0.00185, 0.00000375};
constexpr Beiwerte zoneC{2.27, 0.00226, 0.00000492};
constexpr Beiwerte zoneD{1.25, 0.0022, 0.00000304};

} // namespace

double Schneeregellast(Lastzone zone, double h)
{
    switch (zone) {
    case Lastzone::A:
        return Parabel(zoneA, h);
    case Lastzone::B:
        return Parabel(zoneB, h);
    case Lastzone::C:
        return Parabel(zoneC, h);
    case Lastzone::CStern:
        // Zone C* has a floor of 3.8 kN/m² up to 700 m and 1.2 times zone C
        // above; the branches do not meet, so s0 drops just above 700 m.
        if (h <= 700)
            return 3.8;
        return 1.2 * Parabel(zoneC, h);
    case Lastzone::D:
        return Parabel(zoneD, h);
    }
    return 0;
}
