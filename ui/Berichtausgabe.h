#pragma once

#include <functional>

class QWidget;
struct Berichtsinhalt;

// How a report is handed on: printing it, and saving it as PDF, through the
// system's print dialog and a save dialog; the window tests put their own.
struct Berichtausgabe {
    std::function<void(QWidget* fenster, const Berichtsinhalt& inhalt)> drucken;
    std::function<void(QWidget* fenster, const Berichtsinhalt& inhalt)> speichern;
};

Berichtausgabe Plattformausgabe();
