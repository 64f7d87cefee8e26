// Any bytes as a project file: the reader never crashes and never opens
// half a project, and what it opens, written and read again, is the same
// project and the same bytes.

#include "Projektdatei.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const Projektlesung lesung = ProjektAusDatei(std::string_view(reinterpret_cast<const char*>(daten), groesse));
    if (!lesung.projekt) {
        if (lesung.fehler.empty())
            std::abort();
        return 0;
    }
    const std::string datei = Projektdatei(*lesung.projekt);
    const Projektlesung wieder = ProjektAusDatei(datei);
    if (!wieder.projekt || !(*wieder.projekt == *lesung.projekt) || Projektdatei(*wieder.projekt) != datei)
        std::abort();
    return 0;
}
