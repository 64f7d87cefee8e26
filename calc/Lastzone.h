#pragma once

#include <array>

// The snow load zones of ÖNORM B 4013, numbered by their place in the zone list.
enum class Lastzone { A = 0, B = 1, C = 2, CStern = 3, D = 4 };

// The zone list holds exactly these, at positions 0 to anzahlLastzonen - 1.
constexpr int anzahlLastzonen = 5;

// The zone list's entries, in list order.
inline constexpr std::array<const char*, anzahlLastzonen> lastzonenEintraege{"Lastzone A", "Lastzone B", "Lastzone C",
                                                                             "Lastzone C*", "Lastzone D"};
