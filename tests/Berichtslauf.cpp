// Reports of random cases and title blocks, as a fuzzer would write them:
//   Berichtslauf <count> <seed> <folder>
// writes <folder>/<n>.pdf for each and fails if the library returned no
// file or one without its end. Which glyphs a report embeds, and so the
// sizes of the fonts' streams, follows from its texts: a fault that strikes
// one set of glyphs in a thousand shows in a few thousand reports.
// tests/berichtslauf.sh runs it and has qpdf check every file.

#include "Berichtsdatei.h"
#include "Berichtsfall.h"
#include "Titelfelder.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

// What a title block may bring: letters and digits mostly, the sheet's own
// characters, line breaks and tabs pasted in, characters the faces lack.
const std::vector<std::string> zeichenvorrat = [] {
    std::vector<std::string> vorrat;
    for (char c = 'a'; c <= 'z'; ++c)
        vorrat.emplace_back(1, c);
    for (char c = 'A'; c <= 'Z'; ++c)
        vorrat.emplace_back(1, c);
    for (char c = '0'; c <= '9'; ++c)
        vorrat.emplace_back(1, c);
    for (const char* c :
         {" ", " ", " ", ".", ",", "-", "/", "(", ")", "&",  "<",  "\"", "'",      "ä", "ö",  "ü", "Ä",   "Ö",
          "Ü", "ß", "€", "–", "²", "µ", "°", "é", "ł", "\r", "\n", "\t", "\u00A0", "Ж", "漢", "😀", "\x01"})
        vorrat.emplace_back(c);
    return vorrat;
}();

std::string text(std::mt19937_64& zufall, std::size_t hoechstens)
{
    std::uniform_int_distribution<std::size_t> laenge(0, hoechstens);
    std::uniform_int_distribution<std::size_t> welches(0, zeichenvorrat.size() - 1);
    std::string t;
    for (std::size_t n = laenge(zufall); n > 0; --n)
        t += zeichenvorrat[welches(zufall)];
    return t;
}

std::string zahl(std::mt19937_64& zufall)
{
    static const std::vector<std::string> formen{"450", "0", "-12", "2000", "1.234", "30,5", "90", "1e308", "", "abc"};
    std::uniform_int_distribution<int> art(0, 2);
    if (art(zufall) == 0)
        return formen[std::uniform_int_distribution<std::size_t>(0, formen.size() - 1)(zufall)];
    return std::to_string(std::uniform_real_distribution<double>(-100, 4000)(zufall));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "Aufruf: %s <Anzahl> <Startwert> <Ordner>\n", argv[0]);
        return 2;
    }
    const long anzahl = std::atol(argv[1]);
    std::mt19937_64 zufall(std::strtoull(argv[2], nullptr, 10));
    const std::string ordner = argv[3];
    int fehler = 0;
    for (long n = 0; n < anzahl; ++n) {
        Berichtsinhalt d = Berichtsfall(std::uniform_int_distribution<int>(-1, 4)(zufall), zahl(zufall),
                                        std::uniform_int_distribution<int>(-1, 3)(zufall), zahl(zufall), ",");
        for (const Titelfeld& feld : Titelfelder) {
            // Mostly short entries, now and then one longer than the sheet takes.
            const std::size_t laenge = std::uniform_int_distribution<int>(0, 9)(zufall) == 0
                ? feld.zeichen * feld.zeilen + 50
                : 30;
            d.titel[feld] = text(zufall, laenge);
        }
        d.zeitpunkt = {2026, 12, 31, 23, 30, std::uniform_int_distribution<int>(-720, 840)(zufall)};
        d.programm = "schneelast Berichtslauf";
        const std::string pdf = Berichtsdatei(d);
        const std::string name = ordner + "/" + std::to_string(n) + ".pdf";
        if (pdf.size() < 1000 || pdf.compare(pdf.size() - 6, 6, "%%EOF\n") != 0) {
            std::fprintf(stderr, "%s: %zu Bytes, keine ganze Datei\n", name.c_str(), pdf.size());
            ++fehler;
        }
        std::ofstream(name, std::ios::binary) << pdf;
    }
    return fehler == 0 ? 0 : 1;
}
