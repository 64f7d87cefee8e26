#pragma once

#include <optional>
#include <string>
#include <string_view>

// Why a field's number is what the pass computed with. Every kind but the
// first is a text read otherwise than it stands, which the window notes and
// the report warns of.
enum class Lesart {
    // A number and nothing else, blanks around it aside.
    wieGetippt,
    // Nothing but blanks: 0.
    leer,
    // No number at the text's beginning: 0.
    keineZahl,
    // Thousands grouped with points, "1.234": the first point read as the
    // decimal point, the number ending at the second.
    tausenderpunkte,
    // A decimal comma, thousands points before it or not, "30,5" or
    // "1.234,5": the number ends at the comma, or at a second point.
    dezimalkomma,
    // More after the number, "450 m": not read.
    folgt,
    // A number beyond what the calculator holds: ±∞.
    jenseits,
    // A number nearer to 0 than the calculator holds: 0.
    unterlauf,
};

// What a text written the German way meant: the text the field reads as
// that, "1234.5", and its number.
struct Gemeint {
    std::string text;
    double wert = 0;

    bool operator==(const Gemeint&) const = default;
};

// How the pass read a field's text, beside the number it read.
struct Lesung {
    Lesart art = Lesart::wieGetippt;
    // For thousands points and the decimal comma.
    std::optional<Gemeint> gemeint;

    bool operator==(const Lesung&) const = default;
};

// A field's number and how the pass read it.
struct Feldlesung {
    double wert = 0;
    Lesung lesung;
};

// Whether a field's number may have thousands grouped, "1.234": an
// altitude's may; a pitch has none, and there "10.000" is ten degrees, read
// as typed.
enum class Tausender { moeglich, keine };

// Reads a field's number as Zahlwert does and says how.
Feldlesung Feldlesen(std::string_view text, Tausender tausender);
