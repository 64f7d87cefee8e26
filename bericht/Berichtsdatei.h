#pragma once

#include "Berichtsinhalt.h"

#include <string>

// The report as a PDF/A-1b file, written by libharu from the one layout
// (Berichtssatz): the two faces embedded as subsets with their Unicode
// mapping, the sRGB output intent, the title, the author (the Bearbeiter,
// where there is one), the creator and the report's time in both the
// document information and the XMP metadata, and a file identifier. The same bytes on
// every platform, but for the identifier, which names the second it was
// written. Empty where the library failed.
std::string Berichtsdatei(const Berichtsinhalt& inhalt);

// Any report's document so, a case's or a project's: its name the title,
// the Bearbeiter's entry the author.
struct Dokument;
std::string Berichtsdatei(const Dokument& dokument, const std::string& bearbeiter, const std::string& programm,
                          const Zeitpunkt& zeitpunkt);

// A text as the metadata take it: XML 1.0 has no control characters but
// tab and line breaks, no lone surrogates, no U+FFFE or U+FFFF. Word's
// non-breaking hyphen U+001E becomes a hyphen; whatever else XML lacks is
// left out; broken UTF-8 becomes U+FFFD.
std::string Metadatentext(const std::string& text);
