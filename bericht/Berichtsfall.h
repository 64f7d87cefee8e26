#pragma once

#include "Berichtsinhalt.h"

#include <string_view>

// The report of one pass over the four inputs, as a window without kept
// values would give it: the list entries as the lists name them, their
// fields showing the selected entry. The title block, the time and the
// program are left for the caller.
Berichtsinhalt Berichtsfall(int zone, std::string_view hoehe, int dach, std::string_view neigung,
                            std::string_view dezimaltrenner);
