#pragma once

#include <QColor>
#include <QPalette>

// The main window's own colours: the results panel, its blue result lines,
// the muted attribution line below, and the red of the notes beside inputs
// that were not read as typed.
struct Farben {
    QColor rahmen;
    QColor ergebnis;
    QColor fussnote;
    QColor hinweis;
};

// The colours for a palette. A light one gets exactly those of the window
// definition, and a dark red for the notes; a dark one (window darker than
// its text) gets colours of the same kind that keep a contrast of at least
// 4.5 : 1.
Farben FarbenFuer(const QPalette& palette);

// The contrast ratio of two colours by WCAG 2: 1 (equal) to 21 (black on white).
double Kontrast(const QColor& a, const QColor& b);
