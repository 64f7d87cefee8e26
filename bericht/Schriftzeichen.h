#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The characters the report's faces have glyphs for, in both faces, as
// ranges; made at build time from the fonts (tools/Schriftauszug.py), and
// small, so that the page's first download may carry them without the fonts.
struct Zeichenbereich {
    char32_t von;
    char32_t bis;
};

extern const Zeichenbereich Schriftbereiche[];
extern const std::size_t SchriftbereicheAnzahl;

// Whether the faces have the character. Line breaks and tabs count as shown:
// the layout takes them as breaks and blanks.
bool Druckbar(char32_t zeichen);

// The white square "□" that the sheet shows for a character its faces lack.
inline constexpr char32_t leeresKaestchen = 0x25A1;

// The character the sheet prints for a typed one: itself where the faces
// have it; Word's non-breaking hyphen (U+001E) a hyphen, as in the file's
// metadata; any other the white square, which both faces have. A code
// without a glyph in the embedded font would leave the file no PDF/A.
char32_t Druckzeichen(char32_t zeichen);

// A UTF-8 text as the sheet prints it, each character by Druckzeichen.
std::string Druckfassung(std::string_view text);
