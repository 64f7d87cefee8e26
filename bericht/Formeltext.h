#pragma once

#include "Formbeiwerte.h"
#include "Text.h"

#include <string>
#include <string_view>

// A number as the report prints it, and the value that a reader who
// re-computes the page takes from the print.
struct Gedruckt {
    std::string text;
    double wert = 0;
    // False where the text rounds the value it stands for.
    bool genau = true;
};

// The numbers of the report in the given decimal separator, with true
// minus signs (U+2212), as a checking engineer reads them in a formula.
class Formeltext {
public:
    explicit Formeltext(std::string_view dezimaltrenner);

    // The number as the program read it; with a power of ten the same
    // digits shifted, exact in decimal: 450 m is 0,45 km.
    std::string zahl(double wert, int zehnerpotenz = 0) const;
    // A load rounded as the window shows it: two decimals.
    std::string last(double wert) const;
    // The same after its sign: "= 3,80" where the two decimals are the
    // value, "≈ 1,68" where they round it.
    std::string gleich(double wert) const;
    // A number in a formula after an operator: in brackets where negative.
    static std::string faktor(const std::string& zahltext);
    // Rounded to the given places: 1,6769; 0,7150. Trailing zeros are
    // dropped only where the text is the exact value: 3,8.
    Gedruckt gerundet(double wert, int stellen) const;
    // A shape coefficient as the table's formula gives it at the pitch alpha:
    // an exact decimal (0,5; 1,025), a fraction where it has none (59/60,
    // 1/300), rounded to six places only where neither is short. The rounded
    // form takes the pass's value.
    Gedruckt beiwert(Beiwertformel formel, double alpha, double wert) const;

private:
    std::string trenner;
};

// The decimal separator of every number the report prints: a German
// document has the comma, whatever the window shows.
inline constexpr const char* berichtstrenner = ",";

// The symbols with their indices, and the unit.
inline const Text S0 = "s" + Tief("0");
inline const Text S0C = "s" + Tief("0,C");
inline const Text MU1 = "µ" + Tief("1");
inline const Text MU2 = "µ" + Tief("2");
inline const std::string KN = " kN/m²";

// "-" as the true minus sign.
std::string Minuszeichen(std::string text);
