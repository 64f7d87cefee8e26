#pragma once

#include <string_view>

// Reads the number at the beginning of an input text, with the point as the
// decimal separator whatever the locale. Whatever follows the number is
// ignored; a text that does not begin with a number reads as 0.
double Zahlwert(std::string_view text);
