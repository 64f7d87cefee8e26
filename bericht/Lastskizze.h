#pragma once

#include "Berichtsinhalt.h"
#include "Berichtsseiten.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The load cases of the roof type, as the table of shape coefficients draws
// its load patterns: Satteldach full and one-sided, the others one each.
struct Lastfall {
    int nummer;
    // The sentence that names the loads, in the report's HTML: "Lastfall 2:
    // µ<sub>1</sub> · s<sub>0</sub> = 1,23 kN/m² auf der einen …".
    std::string satz;
    // The load at the left and right end of each part of the roof, in
    // kN/m², left to right; a part's ends differ where the load rises.
    struct Teil {
        double links, rechts;
    };
    std::vector<Teil> teile;
    // The values written over the load: where along the roof (0 its left
    // end, 1 its right end) and what ("µ1 · s0 = 1,23 kN/m²", plain UTF-8).
    struct Beschriftung {
        double ort;
        std::string text;
    };
    std::vector<Beschriftung> beschriftungen;
};

// None where the pass had no roof type or a load is no finite number.
std::vector<Lastfall> Lastfaelle(const Berichtsinhalt& inhalt);

// How wide a label is set: the page layout measures with the report's
// faces (Satzschrift); the browser's view, which has no font files in its
// first download, estimates, and lets the browser place the labels.
using Textmass = std::function<double(std::string_view text, Schnitt schnitt, double groesse)>;

// The case's sketch: the roof's outline for its type at its pitch (or, where
// that cannot be drawn, schematic and saying so), the load over it in grey
// with its values, a negative load below the eaves, "Lastfall k" beneath, in
// black and grey only; `breite` wide from x 0, from y 0 down to the height
// it returns.
Seite Lastskizze(const Berichtsinhalt& inhalt, int lastfall, double breite, double& hoehe, const Textmass& mass);

// The same sketch as SVG, for the report's view in the browser.
std::string LastskizzeSvg(const Berichtsinhalt& inhalt, int lastfall);
