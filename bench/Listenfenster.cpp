// The least window that holds a control the main window cannot do without:
// the bare window of bench/Leerfenster with one editable drop-down list. It
// shows what Qt's text stack costs at start by itself (font configuration,
// font files, shaping), before any code of this program runs.

#include <QApplication>
#include <QComboBox>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication anwendung(argc, argv);
    QWidget fenster;
    fenster.setWindowTitle(QStringLiteral("Listenfenster"));
    fenster.resize(533, 442);
    auto* liste = new QComboBox(&fenster);
    liste->setGeometry(40, 152, 97, 21);
    liste->setEditable(true);
    liste->addItem(QStringLiteral("Lastzone B"));
    fenster.show();
    return anwendung.exec();
}
