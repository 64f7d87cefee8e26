/*
 * Searches the font's ranges for a character; they must ascend, since the first one starting
 * beyond it ends the search.
 */
#include "Schriftzeichen.h"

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
