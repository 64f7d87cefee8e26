#include "Titelfelder.h"

#include "Html.h"
#include "Schriftzeichen.h"

#include <algorithm>

const Titelfeld* TitelfeldNach(std::string_view kennung)
{
    for (const Titelfeld& feld : Titelfelder)
        if (kennung == feld.kennung)
            return &feld;
    return nullptr;
}

std::vector<std::string> Bemerkungszeilen(std::string_view bemerkung)
{
    std::vector<std::string> zeilen;
    std::size_t von = 0;
    while (von <= bemerkung.size()) {
        const std::size_t bis = std::min(bemerkung.find('\n', von), bemerkung.size());
        zeilen.emplace_back(bemerkung.substr(von, bis - von));
        von = bis + 1;
    }
    while (!zeilen.empty() && zeilen.back().find_first_not_of(" \t\r") == std::string::npos)
        zeilen.pop_back();
    return zeilen;
}

namespace {

// What of an entry the sheet leaves out for want of room.
std::string ohneRaum(std::string_view eintrag, const Titelfeld& feld)
{
    const auto anzahl = [](std::size_t n, const char* eins, const char* mehr) {
        return std::to_string(n) + " " + (n == 1 ? eins : mehr);
    };
    if (feld.zeilen == 1) {
        const std::size_t zeichen = Zeichenzahl(eintrag);
        if (zeichen <= feld.zeichen)
            return {};
        return "Nicht gedruckt: " + anzahl(zeichen - feld.zeichen, "Zeichen", "Zeichen")
            + " am Ende; das Blatt "
              "nimmt "
            + std::to_string(feld.zeichen) + " Zeichen.";
    }
    const std::vector<std::string> zeilen = Bemerkungszeilen(eintrag);
    const std::size_t zuViele = zeilen.size() > feld.zeilen ? zeilen.size() - feld.zeilen : 0;
    std::size_t zeichen = 0;
    for (std::size_t i = 0; i < zeilen.size() && i < feld.zeilen; ++i) {
        const std::size_t n = Zeichenzahl(zeilen[i]);
        zeichen += n > feld.zeichen ? n - feld.zeichen : 0;
    }
    if (zuViele == 0 && zeichen == 0)
        return {};
    std::string was;
    if (zuViele > 0)
        was = anzahl(zuViele, "Zeile", "Zeilen");
    if (zeichen > 0)
        was += (was.empty() ? "" : " und ") + anzahl(zeichen, "Zeichen", "Zeichen") + " an Zeilenenden";
    return "Nicht gedruckt: " + was + "; das Blatt nimmt " + std::to_string(feld.zeilen) + " Zeilen zu je "
        + std::to_string(feld.zeichen) + " Zeichen.";
}

// The characters the sheet's faces have no glyph for, which it shows as
// empty boxes: the first few of them, quoted, and how many there are.
std::string ohneSchrift(std::string_view eintrag)
{
    std::vector<std::string> welche;
    std::size_t wie = 0;
    bool mehr = false;
    for (std::size_t i = 0; i < eintrag.size();) {
        const std::size_t von = i;
        const char32_t c = Zeichen(eintrag, i);
        // Printed as the white square, that is: not a hyphen for Word's.
        if (Druckbar(c) || Druckzeichen(c) != leeresKaestchen)
            continue;
        ++wie;
        const std::string zeichen(eintrag.substr(von, i - von));
        if (std::find(welche.begin(), welche.end(), zeichen) != welche.end())
            continue;
        if (welche.size() < 5)
            welche.push_back(zeichen);
        else
            mehr = true;
    }
    if (wie == 0)
        return {};
    // Appended piece by piece: GCC 12 at -O3 sees an overlap in
    // "…" + std::string&& that is none (-Wrestrict).
    std::string text = "Ohne Schriftzeichen: ";
    text += std::to_string(wie);
    text += " Zeichen (";
    for (std::size_t i = 0; i < welche.size(); ++i) {
        if (i > 0)
            text += ' ';
        text += Zitat(welche[i]);
    }
    text += mehr ? " …" : "";
    text += "), die das Blatt als leere Kästchen zeigt.";
    return text;
}

} // namespace

std::string Ungedruckt(std::string_view eintrag, const Titelfeld& feld)
{
    std::string text = ohneRaum(eintrag, feld);
    const std::string schrift = ohneSchrift(eintrag);
    if (!text.empty() && !schrift.empty())
        text += ' ';
    text += schrift;
    return text;
}

Titelblatt TitelblattAusText(std::string_view text)
{
    Titelblatt t;
    for (const Titelfeld& feld : Titelfelder) {
        const std::size_t doppelpunkt = text.find(':');
        if (doppelpunkt == std::string_view::npos)
            break;
        std::size_t laenge = 0;
        for (const char c : text.substr(0, doppelpunkt)) {
            if (c < '0' || c > '9' || laenge > text.size())
                return t;
            laenge = laenge * 10 + static_cast<std::size_t>(c - '0');
        }
        if (laenge > text.size() - doppelpunkt - 1)
            return t;
        t[feld] = std::string(text.substr(doppelpunkt + 1, laenge));
        text.remove_prefix(doppelpunkt + 1 + laenge);
    }
    return t;
}
