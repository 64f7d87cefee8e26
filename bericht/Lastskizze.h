#pragma once

#include "Berichtsseiten.h"
#include "Lastfall.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// How wide a label is set: the page layout measures with the report's
// faces (Satzschrift); the browser's view, which has no font files in its
// first download, estimates, and lets the browser place the labels.
using Textmass = std::function<double(std::string_view text, Schnitt schnitt, double groesse)>;

// The case's sketch: the roof's outline for its type at its pitch (or, where
// that cannot be drawn, schematic and saying so), the load over it in grey
// with its values, a negative load below the eaves, "Lastfall k" beneath, in
// black and grey only; `breite` wide from x 0, from y 0 down to the height
// it returns.
Seite Lastskizze(const Skizze& skizze, double breite, double& hoehe, const Textmass& mass);

// The same sketch as SVG, for the report's view in the browser.
std::string LastskizzeSvg(const Skizze& skizze);
