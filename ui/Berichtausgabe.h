#pragma once

#include <functional>

class QWidget;
struct Berichtsinhalt;

// How the platform hands a report on: printing it, and saving it as PDF. On
// the desktop through the system's print dialog and a save dialog; in the
// browser the page opens or downloads the PDF.
struct Berichtausgabe {
    std::function<void(QWidget* fenster, const Berichtsinhalt& inhalt)> drucken;
    std::function<void(QWidget* fenster, const Berichtsinhalt& inhalt)> speichern;
};

Berichtausgabe Plattformausgabe();
