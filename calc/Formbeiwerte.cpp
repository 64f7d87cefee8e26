#include "Formbeiwerte.h"

namespace {

double wert(Beiwertformel formel, double alpha)
{
    switch (formel) {
    case Beiwertformel::eins:
        return 1;
    case Beiwertformel::halb:
        return 0.5;
    case Beiwertformel::null:
        return 0;
    case Beiwertformel::zwei:
        return 2;
    case Beiwertformel::sechzigMinusAlpha:
        return (60 - alpha) / 30;
    case Beiwertformel::halbeSechzigMinusAlpha:
        return (60 - alpha) * 0.5 / 30;
    case Beiwertformel::alphaPlus10:
        return (alpha + 10) / 20;
    case Beiwertformel::alphaPlus30:
        return (alpha + 30) / 30;
    }
    return 0;
}

// The table's formulas in one band, for one roof type.
Formbeiwertweg imBereich(Neigungsbereich bereich, Dachform dach, double alpha)
{
    using F = Beiwertformel;
    switch (bereich) {
    case Neigungsbereich::bis30:
        switch (dach) {
        case Dachform::Pultdach:
            return {bereich, F::eins, std::nullopt};
        case Dachform::Satteldach:
            return {bereich, F::eins, F::halb};
        case Dachform::Kehldach:
            // Footnote 2 of the table: mu2 = 1 up to and including 10°.
            return {bereich, F::eins, alpha <= 10 ? F::eins : F::alphaPlus10};
        case Dachform::Sheddach:
            return {bereich, F::eins, F::alphaPlus30};
        }
        break;
    case Neigungsbereich::zwischen30und60:
        switch (dach) {
        case Dachform::Pultdach:
            return {bereich, F::sechzigMinusAlpha, std::nullopt};
        case Dachform::Satteldach:
            return {bereich, F::sechzigMinusAlpha, F::halbeSechzigMinusAlpha};
        case Dachform::Kehldach:
        case Dachform::Sheddach:
            return {bereich, F::sechzigMinusAlpha, F::zwei};
        }
        break;
    case Neigungsbereich::ab60:
        switch (dach) {
        case Dachform::Pultdach:
            return {bereich, F::null, std::nullopt};
        case Dachform::Satteldach:
            return {bereich, F::null, F::null};
        case Dachform::Kehldach:
        case Dachform::Sheddach:
            return {bereich, F::null, F::zwei};
        }
        break;
    }
    return {bereich, F::null, std::nullopt};
}

} // namespace

// The three pitch bands are tested one after the other, as the standard's
// table reads: up to 30°, between 30° and 60°, from 60° on. Every number
// falls in exactly one; a NaN pitch, which no text reads as, in none, and
// then nothing changes.
Formbeiwertweg Formbeiwerte(Dachform dach, double alpha, Lastwerte& werte)
{
    std::optional<Neigungsbereich> bereich;
    if (alpha <= 30)
        bereich = Neigungsbereich::bis30;
    if (alpha > 30 && alpha < 60)
        bereich = Neigungsbereich::zwischen30und60;
    if (alpha >= 60)
        bereich = Neigungsbereich::ab60;
    if (!bereich)
        return {Neigungsbereich::bis30, Beiwertformel::null, std::nullopt};

    const Formbeiwertweg weg = imBereich(*bereich, dach, alpha);
    werte.mu1 = wert(weg.mu1, alpha);
    if (weg.mu2)
        werte.mu2 = wert(*weg.mu2, alpha);
    return weg;
}
