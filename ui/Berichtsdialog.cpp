#include "Berichtsdialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSettings>
#include <QVBoxLayout>

namespace {

QLineEdit* neuesFeld(const QString& name, QWidget* eltern)
{
    auto* feld = new QLineEdit(eltern);
    feld->setObjectName(name);
    // The report's title block shows this much of an entry.
    feld->setMaxLength(100);
    return feld;
}

// The settings' organisation and program, both "schneelast":
// ~/.config/schneelast/schneelast.conf on Linux,
// HKEY_CURRENT_USER\Software\schneelast\schneelast on Windows.
const QString programm = QStringLiteral("schneelast");
const QString bearbeiterSchluessel = QStringLiteral("Bericht/Bearbeiter");

} // namespace

Berichtsdialog::Berichtsdialog(const Titelblatt& titel, QWidget* eltern) : QDialog(eltern)
{
    createControls();
    projekt->setText(QString::fromStdString(titel.projekt));
    ort->setText(QString::fromStdString(titel.ort));
    bauteil->setText(QString::fromStdString(titel.bauteil));
    bearbeiter->setText(QString::fromStdString(titel.bearbeiter));
    bemerkung->setPlainText(QString::fromStdString(titel.bemerkung));
}

void Berichtsdialog::createControls()
{
    setWindowTitle(QStringLiteral("Bericht"));
    projekt = neuesFeld(QStringLiteral("Projekt"), this);
    ort = neuesFeld(QStringLiteral("Ort"), this);
    bauteil = neuesFeld(QStringLiteral("Bauteil"), this);
    bearbeiter = neuesFeld(QStringLiteral("Bearbeiter"), this);
    bemerkung = new QPlainTextEdit(this);
    // Tab goes on to the buttons, as in every other field of a form.
    bemerkung->setTabChangesFocus(true);
    bemerkung->setFixedHeight(bemerkung->fontMetrics().lineSpacing() * 4 + 12);
    bemerkung->setObjectName(QStringLiteral("Bemerkung"));

    auto* felder = new QFormLayout;
    felder->addRow(QStringLiteral("&Projekt:"), projekt);
    felder->addRow(QStringLiteral("&Ort:"), ort);
    felder->addRow(QStringLiteral("Bauteil / Pos&ition:"), bauteil);
    felder->addRow(QStringLiteral("B&earbeiter:"), bearbeiter);
    felder->addRow(QStringLiteral("Be&merkung:"), bemerkung);

    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(felder);
    spalte->addWidget(knoepfe);
    setMinimumWidth(fontMetrics().averageCharWidth() * 60);
}

Titelblatt Berichtsdialog::titelblatt() const
{
    return {projekt->text().toStdString(), ort->text().toStdString(), bauteil->text().toStdString(),
            bearbeiter->text().toStdString(), bemerkung->toPlainText().toStdString()};
}

std::string GemerkterBearbeiter()
{
    const QSettings speicher(programm, programm);
    return speicher.value(bearbeiterSchluessel).toString().toStdString();
}

void BearbeiterMerken(const std::string& bearbeiter)
{
    QSettings speicher(programm, programm);
    speicher.setValue(bearbeiterSchluessel, QString::fromStdString(bearbeiter));
}
