#include "Schneeregellast.h"

namespace {

// The table's coefficients, for s0 = a0 - a1·h + a2·h².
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

const Beiwerte& beiwerte(Lastzone zone)
{
    switch (zone) {
    case Lastzone::A:
        return zoneA;
    case Lastzone::B:
        return zoneB;
    case Lastzone::C:
    case Lastzone::CStern:
        return zoneC;
    case Lastzone::D:
        break;
    }
    return zoneD;
}

} // namespace

Zonenrechnung Schneeregellastrechnung(Lastzone zone, double h)
{
    const Beiwerte& b = beiwerte(zone);
    Zonenrechnung rechnung{{b.a0, -b.a1, b.a2}, std::nullopt};
    if (zone != Lastzone::CStern) {
        rechnung.s0 = Parabel(b, h);
        return rechnung;
    }
    // Zone C* has a floor of 3.8 kN/m² up to 700 m and 1.2 times zone C
    // above; the branches do not meet, so s0 drops just above 700 m.
    if (h <= cSternGrenze) {
        rechnung.cStern = CSternRegel::fest;
        rechnung.s0 = cSternFest;
    } else {
        rechnung.cStern = CSternRegel::erhoeht;
        rechnung.s0C = Parabel(b, h);
        rechnung.s0 = cSternFaktor * rechnung.s0C;
    }
    return rechnung;
}

double Schneeregellast(Lastzone zone, double h)
{
    return Schneeregellastrechnung(zone, h).s0;
}
