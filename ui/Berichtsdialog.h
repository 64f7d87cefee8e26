#pragma once

#include "Berichtsinhalt.h"
#include "Titelfelder.h"

#include <QDialog>
#include <QtWidgets/qtwidgets-config.h>

class QFormLayout;
class QLabel;

// "Bericht": the title block of the report, asked before it is saved or
// printed. Every field may stay empty. A project's asks only for the fields
// of the project as a whole: the others are each position's.
class Berichtsdialog : public QDialog {
    Q_OBJECT

public:
    enum class Umfang { fall, projekt };
    Berichtsdialog(const Titelblatt& titel, QWidget* eltern, Umfang umfang = Umfang::fall);

    Titelblatt titelblatt() const;

private:
    void createControls(Umfang umfang);
    void ungedrucktZeigen();

    // One control for each of the title block's fields (Titelfelder): a
    // line edit, or a plain text edit for the Bemerkung; under each, what of
    // it the sheet leaves out, as it is typed. None for a field that the
    // dialog does not ask for.
    QFormLayout* formular = nullptr;
    std::array<QWidget*, Titelfelder.size()> felder = {};
    std::array<QLabel*, Titelfelder.size()> ungedruckt = {};
};

// The Bearbeiter, kept between runs in the platform's settings store: the
// program's only setting. Keeping it returns, where the store cannot be
// written, the note that says so; empty where it was kept.
std::string GemerkterBearbeiter();
QString BearbeiterMerken(const std::string& bearbeiter);
