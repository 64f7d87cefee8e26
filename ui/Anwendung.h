#pragma once

#include <QApplication>
#include <QTranslator>

// The application object. The whole interface is German, so Qt's own texts
// (context menus, message box buttons) are German too, whatever the locale.
class Anwendung : public QApplication {
    Q_OBJECT

public:
    Anwendung(int& argc, char** argv);

    // "schneelast DATEI": the project named on the command line, the first
    // argument that Qt did not take for itself; empty where there is none.
    QString projektdatei() const;

private:
    QTranslator qtDeutsch;
};
