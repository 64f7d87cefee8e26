#pragma once

#include "Titelfelder.h"

#include <string>
#include <string_view>
#include <vector>

// A position of a project: one part of the roof structure ("Pos. 4.2
// Sparren") with its four inputs as they were typed, so that it reads
// again as it did, with the same notes and warnings. The lists' entries
// by their place in the lists (-1 where none is selected) and the texts
// their edit fields showed, which may have been typed over.
struct Position {
    // The entries of the fields that belong to each position (jePosition).
    Titelblatt titel;
    int zone = 1;
    std::string zoneText = "Lastzone B";
    std::string hoehe = "450";
    int dach = 0;
    std::string dachText = "Pultdächer";
    std::string neigung = "0";
    // The position's own remark, beside the project's Bemerkung.
    std::string bemerkung;

    bool operator==(const Position&) const = default;
};

// The four inputs of a case, as typed, into a position, which keeps its
// name, its fields and its remark ("Ersetzen").
void EingabenUebernehmen(Position& position, const Position& fall);

// A project: its title block (the fields not kept per position) and its
// positions in order.
struct Projekt {
    Titelblatt titel;
    std::vector<Position> positionen;

    bool operator==(const Projekt&) const = default;
};

// The report's content of a position as a pass without kept values gives
// it, under the project's title block with the position's own fields and
// its own remark as the Bemerkung. The time and the program are left for
// the caller.
struct Berichtsinhalt;
Berichtsinhalt Positionsfall(const Projekt& projekt, const Position& position, std::string_view dezimaltrenner);

// The name a project's file is offered under, for any file system:
// "Wohnanlage Sonnenhang.schneelast", "Projekt.schneelast" for a project
// without a name.
std::string Projektdateiname(const Projekt& projekt);
