// The second yardstick for start-up time and memory: a bare Qt Widgets
// window of the main window's size, built with the same compiler and flags.

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication anwendung(argc, argv);
    QWidget fenster;
    fenster.setWindowTitle(QStringLiteral("Leerfenster"));
    fenster.resize(533, 442);
    fenster.show();
    return anwendung.exec();
}
