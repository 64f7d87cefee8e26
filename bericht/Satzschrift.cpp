#include "Satzschrift.h"

#include "Html.h"

#include <cstring>
#include <string>

extern const unsigned char SchriftNormal[];
extern const std::size_t SchriftNormalGroesse;
extern const unsigned char SchriftFett[];
extern const std::size_t SchriftFettGroesse;

namespace {

std::uint16_t u16(const unsigned char* p)
{
    return static_cast<std::uint16_t>(p[0] << 8 | p[1]);
}

std::uint32_t u32(const unsigned char* p)
{
    return static_cast<std::uint32_t>(u16(p)) << 16 | u16(p + 2);
}

} // namespace

const Satzschrift& Satzschrift::von(Schnitt schnitt)
{
    // Both faces are read at the first call and kept, so the returned references stay valid while
    // the program runs.
    static const Satzschrift normal(SchriftNormal, SchriftNormalGroesse);
    static const Satzschrift fett(SchriftFett, SchriftFettGroesse);
    return schnitt == Schnitt::fett ? fett : normal;
}

// The fonts are the program's own, made at build time; their tables are
// read without defence against a broken file.
Satzschrift::Satzschrift(const unsigned char* daten, std::size_t groesse) : daten_(daten), groesse_(groesse)
{
    const auto tafel = [daten](const char* name) -> const unsigned char* {
        const int anzahl = u16(daten + 4);
        for (int i = 0; i < anzahl; ++i) {
            const unsigned char* eintrag = daten + 12 + 16 * i;
            if (std::memcmp(eintrag, name, 4) == 0)
                return daten + u32(eintrag + 8);
        }
        return nullptr;
    };
    const unsigned char* head = tafel("head");
    const unsigned char* hhea = tafel("hhea");
    const unsigned char* hmtx = tafel("hmtx");
    const unsigned char* maxp = tafel("maxp");
    const unsigned char* cmap = tafel("cmap");
    einheit_ = u16(head + 18);
    oberlaenge_ = static_cast<std::int16_t>(u16(hhea + 4)) * 1000.0 / einheit_;
    unterlaenge_ = -static_cast<std::int16_t>(u16(hhea + 6)) * 1000.0 / einheit_;
    const int metriken = u16(hhea + 34);
    const int glyphen = u16(maxp + 4);
    for (int g = 0; g < glyphen; ++g)
        vorschub_.push_back(u16(hmtx + 4 * (g < metriken ? g : metriken - 1)));
    // The Windows Unicode subtable (3, 1), format 4.
    const int tafeln = u16(cmap + 2);
    for (int i = 0; i < tafeln; ++i) {
        const unsigned char* eintrag = cmap + 4 + 8 * i;
        if (u16(eintrag) != 3 || u16(eintrag + 2) != 1)
            continue;
        const unsigned char* f = cmap + u32(eintrag + 4);
        if (u16(f) != 4)
            continue;
        const int segmente = u16(f + 6) / 2;
        const unsigned char* enden = f + 14;
        const unsigned char* anfaenge = enden + 2 * segmente + 2;
        const unsigned char* deltas = anfaenge + 2 * segmente;
        const unsigned char* bereiche = deltas + 2 * segmente;
        for (int s = 0; s < segmente; ++s) {
            const std::uint16_t bereich = u16(bereiche + 2 * s);
            abschnitte_.push_back({u16(enden + 2 * s), u16(anfaenge + 2 * s),
                                   static_cast<std::int16_t>(u16(deltas + 2 * s)),
                                   bereich ? static_cast<std::size_t>(bereiche + 2 * s - daten_) + bereich : 0});
        }
        break;
    }
}

std::uint16_t Satzschrift::glyphe(char32_t zeichen) const
{
    if (zeichen > 0xFFFF)
        return 0;
    for (const Abschnitt& a : abschnitte_) {
        // Segments ascend by their end, so the first one not ending before the character is the
        // only candidate; if it starts later, the character lies in a gap.
        if (zeichen > a.ende)
            continue;
        if (zeichen < a.anfang)
            return 0;
        // The sum wraps at 16 bits, as the format wants: character 65 with a shift of -29 gives
        // glyph 36.
        if (!a.bereich)
            return static_cast<std::uint16_t>(zeichen + a.versatz);
        const std::uint16_t g = u16(daten_ + a.bereich + 2 * (zeichen - a.anfang));
        return g ? static_cast<std::uint16_t>(g + a.versatz) : 0;
    }
    return 0;
}

bool Satzschrift::hat(char32_t zeichen) const
{
    return glyphe(zeichen) != 0;
}

double Satzschrift::breite(char32_t zeichen) const
{
    const std::uint16_t g = glyphe(zeichen);
    // A character without a glyph gets the width of glyph 0, the box drawn in its place.
    return g < vorschub_.size() ? vorschub_[g] * 1000.0 / einheit_ : 0;
}

double Satzschrift::breite(std::string_view text, double groesse) const
{
    double summe = 0;
    for (std::size_t i = 0; i < text.size();)
        summe += breite(Zeichen(text, i));
    return summe * groesse / 1000;
}
