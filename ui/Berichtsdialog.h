#pragma once

#include "Berichtsinhalt.h"

#include <QDialog>
#include <QtWidgets/qtwidgets-config.h>

class QFormLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

// "Bericht": the title block of the report, asked before it is saved or
// printed. Every field may stay empty.
class Berichtsdialog : public QDialog {
    Q_OBJECT

public:
    Berichtsdialog(const Titelblatt& titel, QWidget* eltern);

    Titelblatt titelblatt() const;

private:
    void createControls();
    void ungedrucktZeigen();

    QLineEdit* projekt = nullptr;
    QLineEdit* ort = nullptr;
    QLineEdit* bauteil = nullptr;
    QLineEdit* bearbeiter = nullptr;
    QPlainTextEdit* bemerkung = nullptr;
    // Under each field, what of it the sheet leaves out, as it is typed.
    QFormLayout* felder = nullptr;
    QLabel* ungedruckt[5] = {};
};

// The Bearbeiter, kept between runs in the platform's settings store: the
// program's only setting. Keeping it returns, where the store cannot be
// written, the note that says so; empty where it was kept.
std::string GemerkterBearbeiter();
QString BearbeiterMerken(const std::string& bearbeiter);
