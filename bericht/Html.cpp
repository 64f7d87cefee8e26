#include "Html.h"

namespace {

bool folgebyte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

} // namespace

std::string_view Anfang(std::string_view text, std::size_t zeichen)
{
    std::size_t i = 0;
    for (std::size_t gezaehlt = 0; i < text.size(); ++i) {
        // Stops at the lead byte of the first character too many, so no character is split: "aµb"
        // cut to 2 stops at byte 3 and gives the three bytes of "aµ".
        if (!folgebyte(text[i]) && gezaehlt++ == zeichen)
            break;
    }
    return text.substr(0, i);
}

std::size_t Zeichenzahl(std::string_view text)
{
    std::size_t anzahl = 0;
    for (const char c : text)
        anzahl += !folgebyte(c);
    return anzahl;
}

std::string Html(std::string_view text)
{
    std::string html;
    html.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            html += "&amp;";
            break;
        case '<':
            html += "&lt;";
            break;
        case '>':
            html += "&gt;";
            break;
        case '"':
            html += "&quot;";
            break;
        case '\'':
            html += "&#39;";
            break;
        default:
            html += c;
        }
    }
    return html;
}

std::string Abgekuerzt(std::string_view text, std::size_t zeichen)
{
    const std::string_view anfang = Anfang(text, zeichen);
    return anfang.size() == text.size() ? std::string(text) : std::string(anfang) + "…";
}

std::string Zitat(std::string_view text)
{
    constexpr std::size_t hoechstens = 40;
    const std::string_view anfang = Anfang(text, hoechstens);
    if (anfang.size() == text.size())
        return "„" + std::string(text) + "“";
    return "„" + std::string(anfang) + "…“ (" + std::to_string(Zeichenzahl(text)) + " Zeichen)";
}

char32_t Zeichen(std::string_view text, std::size_t& i)
{
    const unsigned char c = static_cast<unsigned char>(text[i]);
    const int folge = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
    // The last byte needed is at i + folge: a three-byte lead at byte 5 of a 7-byte text is
    // broken. Only one byte is skipped then, so reading resumes right behind it.
    if (folge < 0 || i + folge >= text.size() + (folge ? 0 : 1)) {
        ++i;
        return U'\uFFFD';
    }
    // The lead byte keeps 5, 4 or 3 bits for one, two or three following bytes, and each of those
    // adds six: E2 82 AC gives 2, then 0x82, then 0x20AC.
    char32_t wert = folge == 0 ? c : c & (0x3F >> folge);
    for (int k = 1; k <= folge; ++k) {
        const unsigned char f = static_cast<unsigned char>(text[i + k]);
        if ((f & 0xC0) != 0x80) {
            ++i;
            return U'\uFFFD';
        }
        wert = wert << 6 | (f & 0x3F);
    }
    i += folge + 1;
    return wert;
}

std::u32string Zeichen(std::string_view text)
{
    std::u32string zeichen;
    for (std::size_t i = 0; i < text.size();)
        zeichen += Zeichen(text, i);
    return zeichen;
}

std::string Einzeilig(std::string_view text)
{
    std::string zeile;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            zeile += ' ';
        } else {
            zeile += text[i];
        }
    }
    return zeile;
}

std::string Utf8(char32_t c)
{
    std::string s;
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | c >> 6);
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | c >> 12);
        s += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | c >> 18);
        s += static_cast<char>(0x80 | (c >> 12 & 0x3F));
        s += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
    return s;
}
