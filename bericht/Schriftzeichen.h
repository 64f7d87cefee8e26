#pragma once

#include <cstddef>

// The characters the report's faces have glyphs for, in both faces, as
// ranges; made at build time from the fonts (tools/Schriftauszug.py), and
// small, so that the page's first download may carry them without the fonts.
struct Zeichenbereich {
    char32_t von;
    char32_t bis;
};

extern const Zeichenbereich Schriftbereiche[];
extern const std::size_t SchriftbereicheAnzahl;

// Whether the sheet shows the character; where not, the PDF draws an empty
// box. Line breaks and tabs count as shown: the layout takes them as breaks
// and blanks.
bool Druckbar(char32_t zeichen);
