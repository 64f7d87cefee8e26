#include "Formbeiwerte.h"

// The three pitch bands are tested one after the other, as the standard's
// table reads: up to 30°, between 30° and 60°, from 60° on.
void Formbeiwerte(Dachform dach, double alpha, Lastwerte& werte)
{
    if (alpha <= 30) {
        werte.mu1 = 1;
        switch (dach) {
        case Dachform::Pultdach:
            break;
        case Dachform::Satteldach:
            werte.mu2 = 0.5;
            break;
        case Dachform::Kehldach:
            // Footnote 2 of the table: mu2 = 1 up to and including 10°.
            werte.mu2 = alpha <= 10 ? 1 : (alpha + 10) / 20;
            break;
        case Dachform::Sheddach:
            werte.mu2 = (alpha + 30) / 30;
            break;
        }
    }
    if (alpha > 30 && alpha < 60) {
        werte.mu1 = (60 - alpha) / 30;
        switch (dach) {
        case Dachform::Pultdach:
            break;
        case Dachform::Satteldach:
            werte.mu2 = (60 - alpha) * 0.5 / 30;
            break;
        case Dachform::Kehldach:
        case Dachform::Sheddach:
            werte.mu2 = 2;
            break;
        }
    }
    if (alpha >= 60) {
        werte.mu1 = 0;
        switch (dach) {
        case Dachform::Pultdach:
            break;
        case Dachform::Satteldach:
            werte.mu2 = 0;
            break;
        case Dachform::Kehldach:
        case Dachform::Sheddach:
            werte.mu2 = 2;
            break;
        }
    }
}
