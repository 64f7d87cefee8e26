// The page's texts that come from the core, written into its HTML at
// install (Stand.cmake), so that its first view shows them before any script
// or module has loaded: the lists' entries with the window's defaults
// selected, each with its name in the page's address, the default case's
// address (the manifest's shortcut to it), the two result lines of those defaults as the page's own
// language, German, writes them, the hint on how numbers read, the help's
// descriptions of the table pictures, and the report dialog's fields, one
// for every row of the title block's field table. Built against the core's
// own tables and run with Node.js at build time; prints a CMake script that
// sets one variable for each text.

#include "Berichtsfall.h"
#include "Dachform.h"
#include "Lastzone.h"
#include "Tafeltexte.h"
#include "Titelfelder.h"
#include "Zahlwert.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>

namespace {

// The window's defaults, which the page's first view shows.
constexpr Lastzone anfangszone = Lastzone::B;
constexpr Dachform anfangsdach = Dachform::Pultdach;
constexpr std::string_view anfangshoehe = "450";
constexpr std::string_view anfangsneigung = "0";

std::string html(std::string_view text)
{
    std::string ergebnis;
    for (const char zeichen : text) {
        switch (zeichen) {
        case '&':
            ergebnis += "&amp;";
            break;
        case '<':
            ergebnis += "&lt;";
            break;
        case '>':
            ergebnis += "&gt;";
            break;
        default:
            ergebnis += zeichen;
        }
    }
    return ergebnis;
}

// The dialog's ids are the fields' names for the dialogs' controls in
// lower case, written as unquoted attribute values: letters only.
constexpr bool nurBuchstaben(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char zeichen) {
        return (zeichen >= 'A' && zeichen <= 'Z') || (zeichen >= 'a' && zeichen <= 'z');
    });
}
static_assert(std::all_of(Titelfelder.begin(), Titelfelder.end(),
                          [](const Titelfeld& feld) { return nurBuchstaben(feld.kennung); }));

std::string kleinbuchstaben(std::string_view text)
{
    std::string ergebnis;
    for (const char zeichen : text)
        ergebnis += zeichen >= 'A' && zeichen <= 'Z' ? static_cast<char>(zeichen - 'A' + 'a') : zeichen;
    return ergebnis;
}

// An entry's name in the page's address, ?zone=C*&dach=Kehldach, which a
// link keeps whatever the list's wording: the zone by its letter, the roof
// type in the singular. The page's scripts read it from the list's option.
std::string adressname(std::string_view eintrag)
{
    constexpr std::string_view zone = "Lastzone ";
    constexpr std::string_view mehrzahl = "dächer";
    if (eintrag.starts_with(zone))
        return std::string(eintrag.substr(zone.size()));
    if (eintrag.ends_with(mehrzahl))
        return std::string(eintrag.substr(0, eintrag.size() - mehrzahl.size())) + "dach";
    return std::string(eintrag);
}

template <typename Liste>
std::string optionen(const Liste& eintraege, int vorwahl)
{
    std::string ergebnis;
    for (int i = 0; i < static_cast<int>(eintraege.size()); ++i) {
        ergebnis += "<option data-adresse=\"" + html(adressname(eintraege[i])) + (i == vorwahl ? "\" selected>" : "\">")
            + html(eintraege[i]) + "</option>";
    }
    return ergebnis;
}

// A value in the address as the page's URLSearchParams writes it.
std::string adresswert(std::string_view text)
{
    std::string ergebnis;
    for (const char zeichen : text) {
        const auto byte = static_cast<unsigned char>(zeichen);
        if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9')
            || std::string_view("*-._").find(zeichen) != std::string_view::npos) {
            ergebnis += zeichen;
        } else if (zeichen == ' ') {
            ergebnis += '+';
        } else {
            constexpr std::string_view ziffern = "0123456789ABCDEF";
            ergebnis += {'%', ziffern[byte >> 4], ziffern[byte & 15]};
        }
    }
    return ergebnis;
}

// The window's defaults as a link names them.
std::string anfangsadresse()
{
    return "?zone=" + adresswert(adressname(lastzonenEintraege[static_cast<int>(anfangszone)])) + "&seehoehe="
        + adresswert(anfangshoehe) + "&dach=" + adresswert(adressname(dachformEintraege[static_cast<int>(anfangsdach)]))
        + "&neigung=" + adresswert(anfangsneigung);
}

std::string dialogfelder()
{
    std::string ergebnis;
    for (const Titelfeld& feld : Titelfelder) {
        const std::string kennung = kleinbuchstaben(feld.kennung);
        const std::string zugang = "aria-describedby=" + kennung + "-ungedruckt";
        // The browser may offer the name it knows for the Bearbeiter; no
        // other entry is one it could know.
        const std::string vervollstaendigen = std::string_view(feld.kennung) == "Bearbeiter" ? "name" : "off";
        ergebnis += "    <p><label for=" + kennung + ">" + html(feld.name) + ":</label> ";
        ergebnis += feld.zeilen == 1
            ? "<input id=" + kennung + " autocomplete=" + vervollstaendigen + " " + zugang + ">"
            : "<textarea id=" + kennung + " rows=4 " + zugang + "></textarea>";
        ergebnis += "\n      <span class=ungedruckt id=" + kennung + "-ungedruckt></span></p>\n";
    }
    return ergebnis;
}

// A CMake bracket argument takes any text as it stands; its closing bracket
// is one no text of the page contains.
bool setzen(const char* variable, const std::string& text)
{
    if (text.find("]==]") != std::string::npos) {
        std::fprintf(stderr, "%s enthält ]==]\n", variable);
        return false;
    }
    std::printf("set(%s [==[%s]==])\n", variable, text.c_str());
    return true;
}

} // namespace

int main()
{
    const Berichtsinhalt fall = Berichtsfall(static_cast<int>(anfangszone), anfangshoehe, static_cast<int>(anfangsdach),
                                             anfangsneigung, ",");
    const bool geschrieben = setzen("ZONEN", optionen(lastzonenEintraege, static_cast<int>(anfangszone)))
        && setzen("DACHFORMEN", optionen(dachformEintraege, static_cast<int>(anfangsdach)))
        && setzen("ANFANGSADRESSE", anfangsadresse()) && setzen("ZEILE4", html(fall.zeile4))
        && setzen("ZEILE5", html(fall.zeile5)) && setzen("ZAHLEN", html(zahlwertHinweis))
        && setzen("TAFEL_LINKS", html(tafelLinksText())) && setzen("TAFEL_RECHTS", html(tafelRechtsText()))
        && setzen("TITELFELDER", dialogfelder());
    return geschrieben ? 0 : 1;
}
