// The yardstick for start-up and memory: a window with one control of each
// kind the main window shows, in its font, and nothing else of the program's
// (no pictures, no translation, no calculation). Qt's text stack (font
// configuration, font files, shaping) and each kind of widget cost the same
// here as there, so what schneelast takes beyond this is its own.

#include "Fenstermasse.h"

#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication anwendung(argc, argv);
    QWidget fenster;
    fenster.setWindowTitle(QStringLiteral("Elementefenster"));
    QFont schrift(QStringLiteral("Liberation Sans"));
    schrift.setPointSizeF(8.25);
    fenster.setFont(schrift);
    fenster.resize(form1Groesse);

    (new QLabel(QStringLiteral("Seehöhe [ m ]"), &fenster))->setGeometry(40, 200, 161, 25);
    auto* liste = new QComboBox(&fenster);
    liste->setGeometry(40, 152, 97, 21);
    liste->setEditable(true);
    liste->addItem(QStringLiteral("Lastzone B"));
    (new QLineEdit(QStringLiteral("450"), &fenster))->setGeometry(40, 232, 89, 19);
    (new QPushButton(QStringLiteral("Beenden"), &fenster))->setGeometry(408, 392, 89, 33);
    auto* rahmen = new QGroupBox(QStringLiteral("Ergebnisse"), &fenster);
    rahmen->setGeometry(32, 272, 465, 105);
    auto* fett = new QLabel(QStringLiteral("Schneeregellast = 1,68  kN/m²"), rahmen);
    fett->setGeometry(16, 32, 337, 25);
    QFont fettschrift = schrift;
    fettschrift.setBold(true);
    fett->setFont(fettschrift);

    fenster.show();
    return anwendung.exec();
}
