#pragma once

#include <string>

// An ICC profile of sRGB (IEC 61966-2.1), version 2.1, for the PDF/A
// output intent: the D50-adapted primaries and the sRGB tone curve as a
// table; made here, so that no profile file travels with the program.
std::string SrgbProfil();
