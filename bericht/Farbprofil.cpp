/*
 * Builds a complete ICC profile in memory as a byte string. Small helpers append big-endian
 * numbers, further ones assemble single tag elements from them, and SrgbProfil places the elements
 * behind a tag table. The 128-byte header is written last, because its first field is the total
 * size.
 */
#include "Farbprofil.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// High byte first, as ICC files require: 0x02100000 goes out as 02 10 00 00.
void u32(std::string& s, std::uint32_t v)
{
    for (int k = 3; k >= 0; --k)
        s += static_cast<char>(v >> (8 * k) & 0xFF);
}

void u16(std::string& s, std::uint16_t v)
{
    s += static_cast<char>(v >> 8);
    s += static_cast<char>(v & 0xFF);
}

// Fixed point with 16 fraction bits, so 1.0 becomes 0x00010000. The step through int32_t keeps
// negative values in two's complement.
void fest(std::string& s, double v)
{
    u32(s, static_cast<std::uint32_t>(static_cast<std::int32_t>(std::lround(v * 65536))));
}

std::string xyz(double x, double y, double z)
{
    std::string t = "XYZ ";
    u32(t, 0);
    fest(t, x);
    fest(t, y);
    fest(t, z);
    return t;
}

std::string beschreibung(const std::string& text)
{
    std::string t = "desc";
    u32(t, 0);
    // The count includes the terminating null: 18 for a text of 17 characters.
    u32(t, static_cast<std::uint32_t>(text.size() + 1));
    t += text;
    t += '\0';
    u32(t, 0); // Unicode language
    u32(t, 0); // Unicode count
    u16(t, 0); // ScriptCode code
    t += '\0'; // ScriptCode count
    t += std::string(67, '\0');
    return t;
}

std::string kurve()
{
    std::string t = "curv";
    u32(t, 0);
    constexpr int punkte = 1024;
    u32(t, punkte);
    for (int i = 0; i < punkte; ++i) {
        // Dividing by punkte - 1 puts the last entry at exactly 1.
        const double v = i / double(punkte - 1);
        const double linear = v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        u16(t, static_cast<std::uint16_t>(std::lround(linear * 65535)));
    }
    return t;
}

} // namespace

std::string SrgbProfil()
{
    struct Eintrag {
        const char* zeichen;
        std::string daten;
    };
    std::string text = "text";
    u32(text, 0);
    text += "No copyright, use freely";
    text += '\0';
    const std::string trc = kurve();
    const std::vector<Eintrag> tags = {
        {"desc", beschreibung("sRGB IEC61966-2.1")},
        {"cprt", text},
        {"wtpt", xyz(0.9642, 1.0, 0.8249)},
        {"rXYZ", xyz(0.4361, 0.2225, 0.0139)},
        {"gXYZ", xyz(0.3851, 0.7169, 0.0971)},
        {"bXYZ", xyz(0.1431, 0.0606, 0.7141)},
        {"rTRC", trc},
        {"gTRC", trc},
        {"bTRC", trc},
    };
    // The three curves are one table, referenced three times.
    std::string tabelle, daten;
    // Offsets count from the start of the profile: with nine tags the data begin at 128 + 4 + 108
    // = 240.
    const std::uint32_t anfang = 128 + 4 + 12 * static_cast<std::uint32_t>(tags.size());
    // 0 means that no curve is placed yet; no real offset is below anfang.
    std::uint32_t trcOrt = 0;
    for (const Eintrag& e : tags) {
        const bool kurveSchonDa = std::string(e.zeichen).substr(1) == "TRC" && trcOrt;
        const std::uint32_t ort = kurveSchonDa ? trcOrt : anfang + static_cast<std::uint32_t>(daten.size());
        if (!kurveSchonDa) {
            if (std::string(e.zeichen).substr(1) == "TRC")
                trcOrt = ort;
            daten += e.daten;
            // Elements start on multiples of four, but the table keeps the unpadded length: the 33
            // bytes of cprt take up 36.
            while (daten.size() % 4)
                daten += '\0';
        }
        tabelle += e.zeichen;
        u32(tabelle, ort);
        u32(tabelle, static_cast<std::uint32_t>(e.daten.size()));
    }
    std::string kopf;
    const std::uint32_t groesse = anfang + static_cast<std::uint32_t>(daten.size());
    u32(kopf, groesse);
    u32(kopf, 0);          // CMM
    u32(kopf, 0x02100000); // version 2.1
    kopf += "mntrRGB XYZ ";
    for (const int teil : {1998, 2, 9, 6, 49, 0}) // the date of IEC 61966-2.1's profile
        u16(kopf, static_cast<std::uint16_t>(teil));
    kopf += "acsp";
    u32(kopf, 0); // platform
    u32(kopf, 0); // flags
    u32(kopf, 0); // manufacturer
    u32(kopf, 0); // model
    u32(kopf, 0); // attributes
    u32(kopf, 0);
    u32(kopf, 0); // rendering intent: perceptual
    fest(kopf, 0.9642);
    fest(kopf, 1.0);
    fest(kopf, 0.8249);
    u32(kopf, 0); // creator
    // The fields above fill 84 bytes; with more than 128 the unsigned subtraction would wrap.
    kopf += std::string(128 - kopf.size(), '\0');
    std::string profil = kopf;
    u32(profil, static_cast<std::uint32_t>(tags.size()));
    return profil + tabelle + daten;
}
