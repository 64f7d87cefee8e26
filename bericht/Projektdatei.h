#pragma once

#include "Projekt.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A project file (.schneelast): UTF-8 JSON, with the format's name and
// version, the project's title block by the fields' kennung, and its
// positions in order, each with its fields, its four inputs as typed and its
// remark (docs/projektdatei.md). The same bytes on every platform.
inline constexpr const char* projektformat = "schneelast-projekt";
inline constexpr int projektfassung = 1;      // a reader refuses a newer one
inline constexpr int projektunterfassung = 0; // a reader opens a newer one and names what it does not know

// No project file is this large: a position takes well under a kilobyte.
inline constexpr std::size_t projektHoechstgroesse = 16 * 1024 * 1024;

std::string Projektdatei(const Projekt& projekt);

// What a file read as: the project, or in German what is wrong with it
// (a sentence, "… (Zeile 3)."); never half of one. What a newer minor
// version of the format holds that this reader does not know, by where it
// stands ("Position 2: farbe"): saving the project again leaves it out.
struct Projektlesung {
    std::optional<Projekt> projekt;
    std::string fehler;
    std::vector<std::string> unbekannt;
};

Projektlesung ProjektAusDatei(std::string_view datei);
