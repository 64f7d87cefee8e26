#pragma once

#include <string>

// The program as the report names itself: name, version, and the commit it
// was built from where the build knew it.
std::string Programmname();
