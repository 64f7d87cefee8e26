/*
 * Fixes loads at two decimals through Dezimaltext: 0.005 gives "0.01".
 */
#include "Lasttext.h"

#include "Dezimaltext.h"

std::string Lasttext(double wert, std::string_view dezimaltrenner)
{
    return Dezimaltext(wert, 2, dezimaltrenner);
}
