#pragma once

#include "Berichtsinhalt.h"

#include <QByteArray>
#include <QPageLayout>
#include <QString>

#include <memory>

class QPagedPaintDevice;
class QTextDocument;

// The report on one A4 page: the HTML that the report's own code writes,
// laid out by Qt's rich text in Liberation Sans.
std::unique_ptr<QTextDocument> Berichtsdokument(const Berichtsinhalt& inhalt);

// The report as PDF/A-1b: fonts embedded, the sRGB output intent, its title,
// author (the Bearbeiter) and creator in both the document information and
// the XMP metadata.
QByteArray BerichtPdf(const Berichtsinhalt& inhalt);

// Gives a PDF file that Qt printed as PDF/A-1b (to a file, from the print
// dialog) the report's author and title, as BerichtPdf has them, through a
// temporary file. Returns what became of the print where something went
// wrong, as the message to show: not printed (no file, an empty file, no
// whole PDF), or printed without metadata; empty where nothing went wrong.
QString BerichtPdfBeschriften(const QString& datei, const Berichtsinhalt& inhalt);

// The report's page: A4 upright, with margins of 20 mm.
QPageLayout Berichtsseite();

// Lays the report out on the device's page (a PDF or a printer) and draws it.
void BerichtDrucken(const QTextDocument& bericht, QPagedPaintDevice& geraet);
