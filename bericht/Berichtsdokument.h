#pragma once

#include "Berichtsinhalt.h"
#include "Lastfall.h"
#include "Text.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

// The calculation report as one typed document, built once from the case:
// what the page layout sets for the PDF and the desktop's printer, what the
// HTML writer shows on the page's sheet, and what the tests read. It holds
// words and structure; sizes, spacing and frames are the consumers' own.

// A section's heading: "Eingaben", "Lastfälle". In a project's report, a
// part's heading above a position's calculation: it begins a page, and the
// head of the pages that follow names it.
struct Ueberschrift {
    enum class Stufe { abschnitt, teil };
    std::string text;
    Stufe stufe = Stufe::abschnitt;
};

struct Absatz {
    enum class Art {
        text,
        // An equation stays on one line: its blanks do not break.
        formel,
        // The window's result lines, blanks and all, one below the other.
        zeilen,
    };
    Art art = Art::text;
    Text text;
};

// A table without frame: the inputs, name beside value. Or, `kopf`, a
// table framed cell by cell whose first row names the columns, which every
// page it flows on to repeats: a project's summary of its positions.
struct Tabelle {
    // Each column's share of the width; 0 for the rest.
    std::vector<double> spalten;
    std::vector<std::vector<Text>> zeilen;
    bool kopf = false;
};

// A framed box with its title ("Achtung") and its lists: each an
// introducing sentence, its items, and a closing sentence where it has one.
struct Kasten {
    struct Liste {
        Text einleitung;
        std::vector<Text> punkte;
        Text schluss;
    };
    std::string titel;
    std::vector<Liste> listen;
};

// The load cases' sketches, side by side.
struct Skizzen {
    std::vector<Skizze> skizzen;
};

// The sheet's end: fields for the signatures ("Aufgestellt", "Geprüft"),
// each with the lines to write on; or, on a sheet that describes no real
// roof, in their place one sentence that says so and why.
struct Unterschriften {
    std::vector<std::string> felder;
    std::vector<std::string> zeilen;
};
struct Sperrvermerk {
    std::string satz;
    std::string grund;
};

using Blockinhalt = std::variant<Ueberschrift, Absatz, Tabelle, Kasten, Skizzen, Unterschriften, Sperrvermerk>;

// A block and the group it belongs to (-1 none): the blocks of one group
// stand on one page together, as the coefficients with the table's notes,
// the products, the load cases with their sketches.
struct Block {
    Blockinhalt inhalt;
    int gruppe = -1;
};

// The title block's own entries, beside the fields the user fills in: the
// date, the standard, the program and the case in a few words ("Lastzone B,
// 450 m; Satteldach, 30°").
struct Titelangabe {
    std::string name;
    std::string wert;
};

// The title block, row by row: a field's label and entry (cut to the
// field's room), beside one of the sheet's own entries (the date, the
// standard, the program, the case) where one is left for the row.
struct Titelzeile {
    std::string name;
    std::string eintrag;
    std::optional<Titelangabe> angabe;
};

struct Dokument {
    // The report's name, which names the case (Berichtstitel).
    std::string name;
    // "Schneelast nach ÖNORM B 4013"
    std::string titel;
    std::vector<Titelzeile> titelzeilen;
    // What the head of every further page names: the project and the part,
    // whole (the head cuts them to its room), and the date.
    std::string projekt;
    std::string bauteil;
    std::string datum;
    std::vector<Block> koerper;
    // The page's address of the case, which its sheet on the screen names
    // and the PDF does not; empty on the desktop.
    std::string adresse;
};

Dokument Berichtsdokument(const Berichtsinhalt& inhalt);

// A case's values as its sheet prints them, with the decimal comma and
// without their units, for a project's summary: each empty where the sheet
// has none.
struct Kennwerte {
    std::string lastzone;
    std::string hoehe;
    std::string dachform;
    std::string neigung;
    std::string s0;
    std::string mu1s0;
    std::string mu2s0;
    std::string groessteLast;
    // Whether the sheet has the box "Achtung", and whether it is to be signed.
    bool achtung = false;
    bool unterschreibbar = true;
};

Kennwerte Berichtskennwerte(const Berichtsinhalt& inhalt);

// The title block's rows: the one-line fields (without those of each
// position, where `nurProjekt`) beside the sheet's own entries, the date,
// the standard, the program and the case in a few words.
std::vector<Titelangabe> Titelangaben(const Zeitpunkt& zeitpunkt, const std::string& programm, const std::string& fall);
std::vector<Titelzeile> Titelzeilen(const Titelblatt& titel, const std::vector<Titelangabe>& angaben, bool nurProjekt);

// The Bemerkung as the sheet prints it, cut to its room; empty where none.
Text Bemerkungstext(const Titelblatt& titel);

// The date and time of the report: "25.12.2026 14:05".
std::string Berichtsdatum(const Zeitpunkt& zeitpunkt);

// The title of the report, which names the case: zone, altitude, roof type
// (one roof, as the sheet names it: "Pultdach"), pitch.
std::string Berichtstitel(const Berichtsinhalt& inhalt);

// A file name that names the case, after the Bauteil / Position where the
// title block gives one, for any file system: "Schneelast Dach, Pos. 1 –
// Lastzone B 450 m Pultdächer 0°.pdf".
std::string Berichtsdateiname(const Berichtsinhalt& inhalt);

// A text as a file's name on any file system, without its extension.
std::string Dateiname(std::string_view text);
