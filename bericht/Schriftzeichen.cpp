#include "Schriftzeichen.h"

#include "Html.h"

#include <algorithm>

bool Druckbar(char32_t zeichen)
{
    if (zeichen == '\n' || zeichen == '\r' || zeichen == '\t')
        return true;
    for (std::size_t i = 0; i < SchriftbereicheAnzahl; ++i) {
        if (zeichen < Schriftbereiche[i].von)
            return false;
        if (zeichen <= Schriftbereiche[i].bis)
            return true;
    }
    return false;
}

char32_t Druckzeichen(char32_t zeichen)
{
    if (Druckbar(zeichen))
        return zeichen;
    return zeichen == 0x1E ? U'-' : leeresKaestchen;
}

std::string Druckfassung(std::string_view text)
{
    // Printable ASCII and the breaks, as nearly every text is, stay as they are.
    if (std::all_of(text.begin(), text.end(),
                    [](char c) { return (c >= 0x20 && c < 0x7F) || c == '\n' || c == '\r' || c == '\t'; }))
        return std::string(text);
    std::string gedruckt;
    for (std::size_t i = 0; i < text.size();)
        gedruckt += Utf8(Druckzeichen(Zeichen(text, i)));
    return gedruckt;
}
