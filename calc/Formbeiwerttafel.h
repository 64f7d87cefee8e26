#pragma once

#include "Dachform.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The table of shape coefficients of ÖNORM B 4013, clause 7.4.2, as the one
// place of its numbers: the computation takes its values from here, the
// help's table pictures, their text for screen readers and the report's
// formula lines and notes their texts. A coefficient changes here alone.
// Texts are written as the table prints them, "µ1" and "α1" with plain
// digits; each reader sets those as its medium does.

// The pitch bands of the standard's table, with 30° in the first and 60° in
// the third.
enum class Neigungsbereich { bis30 = 1, zwischen30und60 = 2, ab60 = 3 };

// The borders of the bands in degrees.
inline constexpr double neigungBis = 30;
inline constexpr double neigungAb = 60;

struct Neigungsband {
    Neigungsbereich name;
    // The table's row head.
    std::string_view kopf;
    // The help's words, and the report's for its notes.
    std::string_view worte;
    std::string_view zwischen;
    // The report's condition, after "Bereich".
    std::string_view bedingung;
};

inline constexpr std::array<Neigungsband, 3> neigungsbaender{{
    {Neigungsbereich::bis30, "0° < α ≤ 30°", "bis 30°", "bis 30°", "α ≤ 30°"},
    {Neigungsbereich::zwischen30und60, "30° < α < 60°", "über 30° bis unter 60°", "zwischen 30° und 60°",
     "30° < α < 60°"},
    {Neigungsbereich::ab60, "α ≥ 60°", "ab 60°", "ab 60°", "α ≥ 60°"},
}};

// The formula that set a coefficient, as the table writes it.
enum class Beiwertformel {
    eins,
    halb,
    null,
    zwei,
    sechzigMinusAlpha,
    halbeSechzigMinusAlpha,
    alphaPlus10,
    alphaPlus30,
};

// Every formula of the table is linear in the pitch, so one fraction
// (konstante + steigung · α) / nenner gives its value and, for a decimal α,
// its exact value as a fraction.
struct Formeldaten {
    Beiwertformel name;
    int konstante;
    int steigung;
    int nenner;
    // As the table prints it.
    std::string_view tafel;
    // As the report's line computes it, where α is put in; empty where the
    // coefficient is a number alone.
    std::string_view rechnung;
};

inline constexpr std::array<Formeldaten, 8> beiwertformeln{{
    {Beiwertformel::eins, 1, 0, 1, "1,0", ""},
    {Beiwertformel::halb, 1, 0, 2, "0,5", ""},
    {Beiwertformel::null, 0, 0, 1, "0", ""},
    {Beiwertformel::zwei, 2, 0, 1, "2,0", ""},
    {Beiwertformel::sechzigMinusAlpha, 60, -1, 30, "(60 − α) / 30", "(60 − α) / 30"},
    // 0,5 · (60 − α) / 30 is (60 − α) / 60, to the last bit: halving is exact.
    {Beiwertformel::halbeSechzigMinusAlpha, 60, -1, 60, "0,5 · (60 − α) / 30", "(60 − α) · 0,5 / 30"},
    {Beiwertformel::alphaPlus10, 10, 1, 20, "(10 + α) / 20", "(α + 10) / 20"},
    {Beiwertformel::alphaPlus30, 30, 1, 30, "(30 + α) / 30", "(α + 30) / 30"},
}};

// A footnote's other µ2, up to and including a pitch.
struct Fussnotenwert {
    int fussnote;
    double bis;
    Beiwertformel mu2;
};

// One cell of the table: a roof type in a band.
struct Tafelfeld {
    Dachform dach;
    Neigungsbereich bereich;
    Beiwertformel mu1;
    // None for a Pultdach, whose load has µ1 alone.
    std::optional<Beiwertformel> mu2;
    // The table's second value of µ2, which the program does not compute with.
    std::string_view mu2oder = {};
    std::optional<Fussnotenwert> mu2fussnote = std::nullopt;
};

// One row of the table to a line, as it reads.
// clang-format off
inline constexpr std::array<Tafelfeld, 12> tafelfelder{{
    {Dachform::Pultdach, Neigungsbereich::bis30, Beiwertformel::eins, std::nullopt},
    {Dachform::Pultdach, Neigungsbereich::zwischen30und60, Beiwertformel::sechzigMinusAlpha, std::nullopt},
    {Dachform::Pultdach, Neigungsbereich::ab60, Beiwertformel::null, std::nullopt},
    {Dachform::Satteldach, Neigungsbereich::bis30, Beiwertformel::eins, Beiwertformel::halb, "1,0"},
    {Dachform::Satteldach, Neigungsbereich::zwischen30und60, Beiwertformel::sechzigMinusAlpha,
     Beiwertformel::halbeSechzigMinusAlpha, "µ1"},
    {Dachform::Satteldach, Neigungsbereich::ab60, Beiwertformel::null, Beiwertformel::null},
    // Footnote 2: µ2 = 1 up to and including 10°.
    {Dachform::Kehldach, Neigungsbereich::bis30, Beiwertformel::eins, Beiwertformel::alphaPlus10, {},
     Fussnotenwert{2, 10, Beiwertformel::eins}},
    {Dachform::Kehldach, Neigungsbereich::zwischen30und60, Beiwertformel::sechzigMinusAlpha, Beiwertformel::zwei},
    {Dachform::Kehldach, Neigungsbereich::ab60, Beiwertformel::null, Beiwertformel::zwei},
    {Dachform::Sheddach, Neigungsbereich::bis30, Beiwertformel::eins, Beiwertformel::alphaPlus30},
    {Dachform::Sheddach, Neigungsbereich::zwischen30und60, Beiwertformel::sechzigMinusAlpha, Beiwertformel::zwei},
    {Dachform::Sheddach, Neigungsbereich::ab60, Beiwertformel::null, Beiwertformel::zwei},
}};
// clang-format on

// A footnote that the table prints in words.
struct Fussnote {
    int nummer;
    std::string_view text;
};

// One column of the table: a roof type.
struct Tafelspalte {
    Dachform dach;
    // Valley and shed roofs list µ2, the larger, first.
    bool mu2zuerst = false;
    // The pitch where the roof's two sides differ.
    std::string_view neigung = {};
    // The flat roofs that the column holds, up to and including this pitch.
    std::optional<double> flachBis = std::nullopt;
    std::optional<Fussnote> fussnote = std::nullopt;
};

// clang-format off
inline constexpr std::array<Tafelspalte, 4> tafelspalten{{
    {Dachform::Pultdach, false, {}, 5},
    {Dachform::Satteldach, false, {}, std::nullopt,
     Fussnote{1, "Bei unterschiedlicher Neigung der beiden Dachflächen ist jede Seite wie die Hälfte des "
                 "entsprechenden symmetrischen Satteldaches zu behandeln; der ungünstigste Lastfall ist "
                 "maßgebend."}},
    {Dachform::Kehldach, true, "α = (α1 + α2) / 2"},
    {Dachform::Sheddach, true},
}};
// clang-format on

constexpr const Neigungsband& Band(Neigungsbereich name)
{
    for (const Neigungsband& b : neigungsbaender)
        if (b.name == name)
            return b;
    return neigungsbaender.back();
}

// The lookups below go by name. The lists sorted by their names when the
// program is built keep them as quick as a switch, for the computation runs
// them on every key.
inline constexpr auto formelnNachName = [] {
    std::array<Formeldaten, beiwertformeln.size()> sortiert{};
    for (const Formeldaten& f : beiwertformeln)
        sortiert[static_cast<std::size_t>(f.name)] = f;
    return sortiert;
}();

inline constexpr auto felderNachName = [] {
    std::array<std::array<Tafelfeld, neigungsbaender.size()>, anzahlDachformen> sortiert{};
    for (const Tafelfeld& f : tafelfelder)
        sortiert[static_cast<std::size_t>(f.dach)][static_cast<std::size_t>(f.bereich) - 1] = f;
    return sortiert;
}();

constexpr const Formeldaten& Formel(Beiwertformel name)
{
    return formelnNachName[static_cast<std::size_t>(name)];
}

constexpr const Tafelfeld& Tafelzelle(Dachform dach, Neigungsbereich bereich)
{
    return felderNachName[static_cast<std::size_t>(dach)][static_cast<std::size_t>(bereich) - 1];
}

constexpr const Tafelspalte& Spalte(Dachform dach)
{
    for (const Tafelspalte& s : tafelspalten)
        if (s.dach == dach)
            return s;
    return tafelspalten.front();
}

// Each name stands once, and the table has a cell for every roof type in
// every band: a row left out or doubled stops the build.
consteval bool ganz()
{
    for (const Formeldaten& f : beiwertformeln) {
        int gleich = 0;
        for (const Formeldaten& g : beiwertformeln)
            gleich += g.name == f.name;
        if (gleich != 1 || static_cast<std::size_t>(f.name) >= beiwertformeln.size())
            return false;
    }
    for (const Tafelfeld& f : tafelfelder) {
        int gleich = 0;
        for (const Tafelfeld& g : tafelfelder)
            gleich += g.dach == f.dach && g.bereich == f.bereich;
        if (gleich != 1 || Band(f.bereich).name != f.bereich)
            return false;
    }
    for (const Tafelspalte& s : tafelspalten) {
        int gleich = 0;
        for (const Tafelspalte& t : tafelspalten)
            gleich += t.dach == s.dach;
        if (gleich != 1)
            return false;
    }
    return tafelfelder.size() == anzahlDachformen * neigungsbaender.size() && tafelspalten.size() == anzahlDachformen;
}
static_assert(ganz());

// The value of the formula at the pitch alpha in degrees.
constexpr double Beiwert(Beiwertformel formel, double alpha)
{
    const Formeldaten& f = Formel(formel);
    // A number alone stays itself at an infinite pitch, where 0 · α would
    // not.
    if (f.steigung == 0)
        return static_cast<double>(f.konstante) / f.nenner;
    return (f.konstante + f.steigung * alpha) / f.nenner;
}

// A line of a cell as the table prints it, "µ2 = (10 + α) / 20", with the
// footnote that qualifies it.
struct Tafelangabe {
    std::string text;
    std::optional<Fussnotenwert> fussnote;
};

// The cell's lines in the table's order: "µ2 = µ1 = 0" where both are one
// number.
std::vector<Tafelangabe> Tafelangaben(const Tafelfeld& feld);

// A number of the table's texts: "10", "5".
std::string Tafelzahl(double wert);
