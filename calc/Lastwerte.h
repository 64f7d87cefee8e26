#pragma once

// What the main window keeps between passes: loads in kN/m², coefficients
// dimensionless. A pass leaves a field alone when its input is missing, so the
// values of earlier passes carry over; nothing ever resets them.
struct Lastwerte {
    double s0 = 0;
    double s = 0;
    double mu1 = 0;
    double mu2 = 0;

    bool operator==(const Lastwerte&) const = default;
};
