#pragma once

#include <functional>

class QWidget;
struct Berichtsdaten;

// How the platform hands a report on: printing it, and saving it as PDF. On
// the desktop through the system's print dialog and a save dialog; in the
// browser the page opens or downloads the PDF.
struct Berichtausgabe {
    std::function<void(QWidget* fenster, const Berichtsdaten& daten)> drucken;
    std::function<void(QWidget* fenster, const Berichtsdaten& daten)> speichern;
};

Berichtausgabe Plattformausgabe();
