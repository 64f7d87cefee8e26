#include "Berichtausgabe.h"

#include "Bericht.h"
#include "Berichtsdokument.h"
#include "Druckdialog.h"
#include "Programmname.h"
#include "Projektbericht.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QLibrary>
#include <QMessageBox>
#include <QStandardPaths>

namespace {

const QString altDateiBleibt = QStringLiteral("Eine Datei, die schon unter diesem Namen lag, ist unverändert.");

void melden(QWidget* fenster, const QString& titel, const QString& text)
{
    auto* box = new QMessageBox(QMessageBox::Warning, titel, text, QMessageBox::Ok, fenster);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

// The print module lies where the program's build put it, relative to the
// program: SCHNEELAST_DRUCKMODUL. Loaded once, and kept.
void drucken(QWidget* fenster, const Berichtsinhalt& inhalt, Pdfschreiber schreiber)
{
    static QLibrary modul(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(SCHNEELAST_DRUCKMODUL)));
    const auto dialog = reinterpret_cast<Druckdialog>(modul.resolve(druckdialogName));
    if (!dialog) {
        melden(fenster, QStringLiteral("Drucken"),
               QStringLiteral("Das Drucken ist nicht verfügbar:\n%1").arg(modul.errorString()));
        return;
    }
    const auto alsPdf = [fenster, inhalt, schreiber](const QString& name) {
        const QString fehler = BerichtAlsPdfDrucken(name, schreiber(inhalt));
        if (!fehler.isEmpty())
            melden(fenster, QStringLiteral("Drucken"), fehler + QStringLiteral("\n\n") + altDateiBleibt);
    };
    dialog(
        fenster, QString::fromStdString(Berichtstitel(inhalt)), QString::fromStdString(inhalt.programm),
        Berichtsseite(), [inhalt](QPagedPaintDevice& drucker) { BerichtDrucken(inhalt, drucker); }, alsPdf);
}

// The dialog does not wait in an event loop of its own: the answer comes as a
// signal, as that of the exit question does.
void pdfSpeichern(QWidget* fenster, const QByteArray& pdf, const QString& dateiname, const QString& was)
{
    // The documents folder, where there is one; a fresh account may have none.
    QString ordner = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QDir(ordner).exists())
        ordner = QDir::homePath();
    auto* dialog = new QFileDialog(fenster, QStringLiteral("Als PDF speichern"), ordner,
                                   QStringLiteral("PDF-Dokumente (*.pdf)"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setDefaultSuffix(QStringLiteral("pdf"));
    dialog->selectFile(dateiname);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &QFileDialog::fileSelected, fenster, [fenster, pdf, was](const QString& name) {
        const QString fehler = PdfSchreiben(name, pdf);
        if (!fehler.isEmpty())
            melden(fenster, QStringLiteral("Als PDF speichern"),
                   QStringLiteral("%1 konnte nicht gespeichert werden:\n%2\n\n%3\n\n%4")
                       .arg(was, QDir::toNativeSeparators(name), fehler, altDateiBleibt));
    });
    dialog->open();
}

void speichern(QWidget* fenster, const Berichtsinhalt& inhalt, Pdfschreiber schreiber)
{
    pdfSpeichern(fenster, schreiber(inhalt), QString::fromStdString(Berichtsdateiname(inhalt)),
                 QStringLiteral("Die Berechnung"));
}

} // namespace

Projektbericht Plattformprojektbericht()
{
    return [](QWidget* fenster, const Projekt& projekt) {
        const QDateTime jetzt = QDateTime::currentDateTime();
        const Zeitpunkt zeitpunkt{jetzt.date().year(), jetzt.date().month(),  jetzt.date().day(),
                                  jetzt.time().hour(), jetzt.time().minute(), jetzt.offsetFromUtc() / 60};
        const std::string pdf = Projektberichtsdatei(projekt, zeitpunkt, Programmname());
        pdfSpeichern(fenster, QByteArray::fromStdString(pdf), QString::fromStdString(Projektberichtsdateiname(projekt)),
                     QStringLiteral("Der Bericht des Projekts"));
    };
}

Berichtausgabe Plattformausgabe(Pdfschreiber schreiber)
{
    return {[schreiber](QWidget* fenster, const Berichtsinhalt& inhalt) { drucken(fenster, inhalt, schreiber); },
            [schreiber](QWidget* fenster, const Berichtsinhalt& inhalt) { speichern(fenster, inhalt, schreiber); }};
}
