#pragma once

#include "Beenden.h"
#include "Lastwerte.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <string>

class Ansage;
class Form2;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The main window: the four inputs of the calculation, the two result lines,
// and the buttons for the help and the exit.
class Form1 : public QWidget {
    Q_OBJECT

public:
    // Tests that need only the answer to the exit question give it here.
    using Abfrage = std::function<void(QWidget* fenster, std::function<void(bool ok)> antwort)>;
    explicit Form1(Abfrage abfrage = beendenFragen);
    ~Form1() override;

    // Runs the load sequence while the window is hidden, then shows it.
    void load();

    const Lastwerte& lastwerte() const { return werte; }
    Form2* hilfe() const { return form2.get(); }

signals:
    // After every recalculation pass, once both result labels are written.
    void gerechnet();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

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

    const Abfrage abfrage;
    std::unique_ptr<Form2> form2;
    Lastwerte werte;
    const std::string dezimaltrenner;

    QLabel* Label1[7] = {};
    QLineEdit* Text1[2] = {};
    QComboBox* Combo1 = nullptr;
    QComboBox* Combo2 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* Image3 = nullptr;
    Ansage* ansage = nullptr;
};
