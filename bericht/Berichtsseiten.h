#pragma once

#include "Berichtsdokument.h"
#include "Satzschrift.h"

#include <string>
#include <vector>

// The report laid out on A4 pages, once for every platform: what the PDF
// writer and the desktop's printer draw, in points from the page's top left
// corner.
struct Textlauf {
    double x;
    double y; // the baseline
    double groesse;
    Schnitt schnitt;
    std::string text; // UTF-8
    // Goes on where the run before it ends, in one label: where a viewer
    // sets the label in its own font, it places this run there.
    bool folgt = false;
};

struct Strich {
    double x1, y1, x2, y2;
    double breite;
};

struct Punkt {
    double x, y;
};

// A closed outline, filled in a grey (0 black, 1 white) and, where `rand`
// is positive, stroked in black of that width.
struct Flaeche {
    std::vector<Punkt> punkte;
    double grau;
    double rand;
};

struct Seite {
    std::vector<Flaeche> flaechen;
    std::vector<Strich> striche;
    std::vector<Textlauf> texte;
};

struct Berichtsseiten {
    static constexpr double breite = 595.276; // 210 mm
    static constexpr double hoehe = 841.89;   // 297 mm
    static constexpr double rand = 56.693;    // 20 mm, left, right and top
    static constexpr double unten = 42.52;    // 15 mm
    std::vector<Seite> seiten;
};

// The report's pages: the full title block on the first, a short one of at
// most three lines with the page number on each further page, the body
// flowing between them; a heading stays with what follows it, a group of
// blocks stands on one page, and the signatures never stand alone on a
// page.
Berichtsseiten Berichtssatz(const Dokument& dokument);
