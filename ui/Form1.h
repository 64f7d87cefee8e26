#pragma once

#include "Beenden.h"
#include "Berichtausgabe.h"
#include "Berichtsinhalt.h"
#include "Lastwerte.h"
#include "Projekt.h"
#include "Rechnen.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <string>

class Ansage;
class Form2;
class Projektfenster;
class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The main window: the four inputs of the calculation, the two result lines,
// and the buttons for the help and the exit. Ctrl+P prints the calculation
// report and Ctrl+S saves it as PDF, also from the context menus; Ctrl+L
// shows the project's positions and Ctrl+O opens a project.
class Form1 : public QWidget {
    Q_OBJECT

public:
    // Tests that need only the answer to the exit question, or the report
    // without a dialog, give them here.
    using Abfrage = std::function<void(QWidget* fenster, std::function<void(bool ok)> antwort)>;
    explicit Form1(Abfrage abfrage = beendenFragen, Berichtausgabe ausgabe = Plattformausgabe(),
                   Projektbericht projektbericht = Plattformprojektbericht());
    ~Form1() override;

    // Runs the load sequence while the window is hidden, then shows it.
    void load();

    const Lastwerte& lastwerte() const { return werte; }
    Form2* hilfe() const { return form2.get(); }

    // The case as the inputs show it, with the title block's fields of a
    // position; and a position put back into the inputs as it was typed.
    Position fall() const;
    void fallLaden(const Position& position);
    // The project window, built when it is first needed.
    Projektfenster* positionen();
    // Once shown: the project named on the command line, if any, and the
    // one that the last run left unsaved.
    void starten(const QString& projektdatei);

signals:
    // After every recalculation pass, once both result labels are written.
    void gerechnet();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* ziel, QEvent* event) override;

private:
    void createControls();
    void connectControls();
    void loadSequence();
    void centre();
    void faerben();

    void combo1Click();
    void combo2Click();
    void text1Change(int index);
    void command2Click();
    void command1Click();
    void wiederAktiv();
    void rechnen();
    void listenLesen();
    void listeGetippt();
    void hinweisen();
    void druckenClick();
    void speichernClick();
    void berichtFragen(const std::function<void(QWidget* fenster, const Berichtsinhalt& inhalt)>& weiter);
    void kontextmenue(const QPoint& ort, QLabel* ergebnis);
    Berichtsinhalt berichtsinhalt() const;

    const Abfrage abfrage;
    const Berichtausgabe ausgabe;
    const Projektbericht projektbericht;
    std::unique_ptr<Form2> form2;
    std::unique_ptr<Projektfenster> projektfenster;
    Lastwerte werte;
    // The inputs as the last pass and the lists' fields hold them, what the
    // pass made of them, and the locale's decimal separator; the two result
    // lines as the window shows them, the second kept from an earlier pass
    // where the last had no roof type.
    Berichtsinhalt stand;
    QString ergebniszeile[2];
    // The report's title block keeps its entries while the program runs; the
    // Bearbeiter comes from the settings with the first report.
    Titelblatt titelblatt;
    bool bearbeiterGelesen = false;

    QLabel* Label1[7] = {};
    QLineEdit* Text1[2] = {};
    QComboBox* Combo1 = nullptr;
    QComboBox* Combo2 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QAction* drucken = nullptr;
    QAction* speichern = nullptr;
    QAction* positionenZeigen = nullptr;
    QAction* projektOeffnen = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* Image3 = nullptr;
    // The notes beside the inputs, in the order zone, altitude, roof type,
    // pitch, and what each input's description says without one.
    QLabel* lesehinweis[4] = {};
    QWidget* eingabe[4] = {};
    QString beschreibung[4];
    Ansage* ansage = nullptr;
};
