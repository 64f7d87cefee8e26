#pragma once

#include "Bericht.h"
#include "Projekt.h"

#include <functional>

class QWidget;

// How a report is handed on: printing it, and saving it as PDF, through the
// system's print dialog and a save dialog; the window tests put their own.
struct Berichtausgabe {
    std::function<void(QWidget* fenster, const Berichtsinhalt& inhalt)> drucken;
    std::function<void(QWidget* fenster, const Berichtsinhalt& inhalt)> speichern;
};

// How a project's report is handed on, once its title block is filled in:
// one PDF of all its positions.
using Projektbericht = std::function<void(QWidget* fenster, const Projekt& projekt)>;

// The system's save dialog, with the project's PDF.
Projektbericht Plattformprojektbericht();

// The system's dialogs, with the report's PDF from the given writer: the
// report's own; the tests give one that fails.
using Pdfschreiber = QByteArray (*)(const Berichtsinhalt& inhalt);
Berichtausgabe Plattformausgabe(Pdfschreiber schreiber = BerichtPdf);
