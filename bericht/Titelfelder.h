#pragma once

#include "Berichtsinhalt.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// The title block's fields, once: what the dialogs ask for, in this order,
// and what the sheet prints. Each has its label (which the sheet prints
// too), a name for the dialogs' controls and the key that the desktop's
// label underlines. A one-line entry takes up to `zeichen` characters (a
// table cell of the title block); the Bemerkung, which flows in the report's
// body onto further pages if need be, up to `zeilen` lines of `zeichen`.
struct Titelfeld {
    const char* name;
    const char* kennung;
    char taste;
    std::string Titelblatt::*eintrag;
    std::size_t zeichen;
    std::size_t zeilen; // 1 for a one-line entry
};

inline constexpr std::array<Titelfeld, 6> Titelfelder{{
    {"Projekt", "Projekt", 'P', &Titelblatt::projekt, 100, 1},
    {"Ort", "Ort", 'O', &Titelblatt::ort, 100, 1},
    {"Bauteil / Position", "Bauteil", 'i', &Titelblatt::bauteil, 100, 1},
    {"Bearbeiter", "Bearbeiter", 'e', &Titelblatt::bearbeiter, 100, 1},
    {"Revision", "Revision", 'R', &Titelblatt::revision, 100, 1},
    {"Bemerkung", "Bemerkung", 'm', &Titelblatt::bemerkung, 500, 60},
}};

// The title block's four columns as shares of its width, row by row: a
// field's label and entry, then one of the sheet's own entries (Titelangaben)
// with its label; where the fields outnumber those, the entry takes the
// rest of its row.
inline constexpr std::array<double, 4> Titelspalten{0.18, 0.30, 0.12, 0.40};

// The title block as one text, for the page, which hands its dialog's
// entries over in the fields' order: each entry as its length in bytes, a
// colon and the entry. What does not read so stays empty.
Titelblatt TitelblattAusText(std::string_view text);
