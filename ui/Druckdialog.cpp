#include "Druckdialog.h"

#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>

#include <memory>

// The dialog does not wait in an event loop of its own: the answer comes as a
// signal, as that of the exit question does.
extern "C" Q_DECL_EXPORT void schneelastDruckdialog(QWidget* fenster, const QString& titel, const QString& programm,
                                                    const QPageLayout& seite,
                                                    const std::function<void(QPagedPaintDevice&)>& zeichne,
                                                    const std::function<void(const QString&)>& alsPdf)
{
    auto drucker = std::make_shared<QPrinter>(QPrinter::HighResolution);
    drucker->setPageLayout(seite);
    drucker->setDocName(titel);
    drucker->setCreator(programm);
    auto* dialog = new QPrintDialog(drucker.get(), fenster);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Printed to a file, the report is the file it is when saved, not Qt's
    // rendering of it.
    QObject::connect(dialog, &QDialog::accepted, dialog, [drucker, zeichne, alsPdf] {
        if (drucker->outputFormat() == QPrinter::PdfFormat && !drucker->outputFileName().isEmpty())
            alsPdf(drucker->outputFileName());
        else
            zeichne(*drucker);
    });
    dialog->open();
}
