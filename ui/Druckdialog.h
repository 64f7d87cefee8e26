#pragma once

#include <functional>

class QPageLayout;
class QPagedPaintDevice;
class QString;
class QWidget;

// The system's print dialog, in a module of its own that the program loads
// with the first print: Qt Print Support is not needed to start.
//   druckdialog(fenster, titel, seite, zeichne): offers the page to the user,
//   who picks the printer and may change it, then calls zeichne with the
//   printer; returns at once.
using Druckdialog = void (*)(QWidget* fenster, const QString& titel, const QPageLayout& seite,
                             const std::function<void(QPagedPaintDevice& drucker)>& zeichne);

// The name the module exports its dialog under.
inline constexpr char druckdialogName[] = "schneelastDruckdialog";
