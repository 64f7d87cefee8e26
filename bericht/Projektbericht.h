#pragma once

#include "Berichtsdokument.h"
#include "Projekt.h"

#include <string>

// The report of a project as one document: its title block, a summary of
// every position with the values its sheet prints, then each position's
// calculation as its own sheet shows it, under a heading that names it and
// begins a page, and the signatures once at the end, for the whole. Where a
// position's sheet is not to be signed, neither is the project's report:
// the summary and the report's end name those positions in place of the
// signatures.
Dokument Projektdokument(const Projekt& projekt, const Zeitpunkt& zeitpunkt, const std::string& programm);

// Its title, which names the project and its count of positions.
std::string Projekttitel(const Projekt& projekt);

// The project's report as a PDF/A-1b file, through the one writer of every
// report (Berichtsdatei); empty where the library failed.
std::string Projektberichtsdatei(const Projekt& projekt, const Zeitpunkt& zeitpunkt, const std::string& programm);

// The file name of the project's report, for any file system: "Schneelast
// Wohnanlage Sonnenhang.pdf", "Schneelast Projekt.pdf" for a project
// without a name.
std::string Projektberichtsdateiname(const Projekt& projekt);
