#pragma once

#include "Rechnen.h"

#include <QByteArray>
#include <QDateTime>
#include <QPageLayout>
#include <QString>

#include <memory>
#include <string>

class QPagedPaintDevice;
class QTextDocument;

// What a calculation report is made of: the last pass and the values the
// window keeps, the inputs as they were typed and listed, and the two result
// lines as the window shows them; the second stems from an earlier pass where
// the last one had no roof step.
struct Berichtsdaten {
    Rechenweg weg;
    Lastwerte werte;
    // The selected list entries, empty where none is selected.
    QString zone;
    QString dach;
    QString hoehe;
    QString neigung;
    QString zeile4;
    QString zeile5;
    std::string dezimaltrenner;
    QDateTime zeitpunkt;
};

// The report on one A4 page, in German.
std::unique_ptr<QTextDocument> Berichtsdokument(const Berichtsdaten& daten);

// The report as PDF, with its fonts embedded, its title and author in its
// metadata, and selectable text.
QByteArray BerichtPdf(const Berichtsdaten& daten);

// The report's page: A4 upright, with margins of 20 mm.
QPageLayout Berichtsseite();

// Lays the report out on the device's page (a PDF or a printer) and draws it.
void BerichtDrucken(const QTextDocument& bericht, QPagedPaintDevice& geraet);

// The title of the report, which names the case.
QString Berichtstitel(const Berichtsdaten& daten);

// A file name that names the case: zone, altitude, roof type, pitch.
QString Berichtsdateiname(const Berichtsdaten& daten);
