#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The title block's fields, once: what the dialogs ask for, in this order,
// and what the sheet prints. Each has its label (which the sheet prints
// too), a name for the dialogs' controls and the key that the desktop's
// label underlines. A one-line entry takes up to `zeichen` characters (a
// table cell of the title block); the Bemerkung, which flows in the report's
// body onto further pages if need be, up to `zeilen` lines of `zeichen`.
// A field `auchLeer` stands on the sheet where it is empty too, as a line
// to fill in by hand; another only where it has an entry, so that it makes
// no report longer where unused. A field `jePosition` belongs to each
// position of a project; the others to the project as a whole.
struct Titelfeld {
    const char* name;
    const char* kennung;
    char taste;
    std::size_t zeichen;
    std::size_t zeilen; // 1 for a one-line entry
    bool auchLeer;
    bool jePosition;
};

inline constexpr std::array Titelfelder{
    Titelfeld{"Projekt", "Projekt", 'P', 100, 1, true, false},
    Titelfeld{"Ort", "Ort", 'O', 100, 1, true, false},
    Titelfeld{"Bauteil / Position", "Bauteil", 'i', 100, 1, true, true},
    Titelfeld{"Bearbeiter", "Bearbeiter", 'e', 100, 1, true, false},
    Titelfeld{"Revision", "Revision", 'R', 100, 1, true, false},
#ifdef SCHNEELAST_PRUEFFELD
    // A field that only the tests' build has, which shows that one row here
    // is all that a new field needs.
    Titelfeld{"Prüfvermerk", "Pruefvermerk", 'v', 100, 1, false, false},
#endif
    Titelfeld{"Bemerkung", "Bemerkung", 'm', 500, 60, false, false},
};

// A field by its kennung; a name not in the table does not compile.
consteval const Titelfeld& Feld(std::string_view kennung)
{
    for (const Titelfeld& feld : Titelfelder)
        if (std::string_view(feld.kennung) == kennung)
            return feld;
    throw std::invalid_argument("kein Feld des Schriftkopfs");
}

// A field by its kennung as a file or the page names it; none where the
// table has no such field.
const Titelfeld* TitelfeldNach(std::string_view kennung);

// The title block of a report, as the user filled it in: an entry for
// each field, by the field; every entry may be empty. UTF-8, as typed.
class Titelblatt {
public:
    std::string& operator[](const Titelfeld& feld) { return eintraege_[nummer(feld)]; }
    const std::string& operator[](const Titelfeld& feld) const { return eintraege_[nummer(feld)]; }
    bool operator==(const Titelblatt&) const = default;

private:
    static std::size_t nummer(const Titelfeld& feld) { return static_cast<std::size_t>(&feld - Titelfelder.data()); }
    std::array<std::string, Titelfelder.size()> eintraege_;
};

// The title block's four columns as shares of its width, row by row: a
// field's label and entry, then one of the sheet's own entries (the date,
// the standard, the program, the case) with its label; where the fields
// outnumber those, the entry takes the rest of its row.
inline constexpr std::array<double, 4> Titelspalten{0.18, 0.30, 0.12, 0.40};

// The title block as one text, for the page, which hands its dialog's
// entries over in the fields' order: each entry as its length in bytes, a
// colon and the entry. What does not read so stays empty.
Titelblatt TitelblattAusText(std::string_view text);

// The lines of a Bemerkung, without the empty ones at its end.
std::vector<std::string> Bemerkungszeilen(std::string_view bemerkung);

// What the sheet leaves out of a title block entry, as the dialog says it
// before OK: the characters beyond what a one-line entry takes, or the lines
// and characters beyond the Bemerkung's room. Empty where all of it is
// printed.
std::string Ungedruckt(std::string_view eintrag, const Titelfeld& feld);
