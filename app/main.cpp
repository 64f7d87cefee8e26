#include "Anwendung.h"
#include "Form1.h"

int main(int argc, char* argv[])
{
    Anwendung anwendung(argc, argv);
    Form1 form1;
    form1.load();
    form1.starten(anwendung.projektdatei());
    return anwendung.exec();
}
