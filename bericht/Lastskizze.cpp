#include "Lastskizze.h"

#include "Formeltext.h"
#include "Html.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

constexpr double skizzenbreite = 240;
constexpr double dachhoehe = 40;   // at most, for steep roofs
constexpr double mindestlauf = 10; // of a part that carries load
constexpr double lasthoehe = 14;   // of the largest load
constexpr double schrift = 7.5;
constexpr double grau = 0.82;

// A label, its indices lowered: runs from x on the baseline y; returns
// the width.
double beschriftung(Seite& s, const Text& text, double x, double y, bool messen, const Textmass& mass)
{
    double breite = 0;
    bool folgt = false;
    for (const Lauf& l : text.laeufe()) {
        const bool tief = l.lage == Lauf::Lage::tief;
        const double g = tief ? schrift * 0.7 : schrift;
        if (!messen)
            s.texte.push_back({x + breite, y + (tief ? schrift * 0.2 : 0), g, Schnitt::normal, l.text, folgt});
        breite += mass(l.text, Schnitt::normal, g);
        folgt = true;
    }
    return breite;
}

} // namespace

Seite Lastskizze(const Skizze& skizze, double breite, double& hoehe, const Textmass& mass)
{
    Seite s;
    const Lastfall* fall = &skizze.fall;
    const double x0 = 8;
    const double w = breite - 2 * x0;
    const std::size_t teile = fall->teile.size();
    const double teilbreite = w / static_cast<double>(teile);

    // The roof at its pitch, in one scale across and up: each part (a half
    // of a Satteldach or Kehldach, a shed, the whole Pultdach) over the
    // sketch's width where its rise fits the sketch's height, else over the
    // run that rises by that height. A part that carries load needs a run
    // to carry it on; where it has none, or the pitch is no roof's, the
    // roof is drawn schematically, as steep as the sketch takes, and says so.
    const double alpha = std::fabs(skizze.alpha);
    const double steigung = std::tan(std::min(alpha, 90.0) * std::numbers::pi / 180);
    const double lauf = steigung * teilbreite <= dachhoehe ? teilbreite : dachhoehe / steigung;
    const bool getragen = std::all_of(fall->teile.begin(), fall->teile.end(), [&](const Lastfall::Teil& t) {
        return (t.links == 0 && t.rechts == 0) || lauf >= mindestlauf;
    });
    const bool schematisch = !(alpha <= 90) || !getragen;
    const double grundriss = schematisch ? teilbreite : lauf;
    const double anstieg = (schematisch ? dachhoehe : grundriss * steigung) * (skizze.alpha < 0 ? -1 : 1);
    // Which way each part rises from left to right; sheds each start at
    // the eaves again.
    std::vector<double> richtung(teile, 1.0);
    if (skizze.dach == Dachform::Satteldach)
        richtung = {1, -1};
    else if (skizze.dach == Dachform::Kehldach)
        richtung = {-1, 1};
    const bool sheds = skizze.dach == Dachform::Sheddach;
    // A shed's load runs from its foot to its ridge; below 0° each shed
    // falls from left to right, so its foot is on the right: the load and
    // its labels are drawn mirrored.
    const bool fussRechts = sheds && skizze.alpha < 0;
    std::vector<Lastfall::Teil> lasten = fall->teile;
    std::vector<Lastfall::Beschriftung> beschriftungen = fall->beschriftungen;
    if (fussRechts) {
        for (Lastfall::Teil& t : lasten)
            std::swap(t.links, t.rechts);
        for (Lastfall::Beschriftung& b : beschriftungen)
            b.ort = 1 - b.ort;
        std::reverse(beschriftungen.begin(), beschriftungen.end());
    }
    const double links = x0 + (w - grundriss * static_cast<double>(teile)) / 2;
    // Heights upwards from the first part's start, then turned into the
    // page's y, downwards from the roof's top.
    std::vector<std::pair<Punkt, Punkt>> dachflaechen;
    double h = 0;
    for (std::size_t i = 0; i < teile; ++i) {
        const double xa = links + grundriss * static_cast<double>(i);
        if (sheds)
            h = 0;
        dachflaechen.push_back({{xa, h}, {xa + grundriss, h + anstieg * richtung[i]}});
        h += anstieg * richtung[i];
    }
    double hoch = 0, tief = 0;
    for (const auto& [a, b] : dachflaechen)
        for (const double y : {a.y, b.y}) {
            hoch = std::max(hoch, y);
            tief = std::min(tief, y);
        }
    const double lastgrund = schrift * 1.5 + lasthoehe + 3;
    const double oben = lastgrund + 4;
    const double traufe = oben + hoch - tief;
    for (auto& [a, b] : dachflaechen) {
        a.y = oben + hoch - a.y;
        b.y = oben + hoch - b.y;
        s.striche.push_back({a.x, a.y, b.x, b.y, 1.2});
    }

    // The load over the roof's plan, to scale: grey on a common base above
    // the roof where it presses down, below the eaves where it is negative
    // and so lifts; a part whose load changes sign at both.
    double groesste = 0;
    for (const Lastfall::Teil& t : lasten)
        groesste = std::max({groesste, std::fabs(t.links), std::fabs(t.rechts)});
    const double massstab = groesste > 0 ? lasthoehe / groesste : 0;
    const double sog = traufe + 3; // the negative loads' base
    double sogtiefe = 0;
    for (std::size_t i = 0; i < teile; ++i) {
        const Lastfall::Teil& t = lasten[i];
        const double xa = dachflaechen[i].first.x;
        const double xb = dachflaechen[i].second.x;
        const auto band = [&](double von, double bis, double grund, double vorzeichen) {
            const auto last = [&](double x) {
                const double u = xb > xa ? (x - xa) / (xb - xa) : 0;
                return std::max(0.0, vorzeichen * (t.links + (t.rechts - t.links) * u)) * massstab;
            };
            s.flaechen.push_back({{{von, grund},
                                   {von, grund - vorzeichen * last(von)},
                                   {bis, grund - vorzeichen * last(bis)},
                                   {bis, grund}},
                                  grau,
                                  0.6});
        };
        // A load that changes sign along the part does so where it is zero.
        const bool wechsel = (t.links < 0 && t.rechts > 0) || (t.links > 0 && t.rechts < 0);
        const double nullstelle = wechsel ? xa + (xb - xa) * t.links / (t.links - t.rechts) : xb;
        if (t.links > 0 || t.rechts > 0)
            band(wechsel && t.links < 0 ? nullstelle : xa, wechsel && t.links > 0 ? nullstelle : xb, lastgrund, 1);
        if (t.links < 0 || t.rechts < 0) {
            band(wechsel && t.links > 0 ? nullstelle : xa, wechsel && t.links < 0 ? nullstelle : xb, sog, -1);
            sogtiefe = std::max({sogtiefe, -t.links * massstab, -t.rechts * massstab});
        }
    }

    // The walls at both ends and the sheds' upright faces, down to the
    // ground; the pitch at the sketch's left, above the ground.
    const double boden = sogtiefe > 0 ? sog + sogtiefe + 10 : traufe + 8;
    const Punkt anfang = dachflaechen.front().first;
    const Punkt ende = dachflaechen.back().second;
    s.striche.push_back({anfang.x, anfang.y, anfang.x, boden, 0.8});
    for (std::size_t i = 0; sheds && i + 1 < teile; ++i) {
        const Punkt& a = dachflaechen[i].second;
        const Punkt& b = dachflaechen[i + 1].first;
        s.striche.push_back({a.x, a.y, b.x, b.y, 0.8});
    }
    s.striche.push_back({ende.x, ende.y, ende.x, boden, 0.8});
    s.striche.push_back({x0 - 6, boden, x0 + w + 6, boden, 0.4});
    if (skizze.alpha != 0 || schematisch) {
        const Formeltext f(berichtstrenner);
        const std::string neigung = "α = " + f.zahl(skizze.alpha) + "°" + (schematisch ? ", schematisch" : "");
        beschriftung(s, neigung, x0 + 3, boden - 1.5, false, mass);
    }

    // The values on one line above the load, each over its place on the
    // roof, moved apart where they would overlap, within the sketch.
    const double zeile = lastgrund - lasthoehe - 3;
    const double dachbreite = grundriss * static_cast<double>(teile);
    std::vector<double> lage, weite;
    for (const Lastfall::Beschriftung& b : beschriftungen) {
        weite.push_back(beschriftung(s, b.text, 0, 0, true, mass));
        lage.push_back(links + dachbreite * b.ort - weite.back() / 2);
    }
    constexpr double luft = 4;
    for (std::size_t i = 0; i < lage.size(); ++i) {
        lage[i] = std::clamp(lage[i], 0.0, std::max(0.0, breite - weite[i]));
        if (i > 0)
            lage[i] = std::max(lage[i], lage[i - 1] + weite[i - 1] + luft);
    }
    for (std::size_t i = lage.size(); i-- > 0;) {
        if (i + 1 < lage.size())
            lage[i] = std::min(lage[i], lage[i + 1] - luft - weite[i]);
        lage[i] = std::min(lage[i], breite - weite[i]);
        lage[i] = std::max(lage[i], 0.0);
    }
    for (std::size_t i = 0; i < lage.size(); ++i)
        beschriftung(s, beschriftungen[i].text, lage[i], zeile, false, mass);
    const std::string unterschrift = "Lastfall " + std::to_string(fall->nummer);
    const double ub = mass(unterschrift, Schnitt::fett, 8);
    s.texte.push_back({(breite - ub) / 2, boden + 10, 8, Schnitt::fett, unterschrift});
    hoehe = boden + 13;
    return s;
}

std::string LastskizzeSvg(const Skizze& skizze)
{
    double hoehe = 0;
    // Liberation Sans averages about half an em a character in these labels.
    const Seite s = Lastskizze(skizze, skizzenbreite, hoehe, [](std::string_view text, Schnitt, double groesse) {
        return 0.52 * groesse * static_cast<double>(Zeichenzahl(text));
    });
    const auto zahl = [](double x) {
        char text[32];
        std::snprintf(text, sizeof text, "%.1f", x);
        return std::string(text);
    };
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + zahl(skizzenbreite) + " "
        + zahl(hoehe) + "\" width=\"" + zahl(skizzenbreite) + "\" height=\"" + zahl(hoehe) + "\">";
    for (const Flaeche& f : s.flaechen) {
        svg += "<polygon points=\"";
        for (const Punkt& p : f.punkte)
            svg += zahl(p.x) + "," + zahl(p.y) + " ";
        svg += "\" fill=\"#d1d1d1\" stroke=\"#000\" stroke-width=\"" + zahl(f.rand) + "\"/>";
    }
    for (const Strich& l : s.striche)
        svg += "<line x1=\"" + zahl(l.x1) + "\" y1=\"" + zahl(l.y1) + "\" x2=\"" + zahl(l.x2) + "\" y2=\"" + zahl(l.y2)
            + "\" stroke=\"#000\" stroke-width=\"" + zahl(l.breite) + "\"/>";
    // A label as one text, its runs set one after the other by the
    // browser's font: placed by the estimate, an index stands apart from
    // its letter. Its blanks are kept, a run's first one too.
    for (std::size_t i = 0; i < s.texte.size(); ++i) {
        const Textlauf& t = s.texte[i];
        if (t.folgt && i > 0) {
            svg += "<tspan dy=\"" + zahl(t.y - s.texte[i - 1].y) + "\" font-size=\"" + zahl(t.groesse) + "\">"
                + Html(t.text) + "</tspan>";
        } else {
            if (i > 0)
                svg += "</text>";
            svg += "<text x=\"" + zahl(t.x) + "\" y=\"" + zahl(t.y) + "\" font-size=\"" + zahl(t.groesse)
                + "\" xml:space=\"preserve\">" + Html(t.text);
        }
    }
    if (!s.texte.empty())
        svg += "</text>";
    return svg + "</svg>";
}
