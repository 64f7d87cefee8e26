#include "Berichtsdialog.h"

#include "Berichtshtml.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSettings>
#include <QVBoxLayout>

namespace {

// A field takes a pasted text whole; what the sheet has no room for, the
// dialog says under it.
QLineEdit* neuesFeld(const QString& name, QWidget* eltern)
{
    auto* feld = new QLineEdit(eltern);
    feld->setObjectName(name);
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
    ungedrucktZeigen();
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

    felder = new QFormLayout;
    const std::pair<QString, QWidget*> zeilen[] = {{QStringLiteral("&Projekt:"), projekt},
                                                   {QStringLiteral("&Ort:"), ort},
                                                   {QStringLiteral("Bauteil / Pos&ition:"), bauteil},
                                                   {QStringLiteral("B&earbeiter:"), bearbeiter},
                                                   {QStringLiteral("Be&merkung:"), bemerkung}};
    for (int i = 0; i < 5; ++i) {
        felder->addRow(zeilen[i].first, zeilen[i].second);
        ungedruckt[i] = new QLabel(this);
        ungedruckt[i]->setObjectName(zeilen[i].second->objectName() + QStringLiteral("Ungedruckt"));
        ungedruckt[i]->setWordWrap(true);
        felder->addRow(QString(), ungedruckt[i]);
    }
    for (QLineEdit* feld : {projekt, ort, bauteil, bearbeiter})
        connect(feld, &QLineEdit::textChanged, this, &Berichtsdialog::ungedrucktZeigen);
    connect(bemerkung, &QPlainTextEdit::textChanged, this, &Berichtsdialog::ungedrucktZeigen);

    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(felder);
    spalte->addWidget(knoepfe);
    setMinimumWidth(fontMetrics().averageCharWidth() * 60);
}

// The note goes into the field's description too, for screen readers.
void Berichtsdialog::ungedrucktZeigen()
{
    const Titelblatt t = titelblatt();
    const std::string* eintraege[5] = {&t.projekt, &t.ort, &t.bauteil, &t.bearbeiter, &t.bemerkung};
    for (int i = 0; i < 5; ++i) {
        const QString text = QString::fromStdString(Ungedruckt(*eintraege[i], i == 4));
        if (ungedruckt[i]->text() == text && felder->isRowVisible(2 * i + 1) == !text.isEmpty())
            continue;
        ungedruckt[i]->setText(text);
        felder->setRowVisible(2 * i + 1, !text.isEmpty());
        felder->itemAt(2 * i, QFormLayout::FieldRole)->widget()->setAccessibleDescription(text);
    }
}

Titelblatt Berichtsdialog::titelblatt() const
{
    return {projekt->text().toStdString(), ort->text().toStdString(), bauteil->text().toStdString(),
            bearbeiter->text().toStdString(), bemerkung->toPlainText().toStdString()};
}

// A settings file with broken bytes reads them as U+FFFD; the dialog is then
// better empty than pre-filled with that, or with control characters.
std::string GemerkterBearbeiter()
{
    const QSettings speicher(programm, programm);
    const QString bearbeiter = speicher.value(bearbeiterSchluessel).toString();
    for (const QChar zeichen : bearbeiter)
        if (zeichen == QChar::ReplacementCharacter || zeichen.category() == QChar::Other_Control)
            return {};
    return bearbeiter.toStdString();
}

QString BearbeiterMerken(const std::string& bearbeiter)
{
    QSettings speicher(programm, programm);
    speicher.setValue(bearbeiterSchluessel, QString::fromStdString(bearbeiter));
    speicher.sync();
    if (speicher.status() == QSettings::NoError)
        return {};
    return QStringLiteral("Der Bearbeiter wird nicht für den nächsten Start gemerkt: Die Einstellungen lassen sich "
                          "nicht schreiben (%1). Der Bericht wird trotzdem erstellt.")
        .arg(QDir::toNativeSeparators(speicher.fileName()));
}
