#pragma once

#include <array>

// The roof types of the standard's shape coefficient table, numbered by their
// place in the roof-type list.
enum class Dachform { Pultdach = 0, Satteldach = 1, Kehldach = 2, Sheddach = 3 };

// The roof-type list holds exactly these, at positions 0 to anzahlDachformen - 1.
constexpr int anzahlDachformen = 4;

// The roof-type list's entries, in list order.
inline constexpr std::array<const char*, anzahlDachformen> dachformEintraege{"Pultdächer", "Satteldächer", "Kehldächer",
                                                                             "Sheddächer"};
