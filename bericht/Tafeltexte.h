#pragma once

#include "Text.h"

#include <string>
#include <string_view>

// What the two table pictures of the help show, clause 7.4.2 of the standard,
// for those who cannot see them: the desktop's screen readers and the page's.
// Built from the table of shape coefficients, as the pictures are.
std::string tafelLinksText();
std::string tafelRechtsText();

// A text of the table as the report sets it: the digit after µ or α as an
// index.
Text TafelText(std::string_view text);
