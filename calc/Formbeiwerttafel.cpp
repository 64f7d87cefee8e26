#include "Formbeiwerttafel.h"

#include "Zahltext.h"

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
