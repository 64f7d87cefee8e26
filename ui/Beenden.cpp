#include "Beenden.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QWindow>

#include <memory>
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
    // Enter is OK: the focus must be on it, since a focused button answers
    // Enter itself. The browser platform activates the box only after it is
    // shown, and the focus then lands on the last button, "Abbrechen"; so it
    // goes back to OK once that first activation is through, and only then.
    auto erste = std::make_shared<QMetaObject::Connection>();
    *erste = QObject::connect(qApp, &QGuiApplication::focusWindowChanged, box, [box, erste](QWindow* fenster) {
        if (!fenster || fenster != box->windowHandle())
            return;
        QObject::disconnect(*erste);
        QMetaObject::invokeMethod(box->defaultButton(), qOverload<>(&QWidget::setFocus), Qt::QueuedConnection);
    });
    box->show();
}
