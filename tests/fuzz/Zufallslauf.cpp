// The fuzzer's checks without libFuzzer, for builds that have none (the
// browser build under Node.js): every file named on the command line, then a
// fixed sequence of pseudo-random inputs. It prints a checksum of the lines
// and readings a second fixed sequence gives, so that the desktop build and
// the browser build can be compared digit for digit.

#include "Lasttext.h"
#include "Lastwerte.h"
#include "Rechnen.h"
#include "Zahlwert.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t groesse);

namespace {

constexpr int eingaben = 20000;

// FNV-1a, 64 bits: enough to tell two sequences of texts apart.
class Pruefsumme {
public:
    void dazu(const std::string& text)
    {
        for (unsigned char c : text)
            wert = (wert ^ c) * 0x100000001b3ULL;
        wert = (wert ^ 0xff) * 0x100000001b3ULL;
    }
    std::uint64_t wert = 0xcbf29ce484222325ULL;
};

// A text that is mostly a number: digits, points, exponents, signs, blanks,
// now and then a comma or a letter.
std::string zahlentext(std::mt19937_64& zufall)
{
    static const char zeichen[] = "0123456789012345678901234567890123456789..ee-+ ,x";
    std::string text(zufall() % 40, ' ');
    for (char& c : text)
        c = zeichen[zufall() % (sizeof zeichen - 1)];
    return text;
}

void laufeDatei(const char* pfad)
{
    std::ifstream datei(pfad, std::ios::binary);
    if (!datei) {
        std::fprintf(stderr, "cannot read %s\n", pfad);
        std::exit(2);
    }
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(datei), {}};
    LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
}

} // namespace

int main(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i)
        laufeDatei(argv[i]);

    std::mt19937_64 zufall(4013);
    std::vector<std::uint8_t> bytes;
    for (int n = 0; n < eingaben; ++n) {
        bytes.resize(zufall() % 1024);
        for (auto& byte : bytes)
            byte = static_cast<std::uint8_t>(zufall());
        LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
    }

    Pruefsumme summe;
    Lastwerte werte;
    for (int n = 0; n < eingaben; ++n) {
        const int zone = static_cast<int>(zufall() % 7) - 1;
        const int dach = static_cast<int>(zufall() % 6) - 1;
        const std::string hoehe = zahlentext(zufall);
        const std::string neigung = zahlentext(zufall);
        const Ergebniszeilen zeilen = Rechnen(zone, hoehe, dach, neigung, werte, n % 2 ? "," : ".");
        summe.dazu(zeilen.schneeregellast);
        summe.dazu(zeilen.nominelleSchneelast.value_or("-"));

        const double gelesen = Zahlwert(hoehe);
        std::uint64_t bits = 0;
        std::memcpy(&bits, &gelesen, sizeof bits);
        summe.dazu(std::to_string(bits));

        double beliebig = 0;
        bits = zufall();
        std::memcpy(&beliebig, &bits, sizeof beliebig);
        summe.dazu(Lasttext(beliebig, ","));
        summe.dazu(Lasttext(static_cast<double>(zufall() % 100000000) / 100 + 0.005, "."));
    }
    std::printf("%d inputs checked, checksum %016llx\n", 2 * eingaben + argc - 1,
                static_cast<unsigned long long>(summe.wert));
    return 0;
}
