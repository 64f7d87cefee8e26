#pragma once

#include "Berichtsinhalt.h"

#include <string>
#include <string_view>
#include <vector>

// The calculation report as HTML of the kind that both Qt's rich text and
// browsers lay out alike: headings, paragraphs, tables with borders,
// subscripts and superscripts, bold. German, with every number formatted
// with the decimal comma whatever the window's separator; one A4 page. At
// its end the page's address of the case, where it has one, which the PDF
// leaves out.
std::string Berichtshtml(const Berichtsinhalt& inhalt);

// The report's body, below the title block, in the same HTML: what the
// page layout sets (Berichtsseiten), which draws the title block itself.
std::string Berichtskoerper(const Berichtsinhalt& inhalt);

// The title block's own entries, beside the fields the user fills in: the
// date, the standard, the program and the case in a few words ("Lastzone B,
// 450 m; Satteldach, 30°").
struct Titelangabe {
    std::string name;
    std::string wert;
};
std::vector<Titelangabe> Titelangaben(const Berichtsinhalt& inhalt);

// The date and time of the report: "25.12.2026 14:05".
std::string Berichtsdatum(const Zeitpunkt& zeitpunkt);

// The title of the report, which names the case: zone, altitude, roof type
// (one roof, as the sheet names it: "Pultdach"), pitch.
std::string Berichtstitel(const Berichtsinhalt& inhalt);

// A file name that names the case, for any file system.
std::string Berichtsdateiname(const Berichtsinhalt& inhalt);

// What the sheet leaves out of a title block entry, as the dialog says it
// before OK: the characters beyond what a one-line entry takes, or the lines
// and characters beyond the Bemerkung's room. Empty where all of it is
// printed.
struct Titelfeld;
std::string Ungedruckt(std::string_view eintrag, const Titelfeld& feld);
