#pragma once

#include "Berichtsinhalt.h"

#include <QDialog>
#include <QtWidgets/qtwidgets-config.h>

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

    QLineEdit* projekt = nullptr;
    QLineEdit* ort = nullptr;
    QLineEdit* bauteil = nullptr;
    QLineEdit* bearbeiter = nullptr;
    QPlainTextEdit* bemerkung = nullptr;
};

// The Bearbeiter, kept between runs in the platform's settings store: the
// program's only setting.
std::string GemerkterBearbeiter();
void BearbeiterMerken(const std::string& bearbeiter);
