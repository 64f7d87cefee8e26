#pragma once

#include <functional>

class QPageLayout;
class QPagedPaintDevice;
class QString;
class QWidget;

// The system's print dialog, in a module of its own that the program loads
// with the first print: Qt Print Support is not needed to start.
//   druckdialog(fenster, titel, programm, seite, zeichne, alsPdf): offers the
//   page to the user, who picks the printer and may change it, then calls
//   zeichne with the printer, and alsPdf with the file's name where the user
//   printed to a PDF file; returns at once.
using Druckdialog = void (*)(QWidget* fenster, const QString& titel, const QString& programm, const QPageLayout& seite,
                             const std::function<void(QPagedPaintDevice& drucker)>& zeichne,
                             const std::function<void(const QString& datei)>& alsPdf);

// The name the module exports its dialog under.
inline constexpr char druckdialogName[] = "schneelastDruckdialog";
