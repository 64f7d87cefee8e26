#include "Beenden.h"

#include <QMessageBox>
#include <QPushButton>

#include <utility>

void beendenFragen(QWidget* fenster, std::function<void(bool ok)> antwort)
{
    auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Abfrage"),
                                QStringLiteral("Sind Sie sicher, dass Sie das Programm beenden wollen?"),
                                QMessageBox::Ok | QMessageBox::Cancel, fenster);
    box->setDefaultButton(QMessageBox::Ok);
    // open() would make the box modal to its window only; the help window
    // must wait for the answer too.
    box->setWindowModality(Qt::ApplicationModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(box, &QMessageBox::finished, box,
                     [antwort = std::move(antwort)](int knopf) { antwort(knopf == QMessageBox::Ok); });
    box->show();
}
