#include "Bericht.h"

#include "Berichtsdatei.h"
#include "Berichtsseiten.h"
#include "DateiSchreiben.h"
#include "Satzschrift.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>

namespace {

// The faces the PDF embeds, registered with Qt from the same bytes with
// the first print, not at start-up.
QString berichtschrift()
{
    static const QString familie = [] {
        QString name;
        for (const Schnitt schnitt : {Schnitt::normal, Schnitt::fett}) {
            const Satzschrift& s = Satzschrift::von(schnitt);
            const int nummer = QFontDatabase::addApplicationFontFromData(
                QByteArray::fromRawData(reinterpret_cast<const char*>(s.daten()), static_cast<qsizetype>(s.groesse())));
            const QStringList familien = QFontDatabase::applicationFontFamilies(nummer);
            if (!familien.isEmpty())
                name = familien.front();
        }
        return name;
    }();
    return familie;
}

} // namespace

QByteArray BerichtPdf(const Berichtsinhalt& inhalt)
{
    const std::string pdf = Berichtsdatei(inhalt);
    return QByteArray(pdf.data(), static_cast<qsizetype>(pdf.size()));
}

QString PdfSchreiben(const QString& datei, const QByteArray& pdf)
{
    return pdf.isEmpty() ? QStringLiteral("Die PDF-Bibliothek hat keine Datei geschrieben.")
                         : DateiSchreiben(datei, pdf);
}

QString BerichtAlsPdfDrucken(const QString& datei, const QByteArray& pdf)
{
    const QString fehler = PdfSchreiben(datei, pdf);
    if (fehler.isEmpty())
        return {};
    return QStringLiteral("Die Berechnung wurde nicht als PDF gedruckt:\n%1\n\n%2")
        .arg(QDir::toNativeSeparators(datei), fehler);
}

QPageLayout Berichtsseite()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Point);
}

void BerichtDrucken(const Berichtsinhalt& inhalt, QPagedPaintDevice& geraet)
{
    const Berichtsseiten satz = Berichtssatz(Berichtsdokument(inhalt));
    const QString familie = berichtschrift();
    QPainter maler(&geraet);
    // The layout counts in points from the paper's corner; the device from
    // its printable area, which a printer's own margins may move.
    const double mass = geraet.logicalDpiX() / 72.0;
    const QPointF versatz = geraet.pageLayout().paintRectPoints().topLeft();
    maler.scale(mass, mass);
    maler.translate(-versatz);
    maler.setRenderHint(QPainter::Antialiasing);
    for (std::size_t k = 0; k < satz.seiten.size(); ++k) {
        if (k > 0)
            geraet.newPage();
        const Seite& seite = satz.seiten[k];
        for (const Flaeche& f : seite.flaechen) {
            QPainterPath umriss;
            umriss.moveTo(f.punkte.front().x, f.punkte.front().y);
            for (std::size_t i = 1; i < f.punkte.size(); ++i)
                umriss.lineTo(f.punkte[i].x, f.punkte[i].y);
            umriss.closeSubpath();
            maler.fillPath(umriss, QColor::fromRgbF(f.grau, f.grau, f.grau));
            if (f.rand > 0)
                maler.strokePath(umriss, QPen(Qt::black, f.rand));
        }
        for (const Strich& l : seite.striche) {
            maler.setPen(QPen(Qt::black, l.breite, Qt::SolidLine, Qt::FlatCap));
            maler.drawLine(QPointF(l.x1, l.y1), QPointF(l.x2, l.y2));
        }
        maler.setPen(Qt::black);
        for (const Textlauf& t : seite.texte) {
            QFont schrift(familie);
            schrift.setBold(t.schnitt == Schnitt::fett);
            // A size in the painter's units, which are points and which the
            // device's resolution would scale once more; no kerning and no
            // hinting, as the layout measured the runs.
            schrift.setPointSizeF(t.groesse * 72.0 / geraet.logicalDpiY());
            schrift.setKerning(false);
            schrift.setHintingPreference(QFont::PreferNoHinting);
            maler.setFont(schrift);
            maler.drawText(QPointF(t.x, t.y), QString::fromStdString(t.text));
        }
    }
}
