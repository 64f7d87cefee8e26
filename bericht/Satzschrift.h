#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// The two faces the report is set in: Liberation Sans, regular and bold,
// cut down to the characters of German texts, numbers and formulas
// (tools/Schriftauszug.py) and compiled into the program, so that every
// build lays out and embeds the same bytes.
enum class Schnitt { normal, fett };

// A face's file and the metrics the layout needs, read from the file's own
// tables (cmap, hmtx, hhea, head): advance widths in thousandths of the type
// size, no kerning, as the PDF draws them.
class Satzschrift {
public:
    static const Satzschrift& von(Schnitt schnitt);

    const unsigned char* daten() const { return daten_; }
    std::size_t groesse() const { return groesse_; }
    // Whether the face has a glyph for the character; where not, the PDF
    // shows the empty box of glyph 0.
    bool hat(char32_t zeichen) const;
    // Per mille of the type size.
    double breite(char32_t zeichen) const;
    // The width of a UTF-8 text, in the unit of the size.
    double breite(std::string_view text, double groesse) const;
    double oberlaenge() const { return oberlaenge_; }
    double unterlaenge() const { return unterlaenge_; }

private:
    Satzschrift(const unsigned char* daten, std::size_t groesse);
    std::uint16_t glyphe(char32_t zeichen) const;

    const unsigned char* daten_;
    std::size_t groesse_;
    double einheit_ = 1000;
    double oberlaenge_ = 0;
    double unterlaenge_ = 0;
    // cmap format 4 segments and the advance widths by glyph.
    struct Abschnitt {
        std::uint16_t ende, anfang;
        std::int16_t versatz;
        std::size_t bereich; // where idRangeOffset points from, 0 where none
    };
    std::vector<Abschnitt> abschnitte_;
    std::vector<std::uint16_t> vorschub_;
};
