#include "Druckdialog.h"

#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>

#include <memory>

// The dialog does not wait in an event loop of its own: the answer comes as a
// signal, as that of the exit question does.
extern "C" Q_DECL_EXPORT void schneelastDruckdialog(QWidget* fenster, const QString& titel, const QPageLayout& seite,
                                                    const std::function<void(QPagedPaintDevice&)>& zeichne)
{
    auto drucker = std::make_shared<QPrinter>(QPrinter::HighResolution);
    drucker->setPageLayout(seite);
    drucker->setDocName(titel);
    auto* dialog = new QPrintDialog(drucker.get(), fenster);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &QDialog::accepted, dialog, [drucker, zeichne] { zeichne(*drucker); });
    dialog->open();
}
