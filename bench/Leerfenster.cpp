// The second yardstick for start-up time and memory: a bare Qt Widgets
// window of the main window's size, built with the same compiler and flags.

#include "Fenstermasse.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication anwendung(argc, argv);
    QWidget fenster;
    fenster.setWindowTitle(QStringLiteral("Leerfenster"));
    fenster.resize(form1Groesse);
    fenster.show();
    return anwendung.exec();
}
