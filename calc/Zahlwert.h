#pragma once

#include <cstddef>
#include <string_view>

// Reads the number at the beginning of an input text, with the point as the
// decimal separator whatever the locale. Whatever follows the number is
// ignored; a text that does not begin with a number reads as 0.
double Zahlwert(std::string_view text);

// The same reading, and how much of the text it took: the blanks before the
// number and the number itself, 0 where the text does not begin with one.
struct Zahllesung {
    double wert = 0;
    std::size_t laenge = 0;
};
Zahllesung Zahlwertlesung(std::string_view text);

// How the fields read numbers, in the words the window's tooltips and the
// page's descriptions use.
inline constexpr const char* zahlwertHinweis =
    "Dezimaltrenner ist der Punkt, Tausender stehen ohne Trennzeichen: „1234.5“, nicht „1.234,5“.";
