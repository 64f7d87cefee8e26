#include "Berichtsdialog.h"

#include "Titelfelder.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSettings>
#include <QVBoxLayout>

namespace {

// The settings' organisation and program, both "schneelast":
// ~/.config/schneelast/schneelast.conf on Linux,
// HKEY_CURRENT_USER\Software\schneelast\schneelast on Windows.
const QString programm = QStringLiteral("schneelast");
// The slash makes Bericht a group in the settings. Reading and storing share this key.
const QString bearbeiterSchluessel = QStringLiteral("Bericht/Bearbeiter");

// "Bauteil / Pos&ition:": the label with its key marked.
QString beschriftung(const Titelfeld& feld)
{
    QString name = QString::fromUtf8(feld.name);
    const qsizetype taste = name.indexOf(QLatin1Char(feld.taste));
    // A key the name lacks gives -1 and leaves the label unmarked.
    if (taste >= 0)
        name.insert(taste, QLatin1Char('&'));
    return name + QLatin1Char(':');
}

} // namespace

Berichtsdialog::Berichtsdialog(const Titelblatt& titel, QWidget* eltern, Umfang umfang) : QDialog(eltern)
{
    createControls(umfang);
    for (std::size_t i = 0; i < Titelfelder.size(); ++i) {
        if (!felder[i])
            continue;
        const QString eintrag = QString::fromStdString(titel[Titelfelder[i]]);
        if (auto* zeile = qobject_cast<QLineEdit*>(felder[i]))
            zeile->setText(eintrag);
        else
            qobject_cast<QPlainTextEdit*>(felder[i])->setPlainText(eintrag);
    }
    ungedrucktZeigen();
}

// A field takes a pasted text whole; what the sheet has no room for, the
// dialog says under it.
void Berichtsdialog::createControls(Umfang umfang)
{
    setWindowTitle(QStringLiteral("Bericht"));
    formular = new QFormLayout;
    for (std::size_t i = 0; i < Titelfelder.size(); ++i) {
        const Titelfeld& feld = Titelfelder[i];
        if (umfang == Umfang::projekt && feld.jePosition)
            continue;
        if (feld.zeilen == 1) {
            auto* zeile = new QLineEdit(this);
            connect(zeile, &QLineEdit::textChanged, this, &Berichtsdialog::ungedrucktZeigen);
            felder[i] = zeile;
        } else {
            auto* text = new QPlainTextEdit(this);
            // Tab goes on to the buttons, as in every other field of a form.
            text->setTabChangesFocus(true);
            text->setFixedHeight(text->fontMetrics().lineSpacing() * 4 + 12);
            connect(text, &QPlainTextEdit::textChanged, this, &Berichtsdialog::ungedrucktZeigen);
            felder[i] = text;
        }
        felder[i]->setObjectName(QString::fromUtf8(feld.kennung));
        formular->addRow(beschriftung(feld), felder[i]);
        ungedruckt[i] = new QLabel(this);
        ungedruckt[i]->setObjectName(felder[i]->objectName() + QStringLiteral("Ungedruckt"));
        ungedruckt[i]->setWordWrap(true);
        formular->addRow(QString(), ungedruckt[i]);
    }

    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(formular);
    spalte->addWidget(knoepfe);
    setMinimumWidth(fontMetrics().averageCharWidth() * 60);
}

// The note goes into the field's description too, for screen readers.
void Berichtsdialog::ungedrucktZeigen()
{
    const Titelblatt t = titelblatt();
    for (std::size_t i = 0; i < Titelfelder.size(); ++i) {
        if (!felder[i])
            continue;
        const QString text = QString::fromStdString(Ungedruckt(t[Titelfelder[i]], Titelfelder[i]));
        if (ungedruckt[i]->text() == text && formular->isRowVisible(ungedruckt[i]) == !text.isEmpty())
            continue;
        ungedruckt[i]->setText(text);
        formular->setRowVisible(ungedruckt[i], !text.isEmpty());
        felder[i]->setAccessibleDescription(text);
    }
}

Titelblatt Berichtsdialog::titelblatt() const
{
    Titelblatt t;
    for (std::size_t i = 0; i < Titelfelder.size(); ++i) {
        if (!felder[i])
            continue;
        const auto* zeile = qobject_cast<const QLineEdit*>(felder[i]);
        t[Titelfelder[i]] =
            (zeile ? zeile->text() : qobject_cast<const QPlainTextEdit*>(felder[i])->toPlainText()).toStdString();
    }
    return t;
}

// A settings file with broken bytes reads them as U+FFFD; the dialog is then
// better empty than pre-filled with that, or with control characters.
std::string GemerkterBearbeiter()
{
    const QSettings speicher(programm, programm);
    const QString bearbeiter = speicher.value(bearbeiterSchluessel).toString();
    // One such character, even a tab, discards the whole name. A missing entry gives an empty
    // string as well.
    for (const QChar zeichen : bearbeiter)
        if (zeichen == QChar::ReplacementCharacter || zeichen.category() == QChar::Other_Control)
            return {};
    return bearbeiter.toStdString();
}

QString BearbeiterMerken(const std::string& bearbeiter)
{
    QSettings speicher(programm, programm);
    speicher.setValue(bearbeiterSchluessel, QString::fromStdString(bearbeiter));
    // Writes at once, so that status() below already reports a failed write.
    speicher.sync();
    if (speicher.status() == QSettings::NoError)
        return {};
    return QStringLiteral("Der Bearbeiter wird nicht für den nächsten Start gemerkt: Die Einstellungen lassen sich "
                          "nicht schreiben (%1). Der Bericht wird trotzdem erstellt.")
        .arg(QDir::toNativeSeparators(speicher.fileName()));
}
