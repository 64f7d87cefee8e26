/*
 * Formats a coefficient with Dezimaltext, then strips the zeros it pads with.
 */
#include "Beiwerttext.h"

#include "Dezimaltext.h"

std::string Beiwerttext(double wert, std::string_view dezimaltrenner)
{
    std::string text = Dezimaltext(wert, 3, dezimaltrenner);
    const std::size_t trenner = text.rfind(dezimaltrenner);
    if (trenner == std::string::npos)
        return text;
    std::size_t ende = text.size();
    while (ende > trenner + dezimaltrenner.size() && text[ende - 1] == '0')
        --ende;
    // "0.500" stops at "0.5"; "1.000" loses every decimal, so its separator goes too.
    if (ende == trenner + dezimaltrenner.size())
        ende = trenner;
    text.resize(ende);
    return text;
}
