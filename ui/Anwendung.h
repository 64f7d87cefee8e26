#pragma once

#include <QApplication>
#include <QTranslator>

// The application object. The whole interface is German, so Qt's own texts
// (context menus, message box buttons) are German too, whatever the locale.
class Anwendung : public QApplication {
    Q_OBJECT

public:
    Anwendung(int& argc, char** argv);

private:
    QTranslator qtDeutsch;
};
