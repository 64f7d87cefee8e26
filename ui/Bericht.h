#pragma once

#include "Berichtsinhalt.h"

#include <QByteArray>
#include <QPageLayout>
#include <QString>

class QPagedPaintDevice;

// The report as PDF/A-1b, as the report's own code lays it out and writes
// it (Berichtsdatei): the same file as on every platform.
QByteArray BerichtPdf(const Berichtsinhalt& inhalt);

// A report's PDF written through a temporary file: none where the library
// gave no bytes, so that a failed writer never replaces a filed report.
// Returns the cause of a failure in German, empty where there was none.
QString PdfSchreiben(const QString& datei, const QByteArray& pdf);

// The print dialog's "print to a file": the report's own PDF (BerichtPdf),
// written as PdfSchreiben writes it, in place of Qt's. Returns the message
// to show where it could not be written, else empty.
QString BerichtAlsPdfDrucken(const QString& datei, const QByteArray& pdf);

// The printer's page: A4 upright, without margins of its own, as the
// layout has its own.
QPageLayout Berichtsseite();

// Draws the report's pages on a printer, as the PDF shows them: the same
// runs of text, rules and sketches, in the same faces.
void BerichtDrucken(const Berichtsinhalt& inhalt, QPagedPaintDevice& geraet);
