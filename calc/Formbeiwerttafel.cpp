#include "Formbeiwerttafel.h"

#include "Zahltext.h"

double Beiwert(Beiwertformel formel, double alpha)
{
    const Formeldaten& f = Formel(formel);
    // A number alone stays itself at an infinite pitch, where 0 · α would
    // not.
    if (f.steigung == 0)
        return static_cast<double>(f.konstante) / f.nenner;
    return (f.konstante + f.steigung * alpha) / f.nenner;
}

std::optional<Beiwertformel> Mu2Formel(const Tafelfeld& feld, double alpha)
{
    if (feld.mu2fussnote && alpha <= feld.mu2fussnote->bis)
        return feld.mu2fussnote->mu2;
    return feld.mu2;
}

std::vector<Tafelangabe> Tafelangaben(const Tafelfeld& feld)
{
    const std::string mu1 = "µ1 = " + std::string(Formel(feld.mu1).tafel);
    if (!feld.mu2)
        return {{mu1, std::nullopt}};
    if (*feld.mu2 == feld.mu1)
        return {{"µ2 = " + mu1, std::nullopt}};
    std::string mu2 = "µ2 = " + std::string(Formel(*feld.mu2).tafel);
    if (!feld.mu2oder.empty())
        mu2 += " oder " + std::string(feld.mu2oder);
    const Tafelangabe zweite{mu2, feld.mu2fussnote};
    if (Spalte(feld.dach).mu2zuerst)
        return {zweite, {mu1, std::nullopt}};
    return {{mu1, std::nullopt}, zweite};
}

std::string Tafelzahl(double wert)
{
    return Zahltext(wert, ",");
}
