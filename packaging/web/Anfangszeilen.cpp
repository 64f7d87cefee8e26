// Prints the two result lines of the window's defaults as the page's own
// language, German, writes them: the build puts them into the page, which so
// shows its first results before the core has loaded. Run with Node.js at
// build time.

#include "Berichtsfall.h"

#include <cstdio>

int main()
{
    const Berichtsinhalt fall = Berichtsfall(1, "450", 0, "0", ",");
    std::printf("%s\n%s\n", fall.zeile4.c_str(), fall.zeile5.c_str());
}
