// Feeds the recalculation pass arbitrary texts and list positions, many passes
// on one Lastwerte, and checks what must hold for any input: the line texts
// digit for digit against a display derived here independently, the values
// kept across passes, and a reading of every text that agrees with the C
// library's on the leading number. Then the display alone, on the values
// where rounding is hardest.

#include "Dachform.h"
#include "Lasttext.h"
#include "Lastzone.h"
#include "Rechnen.h"
#include "Zahlwert.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void fehler(const char* was, std::string_view text)
{
    std::fprintf(stderr, "%s: \"%.*s\"\n", was, static_cast<int>(std::min<std::size_t>(text.size(), 200)), text.data());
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

// The display of a load derived without Lasttext: the C library's 15
// significant digits, then rounding half away from zero on that digit string.
std::string erwarteterText(double wert, std::string_view trenner)
{
    if (std::isnan(wert))
        return "\u2014";
    if (std::isinf(wert))
        return wert > 0 ? "\u221E" : "-\u221E";
    char puffer[40];
    std::snprintf(puffer, sizeof puffer, "%.14e", std::fabs(wert));
    std::string ziffern(1, puffer[0]);
    ziffern.append(puffer + 2, 14);
    const int exponent = std::atoi(std::strchr(puffer, 'e') + 1);
    // The 15 digits are the value in units of 10^(exponent - 14); in
    // hundredths that is a shift by exponent - 12 places.
    const int verschiebung = exponent - 12;
    if (verschiebung >= 0) {
        ziffern.append(static_cast<std::size_t>(verschiebung), '0');
    } else {
        const std::size_t weg = static_cast<std::size_t>(-verschiebung);
        ziffern.insert(0, weg + 1 > ziffern.size() ? weg + 1 - ziffern.size() : 0, '0');
        const bool aufrunden = ziffern[ziffern.size() - weg] >= '5';
        ziffern.resize(ziffern.size() - weg);
        for (std::size_t k = ziffern.size(); aufrunden; --k) {
            if (k == 0) {
                ziffern.insert(0, 1, '1');
                break;
            }
            if (ziffern[k - 1] != '9') {
                ++ziffern[k - 1];
                break;
            }
            ziffern[k - 1] = '0';
        }
    }
    ziffern.erase(0, std::min(ziffern.find_first_not_of('0'), ziffern.size()));
    const bool negativ = wert < 0 && !ziffern.empty();
    if (ziffern.size() < 3)
        ziffern.insert(0, 3 - ziffern.size(), '0');
    std::string text = negativ ? "-" : "";
    text.append(ziffern, 0, ziffern.size() - 2).append(trenner).append(ziffern, ziffern.size() - 2, 2);
    return text;
}

void pruefeText(double wert, std::string_view trenner)
{
    const std::string gezeigt = Lasttext(wert, trenner);
    if (gezeigt != erwarteterText(wert, trenner)) {
        std::fprintf(stderr, "value %.17g expected %s\n", wert, erwarteterText(wert, trenner).c_str());
        fehler("Lasttext differs", gezeigt);
    }
}

// Values where rounding to hundredths is hardest: on a half hundredth and
// its neighbouring doubles, beyond 2^53 hundredths, tiny ones, any bits.
double schwererWert(FuzzedDataProvider& daten)
{
    const auto k = daten.ConsumeIntegral<std::int64_t>();
    double wert = 0;
    switch (daten.ConsumeIntegralInRange(0, 4)) {
    case 0:
        wert = (static_cast<double>(k % 100000000) + 0.5) / 100;
        break;
    case 1:
        wert = static_cast<double>(k % 1000000000) + 0.005;
        break;
    case 2:
        wert = std::ldexp(static_cast<double>(k), daten.ConsumeIntegralInRange(-60, 60));
        break;
    case 3:
        wert = std::ldexp(static_cast<double>(k % 1000), daten.ConsumeIntegralInRange(-1074, -900));
        break;
    default:
        std::memcpy(&wert, &k, sizeof wert);
        break;
    }
    for (int schritte = daten.ConsumeIntegralInRange(-2, 2); schritte != 0; schritte += schritte < 0 ? 1 : -1)
        wert = std::nextafter(wert, schritte < 0 ? -INFINITY : INFINITY);
    return daten.ConsumeBool() ? -wert : wert;
}

std::string erwarteteZeile(std::string_view vorne, std::initializer_list<double> werte, std::string_view trenner)
{
    std::string zeile(vorne);
    for (double wert : werte) {
        if (zeile.size() > vorne.size())
            zeile.append("   bzw.   ");
        zeile.append(erwarteterText(wert, trenner)).append("  kN/m\u00B2");
    }
    return zeile;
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

        const bool mitZone = zone >= 0 && zone < anzahlLastzonen;
        const bool mitDach = dach >= 0 && dach < anzahlDachformen;
        if (!mitZone && !gleich(werte.s0, vorher.s0))
            fehler("s0 changed without a zone", hoehe);
        if (!mitDach && !(gleich(werte.s, vorher.s) && gleich(werte.mu1, vorher.mu1) && gleich(werte.mu2, vorher.mu2)))
            fehler("roof values changed without a roof type", neigung);
        if (dach == 0 && !gleich(werte.mu2, vorher.mu2))
            fehler("Pultdach changed mu2", neigung);
        if (zeilen.schneeregellast != erwarteteZeile("Schneeregellast = ", {werte.s0}, trenner))
            fehler("ground snow load line", zeilen.schneeregellast);
        if (zeilen.nominelleSchneelast.has_value() != mitDach)
            fehler("nominal line present without a roof type, or missing", neigung);
        if (mitDach) {
            const std::string erwartet = dach == 0
                ? erwarteteZeile("nominelle Schneelast = ", {werte.s}, trenner)
                : erwarteteZeile("nominelle Schneelast = ", {werte.s, werte.mu2 * werte.s0}, trenner);
            if (*zeilen.nominelleSchneelast != erwartet)
                fehler("nominal snow load line", *zeilen.nominelleSchneelast);
        }
    }
    for (int n = daten.ConsumeIntegralInRange(0, 16); n > 0 && daten.remaining_bytes() > 0; --n)
        pruefeText(schwererWert(daten), trenner);
    const std::string rest = daten.ConsumeRemainingBytesAsString();
    pruefeLesung(rest);
    return 0;
}
