#include "Rechenkette.h"

#include <cmath>

namespace {

constexpr int getrageneStellen = 4;
// A double has 15 significant digits for certain: more places add nothing.
constexpr int hoechsteStellen = 15;

// The window's figure for a value is what a reader gets from the printed one.
bool passt(const Formeltext& f, const Gedruckt& gedruckt, double fenster)
{
    return !std::isfinite(fenster) || f.last(gedruckt.wert) == f.last(fenster);
}

// The value rounded to the fewest places from four on at which the printed
// value passes; an exact one needs no more.
template <typename Pruefung>
Gedruckt getragen(const Formeltext& f, double wert, Pruefung pruefung)
{
    Gedruckt gedruckt;
    for (int stellen = getrageneStellen; stellen <= hoechsteStellen; ++stellen) {
        gedruckt = f.gerundet(wert, stellen);
        if (gedruckt.genau || pruefung(gedruckt))
            break;
    }
    return gedruckt;
}

Gedruckt produkt(const Formeltext& f, const Gedruckt& mu, const Gedruckt& s0, double fenster)
{
    return getragen(f, mu.wert * s0.wert, [&](const Gedruckt& p) { return passt(f, p, fenster); });
}

} // namespace

Rechenkette Kette(const Berichtsinhalt& d)
{
    const Formeltext f(berichtstrenner);
    Rechenkette k;
    if (d.weg.dach) {
        const Dachschritt& s = *d.weg.dach;
        k.mu1 = f.beiwert(s.weg.mu1, s.alpha, d.werte.mu1);
        if (s.weg.mu2)
            k.mu2 = f.beiwert(*s.weg.mu2, s.alpha, d.werte.mu2);
    }
    // The products that s0 goes into, with the window's figure of each.
    const auto passtS0 = [&](const Gedruckt& s0) {
        if (!passt(f, s0, d.werte.s0))
            return false;
        if (k.mu1 && !passt(f, produkt(f, *k.mu1, s0, d.werte.s), d.werte.s))
            return false;
        return !k.mu2 || !d.weg.dach->mu2s0
            || passt(f, produkt(f, *k.mu2, s0, *d.weg.dach->mu2s0), *d.weg.dach->mu2s0);
    };

    const Zonenrechnung* r = d.weg.zone ? &d.weg.zone->rechnung : nullptr;
    if (r && r->cStern == CSternRegel::erhoeht) {
        k.s0C = getragen(f, r->s0C, [&](const Gedruckt& s0C) {
            return passtS0(getragen(f, cSternFaktor * s0C.wert, passtS0));
        });
        k.s0 = getragen(f, cSternFaktor * k.s0C->wert, passtS0);
    } else {
        k.s0 = getragen(f, r ? r->s0 : d.werte.s0, passtS0);
    }

    if (k.mu1)
        k.s = produkt(f, *k.mu1, k.s0, d.werte.s);
    if (k.mu2 && d.weg.dach->mu2s0)
        k.mu2s0 = produkt(f, *k.mu2, k.s0, *d.weg.dach->mu2s0);
    return k;
}
