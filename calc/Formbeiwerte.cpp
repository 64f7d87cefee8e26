#include "Formbeiwerte.h"

// The three pitch bands are tested one after the other, as the standard's
// table reads: up to 30°, between 30° and 60°, from 60° on. Every number
// falls in exactly one; a NaN pitch, which no text reads as, in none, and
// then nothing changes.
Formbeiwertweg Formbeiwerte(Dachform dach, double alpha, Lastwerte& werte)
{
    std::optional<Neigungsbereich> bereich;
    if (alpha <= neigungBis)
        bereich = Neigungsbereich::bis30;
    if (alpha > neigungBis && alpha < neigungAb)
        bereich = Neigungsbereich::zwischen30und60;
    if (alpha >= neigungAb)
        bereich = Neigungsbereich::ab60;
    if (!bereich)
        return {Neigungsbereich::bis30, Beiwertformel::null, std::nullopt};

    const Tafelfeld& feld = Tafelzelle(dach, *bereich);
    Formbeiwertweg weg{*bereich, feld.mu1, feld.mu2};
    // Set apart rather than chosen in the initializer: an optional built
    // there went through memory and made the pass slower.
    if (feld.mu2fussnote && alpha <= feld.mu2fussnote->bis)
        weg.mu2 = feld.mu2fussnote->mu2;
    werte.mu1 = Beiwert(weg.mu1, alpha);
    if (weg.mu2)
        werte.mu2 = Beiwert(*weg.mu2, alpha);
    return weg;
}
