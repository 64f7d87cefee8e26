#pragma once

#include "Berichtsinhalt.h"

#include <array>
#include <cstddef>

// The title block's fields, once: what the dialogs ask for, in this order,
// and what the sheet prints. An entry takes up to `zeichen` characters (a
// table cell of the title block); the Bemerkung, which flows in the report's
// body onto further pages if need be, up to `zeilen` lines of `zeichen`.
struct Titelfeld {
    const char* name;
    std::string Titelblatt::*eintrag;
    std::size_t zeichen;
    std::size_t zeilen; // 1 for a one-line entry
};

inline constexpr std::array<Titelfeld, 5> Titelfelder{{
    {"Projekt", &Titelblatt::projekt, 100, 1},
    {"Ort", &Titelblatt::ort, 100, 1},
    {"Bauteil / Position", &Titelblatt::bauteil, 100, 1},
    {"Bearbeiter", &Titelblatt::bearbeiter, 100, 1},
    {"Bemerkung", &Titelblatt::bemerkung, 500, 60},
}};
