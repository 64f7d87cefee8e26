#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// A text as HTML shows it: & < > " ' escaped.
std::string Html(std::string_view text);

// The characters of a UTF-8 text, one by one; a broken sequence gives
// U+FFFD. The second form reads the one at byte i and moves i past it.
std::u32string Zeichen(std::string_view text);
char32_t Zeichen(std::string_view text, std::size_t& i);

// A character in UTF-8.
std::string Utf8(char32_t zeichen);

// The characters of a UTF-8 text: code points, not bytes.
std::size_t Zeichenzahl(std::string_view text);

// An entry of one line as the sheet and the file's metadata take it: each
// line break ("\r\n", "\r" or "\n", as a paste may bring) one blank.
std::string Einzeilig(std::string_view text);

// The first characters of a UTF-8 text, the whole text where it has fewer.
std::string_view Anfang(std::string_view text, std::size_t zeichen);

// A text cut after the given count of characters (code points, not bytes),
// with "…" where it went on.
std::string Abgekuerzt(std::string_view text, std::size_t zeichen);

// A typed text as the report quotes it: „450“; cut after 40
// characters, then "…" and the whole length: „99999…“ (1000000 Zeichen).
std::string Zitat(std::string_view text);
