#include "Berichtausgabe.h"

#include "Bericht.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <QTextDocument>

#include <memory>

namespace {

// Neither dialog waits in an event loop of its own: the answer comes as a
// signal, as that of the exit question does.
void drucken(QWidget* fenster, const Berichtsdaten& daten)
{
    auto drucker = std::make_shared<QPrinter>(QPrinter::HighResolution);
    drucker->setPageLayout(Berichtsseite());
    drucker->setDocName(Berichtstitel(daten));
    std::shared_ptr<const QTextDocument> bericht = Berichtsdokument(daten);
    auto* dialog = new QPrintDialog(drucker.get(), fenster);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &QDialog::accepted, dialog, [drucker, bericht] { BerichtDrucken(*bericht, *drucker); });
    dialog->open();
}

void speichern(QWidget* fenster, const Berichtsdaten& daten)
{
    const QByteArray pdf = BerichtPdf(daten);
    const QString ordner = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    auto* dialog = new QFileDialog(fenster, QStringLiteral("Als PDF speichern"), ordner,
                                   QStringLiteral("PDF-Dokumente (*.pdf)"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setDefaultSuffix(QStringLiteral("pdf"));
    dialog->selectFile(QDir(ordner).filePath(Berichtsdateiname(daten)));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &QFileDialog::fileSelected, fenster, [fenster, pdf](const QString& name) {
        QFile datei(name);
        if (datei.open(QIODevice::WriteOnly | QIODevice::Truncate) && datei.write(pdf) == pdf.size() && datei.flush())
            return;
        auto* fehler = new QMessageBox(QMessageBox::Warning, QStringLiteral("Als PDF speichern"),
                                       QStringLiteral("Die Berechnung konnte nicht gespeichert werden:\n%1\n\n%2")
                                           .arg(QDir::toNativeSeparators(name), datei.errorString()),
                                       QMessageBox::Ok, fenster);
        fehler->setAttribute(Qt::WA_DeleteOnClose);
        fehler->open();
    });
    dialog->open();
}

} // namespace

Berichtausgabe Plattformausgabe()
{
    return {drucken, speichern};
}
