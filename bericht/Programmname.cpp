/*
 * Builds the program's name, with SCHNEELAST_STAND in brackets unless it is empty.
 */
#include "Programmname.h"

std::string Programmname()
{
    const std::string stand = SCHNEELAST_STAND;
    return "schneelast " SCHNEELAST_VERSION + (stand.empty() ? std::string() : " (Stand " + stand + ")");
}
