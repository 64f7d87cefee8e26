#pragma once

#include "Berichtsdokument.h"

#include <string>

// The report as HTML of the kind that both Qt's rich text and browsers lay
// out alike: headings, paragraphs, tables with borders, subscripts and
// superscripts, bold; one A4 page for a plain case. At its end the page's
// address of the case, where it has one, which the PDF leaves out.
std::string Berichtshtml(const Dokument& dokument);
