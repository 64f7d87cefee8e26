#include "Lastskizze.h"

#include "Formeltext.h"
#include "Html.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

const std::string MU1S0 = MU1 + " · " + S0;
const std::string MU2S0 = MU2 + " · " + S0;
// The labels' coefficients: "µ1 · s0 ", then "= " or "≈ " and the load;
// the digits set as subscripts where the sketch draws the label
// (beschriften).
const std::string mu1 = "µ1 · s0 ";
const std::string mu2 = "µ2 · s0 ";

constexpr double skizzenbreite = 240;
constexpr double dachhoehe = 26;   // at most, for steep roofs
constexpr double lasthoehe = 14;   // of the largest load
constexpr double schrift = 7.5;
constexpr double grau = 0.82;

// A label with its coefficient's digits lowered as subscripts: runs from x
// on the baseline y; returns the width.
double beschriftung(Seite& s, const std::string& text, double x, double y, bool messen, const Textmass& mass)
{
    double breite = 0;
    const auto lauf = [&](const std::string& teil, bool tief) {
        const double g = tief ? schrift * 0.7 : schrift;
        if (!messen)
            s.texte.push_back({x + breite, y + (tief ? schrift * 0.2 : 0), g, Schnitt::normal, teil});
        breite += mass(teil, Schnitt::normal, g);
    };
    // "µ1 · s0 = …": the digit after µ and after s is an index.
    if (text.size() > 8 && text.compare(0, 2, "µ") == 0) {
        lauf("µ", false);
        lauf(text.substr(2, 1), true);
        lauf(" · s", false);
        lauf(text.substr(std::string("µ1 · s").size(), 1), true);
        lauf(text.substr(std::string("µ1 · s0").size()), false);
    } else {
        lauf(text, false);
    }
    return breite;
}

} // namespace

std::vector<Lastfall> Lastfaelle(const Berichtsinhalt& d)
{
    if (!d.weg.dach)
        return {};
    const Dachschritt& dach = *d.weg.dach;
    const double a = d.werte.s;
    const double b = dach.mu2s0.value_or(0);
    if (!std::isfinite(a) || !std::isfinite(b))
        return {};
    const Formeltext f(berichtstrenner);
    // "= 3,80 kN/m²", or "≈ 1,68 kN/m²" where the window's two places round.
    const std::string wa = f.gleich(a) + KN;
    const std::string wb = f.gleich(b) + KN;
    // Where the load changes along a slope, the words say which way: from
    // the first load to the second.
    const auto verlauf = [](double von, double bis) {
        return von < bis ? std::string(" linear ansteigend auf ") : std::string(" linear abfallend auf ");
    };
    switch (dach.dach) {
    case Dachform::Pultdach:
        return {{1, "Lastfall 1: " + MU1S0 + " " + wa + " gleichmäßig über die ganze Dachfläche.", {{a, a}},
                 {{0.5, mu1 + wa}}}};
    case Dachform::Satteldach:
        return {{1, "Lastfall 1: " + MU1S0 + " " + wa + " auf beiden Dachhälften.", {{a, a}, {a, a}},
                 {{0.25, mu1 + wa}, {0.75, mu1 + wa}}},
                {2, "Lastfall 2: " + MU1S0 + " " + wa + " auf der einen, " + MU2S0 + " " + wb
                        + " auf der anderen Dachhälfte (und umgekehrt).",
                 {{a, a}, {b, b}}, {{0.25, mu1 + wa}, {0.75, mu2 + wb}}}};
    case Dachform::Kehldach:
        if (a == b)
            return {{1, "Lastfall 1: " + MU1S0 + " = " + MU2S0 + " " + wa
                            + " gleichmäßig über beide Dachseiten, von der Traufe bis in die Kehle.",
                     {{a, b}, {b, a}}, {{0, mu1 + wa}, {0.5, mu2 + wb}, {1, mu1 + wa}}}};
        return {{1, "Lastfall 1: von " + MU1S0 + " " + wa + " an der Traufe" + verlauf(a, b) + MU2S0 + " " + wb
                        + " in der Kehle.",
                 {{a, b}, {b, a}}, {{0, mu1 + wa}, {0.5, mu2 + wb}, {1, mu1 + wa}}}};
    case Dachform::Sheddach:
        break;
    }
    if (a == b)
        return {{1, "Lastfall 1: " + MU1S0 + " = " + MU2S0 + " " + wa
                        + " gleichmäßig über jedes Shed, vom Fuß der Dachfläche bis zum First.",
                 {{b, a}, {b, a}, {b, a}}, {{0, mu2 + wb}, {1, mu1 + wa}}}};
    return {{1, "Lastfall 1: in jedem Shed von " + MU2S0 + " " + wb + " am Fuß der Dachfläche" + verlauf(b, a) + MU1S0
                    + " " + wa + " am First.",
             {{b, a}, {b, a}, {b, a}}, {{0, mu2 + wb}, {1, mu1 + wa}}}};
}

Seite Lastskizze(const Berichtsinhalt& d, int nummer, double breite, double& hoehe, const Textmass& mass)
{
    Seite s;
    hoehe = 0;
    const std::vector<Lastfall> faelle = Lastfaelle(d);
    const auto fall = std::find_if(faelle.begin(), faelle.end(), [nummer](const Lastfall& l) { return l.nummer == nummer; });
    if (fall == faelle.end())
        return s;
    const Dachschritt& dach = *d.weg.dach;
    const double x0 = 8;
    const double w = breite - 2 * x0;
    const double steigung = std::tan(std::clamp(dach.alpha, 0.0, 89.0) * std::numbers::pi / 180);
    const std::size_t teile = fall->teile.size();
    const double teilbreite = w / static_cast<double>(teile);

    // The roof: each part (a half of a Satteldach or Kehldach, a shed, the
    // whole Pultdach) rises over its width by the pitch, up to the height a
    // sketch takes.
    const double anstieg = std::min(steigung * teilbreite, dachhoehe);
    const double lastgrund = schrift * 1.5 + lasthoehe + 3;
    const double traufe = lastgrund + 4 + anstieg;
    std::vector<Punkt> dachlinie;
    switch (dach.dach) {
    case Dachform::Pultdach:
        dachlinie = {{x0, traufe}, {x0 + w, traufe - anstieg}};
        break;
    case Dachform::Satteldach:
        dachlinie = {{x0, traufe}, {x0 + w / 2, traufe - anstieg}, {x0 + w, traufe}};
        break;
    case Dachform::Kehldach:
        dachlinie = {{x0, traufe - anstieg}, {x0 + w / 2, traufe}, {x0 + w, traufe - anstieg}};
        break;
    case Dachform::Sheddach:
        for (std::size_t i = 0; i < teile; ++i) {
            const double xa = x0 + teilbreite * static_cast<double>(i);
            dachlinie.push_back({xa, traufe});
            dachlinie.push_back({xa + teilbreite, traufe - anstieg});
            if (i + 1 < teile)
                dachlinie.push_back({xa + teilbreite, traufe});
        }
        break;
    }
    for (std::size_t i = 0; i + 1 < dachlinie.size(); ++i)
        s.striche.push_back({dachlinie[i].x, dachlinie[i].y, dachlinie[i + 1].x, dachlinie[i + 1].y, 1.2});
    // The walls at both ends, down to the ground.
    const double boden = traufe + 8;
    s.striche.push_back({dachlinie.front().x, dachlinie.front().y, x0, boden, 0.8});
    s.striche.push_back({dachlinie.back().x, dachlinie.back().y, x0 + w, boden, 0.8});
    s.striche.push_back({x0 - 6, boden, x0 + w + 6, boden, 0.4});
    // A steep roof's rise is cut to the sketch's height; its pitch stands
    // by the left wall, under the roof.
    if (dach.alpha > 0 && std::isfinite(dach.alpha)) {
        const Formeltext f(berichtstrenner);
        const std::string neigung = "α = " + f.zahl(dach.alpha) + "°";
        beschriftung(s, neigung, x0 + 3, boden - 1.5, false, mass);
    }

    // The load over the roof's plan, to scale: grey on a common base, the
    // values on one line above it, each over its place, within the sketch.
    double groesste = 0;
    for (const Lastfall::Teil& t : fall->teile)
        groesste = std::max({groesste, std::fabs(t.links), std::fabs(t.rechts)});
    const double massstab = groesste > 0 ? lasthoehe / groesste : 0;
    for (std::size_t i = 0; i < teile; ++i) {
        const Lastfall::Teil& t = fall->teile[i];
        const double xa = x0 + teilbreite * static_cast<double>(i);
        const double xb = xa + teilbreite;
        s.flaechen.push_back({{{xa, lastgrund},
                               {xa, lastgrund - std::fabs(t.links) * massstab},
                               {xb, lastgrund - std::fabs(t.rechts) * massstab},
                               {xb, lastgrund}},
                              grau,
                              0.6});
    }
    const double zeile = lastgrund - lasthoehe - 3;
    for (const Lastfall::Beschriftung& b : fall->beschriftungen) {
        const double tb = beschriftung(s, b.text, 0, 0, true, mass);
        const double mitte = x0 + w * b.ort;
        beschriftung(s, b.text, std::clamp(mitte - tb / 2, 0.0, std::max(0.0, breite - tb)), zeile, false, mass);
    }
    const std::string unterschrift = "Lastfall " + std::to_string(nummer);
    const double ub = mass(unterschrift, Schnitt::fett, 8);
    s.texte.push_back({(breite - ub) / 2, boden + 10, 8, Schnitt::fett, unterschrift});
    hoehe = boden + 13;
    return s;
}

std::string LastskizzeSvg(const Berichtsinhalt& d, int nummer)
{
    double hoehe = 0;
    // Liberation Sans averages about half an em a character in these labels.
    const Seite s = Lastskizze(d, nummer, skizzenbreite, hoehe, [](std::string_view text, Schnitt, double groesse) {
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
    for (const Textlauf& t : s.texte)
        svg += "<text x=\"" + zahl(t.x) + "\" y=\"" + zahl(t.y) + "\" font-size=\"" + zahl(t.groesse) + "\">" + Html(t.text)
            + "</text>";
    return svg + "</svg>";
}
