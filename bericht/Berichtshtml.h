#pragma once

#include "Berichtsdokument.h"

#include <string>

// The report as HTML, for the page's sheet on the screen: headings,
// paragraphs, tables with borders, subscripts and superscripts, bold. At its
// end the page's address of the case, where it has one, which the PDF leaves
// out.
std::string Berichtshtml(const Dokument& dokument);

// The sheet's style: tight paragraphs and small headings, as the PDF has
// them. CSS rules, which the page adopts as a stylesheet of its own.
const char* Berichtsstil();
