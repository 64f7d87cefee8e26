#include "Html.h"

namespace {

bool folgebyte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The bytes of the first n characters.
std::size_t bytesVon(std::string_view text, std::size_t n)
{
    std::size_t i = 0;
    for (std::size_t gezaehlt = 0; i < text.size(); ++i) {
        if (!folgebyte(text[i]) && gezaehlt++ == n)
            break;
    }
    return i;
}

} // namespace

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

std::string Gekuerzt(std::string_view text, std::size_t zeichen)
{
    const std::size_t ende = bytesVon(text, zeichen);
    return ende == text.size() ? Html(text) : Html(text.substr(0, ende)) + "…";
}

std::string Zitat(std::string_view text)
{
    constexpr std::size_t hoechstens = 40;
    const std::size_t ende = bytesVon(text, hoechstens);
    if (ende == text.size())
        return "„" + Html(text) + "“";
    return "„" + Html(text.substr(0, ende)) + "…“ (" + std::to_string(Zeichenzahl(text)) + " Zeichen)";
}
