// Feeds the recalculation pass arbitrary texts and list positions, many passes
// on one Lastwerte, and checks what must hold for any input: the exact line
// texts, the values kept across passes, and a reading of every text that
// agrees with the C library's on the leading number.

#include "Lasttext.h"
#include "Rechnen.h"
#include "Zahlwert.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void fehler(const char* was, std::string_view text)
{
    std::fprintf(stderr, "%s: \"%.*s\"\n", was, static_cast<int>(std::min<std::size_t>(text.size(), 200)),
                 text.data());
    std::abort();
}

bool gleich(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b));
}

bool ziffer(char c)
{
    return c >= '0' && c <= '9';
}

// The leading number as the C library reads it, in the C locale the fuzzer
// runs under: blanks and tabs, sign, digits with one point, exponent.
void pruefeLesung(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    const std::size_t anfang = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    std::size_t ziffern = 0;
    while (i < text.size() && ziffer(text[i]))
        ++i, ++ziffern;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && ziffer(text[i]))
            ++i, ++ziffern;
    }
    const double wert = Zahlwert(text);
    if (ziffern == 0) {
        if (wert != 0)
            fehler("no number, but not 0", text);
        return;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            ++j;
        if (j < text.size() && ziffer(text[j])) {
            while (j < text.size() && ziffer(text[j]))
                ++j;
            i = j;
        }
    }
    const std::string zahl(text.substr(anfang, i - anfang));
    errno = 0;
    const double referenz = std::strtod(zahl.c_str(), nullptr);
    const bool unterlauf = errno == ERANGE && std::fabs(referenz) <= 2.3e-308;
    // Numerically equal: "-0" may read as 0 or -0, which compute alike.
    if (unterlauf ? !(wert == 0 || wert == referenz) : wert != referenz)
        fehler("reading differs from strtod", text);
}

bool pruefeZahl(std::string_view zahl, std::string_view trenner, double wert)
{
    if (std::isnan(wert))
        return zahl == "\u2014";
    if (std::isinf(wert))
        return zahl == (wert > 0 ? "\u221E" : "-\u221E");
    const std::size_t stelle = zahl.rfind(trenner);
    if (stelle == std::string_view::npos || zahl.size() != stelle + trenner.size() + 2 || stelle == 0)
        return false;
    std::string punkt(zahl.substr(0, stelle));
    const bool negativ = punkt[0] == '-';
    const std::string_view ganz = std::string_view(punkt).substr(negativ ? 1 : 0);
    if (ganz.empty() || (ganz.size() > 1 && ganz[0] == '0'))
        return false;
    for (char c : ganz)
        if (!ziffer(c))
            return false;
    for (char c : zahl.substr(stelle + trenner.size()))
        if (!ziffer(c))
            return false;
    punkt += '.';
    punkt += zahl.substr(stelle + trenner.size());
    const double gezeigt = std::strtod(punkt.c_str(), nullptr);
    if (negativ && gezeigt == 0)
        return false;
    return std::fabs(gezeigt - wert) <= 0.005 + 1e-13 * std::fabs(wert);
}

// A line of the given pieces around loads; returns false if it does not fit.
bool pruefeZeile(std::string_view zeile, std::string_view vorne, std::string_view trenner,
                 std::initializer_list<double> werte)
{
    if (zeile.substr(0, vorne.size()) != vorne)
        return false;
    zeile.remove_prefix(vorne.size());
    std::size_t n = 0;
    for (double wert : werte) {
        const std::string_view einheit = "  kN/m\u00B2";
        const std::size_t ende = zeile.find(einheit);
        if (ende == std::string_view::npos || !pruefeZahl(zeile.substr(0, ende), trenner, wert))
            return false;
        zeile.remove_prefix(ende + einheit.size());
        if (++n < werte.size()) {
            const std::string_view bzw = "   bzw.   ";
            if (zeile.substr(0, bzw.size()) != bzw)
                return false;
            zeile.remove_prefix(bzw.size());
        }
    }
    return zeile.empty();
}

int position(FuzzedDataProvider& daten)
{
    if (daten.ConsumeBool())
        return daten.ConsumeIntegral<int>();
    return daten.ConsumeIntegralInRange(-2, 6);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t groesse)
{
    FuzzedDataProvider daten(bytes, groesse);
    const std::string trenner = daten.ConsumeBool() ? "," : ".";
    Lastwerte werte;
    const int durchlaeufe = daten.ConsumeIntegralInRange(1, 8);
    for (int n = 0; n < durchlaeufe && daten.remaining_bytes() > 0; ++n) {
        const int zone = position(daten);
        const int dach = position(daten);
        const std::string hoehe = daten.ConsumeRandomLengthString(512);
        const std::string neigung = daten.ConsumeRandomLengthString(512);
        pruefeLesung(hoehe);
        pruefeLesung(neigung);

        const Lastwerte vorher = werte;
        const Ergebniszeilen zeilen = Rechnen(zone, hoehe, dach, neigung, werte, trenner);

        const bool mitZone = zone >= 0 && zone <= 4;
        const bool mitDach = dach >= 0 && dach <= 3;
        if (!mitZone && !gleich(werte.s0, vorher.s0))
            fehler("s0 changed without a zone", hoehe);
        if (!mitDach && !(gleich(werte.s, vorher.s) && gleich(werte.mu1, vorher.mu1) && gleich(werte.mu2, vorher.mu2)))
            fehler("roof values changed without a roof type", neigung);
        if (dach == 0 && !gleich(werte.mu2, vorher.mu2))
            fehler("Pultdach changed mu2", neigung);
        if (!pruefeZeile(zeilen.schneeregellast, "Schneeregellast = ", trenner, {werte.s0}))
            fehler("ground snow load line", zeilen.schneeregellast);
        if (zeilen.nominelleSchneelast.has_value() != mitDach)
            fehler("nominal line present without a roof type, or missing", neigung);
        if (mitDach) {
            const bool gut = dach == 0
                ? pruefeZeile(*zeilen.nominelleSchneelast, "nominelle Schneelast = ", trenner, {werte.s})
                : pruefeZeile(*zeilen.nominelleSchneelast, "nominelle Schneelast = ", trenner,
                              {werte.s, werte.mu2 * werte.s0});
            if (!gut)
                fehler("nominal snow load line", *zeilen.nominelleSchneelast);
        }
    }
    const std::string rest = daten.ConsumeRemainingBytesAsString();
    pruefeLesung(rest);
    return 0;
}
