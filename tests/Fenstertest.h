#pragma once

#include "Anwendung.h"

#include <QTest>

// The windows are tested headless, with the program's own application object
// so that Qt's texts are German as in the program.
#define FENSTERTEST_MAIN(Klasse)                                   \
    int main(int argc, char* argv[])                               \
    {                                                              \
        qputenv("QT_QPA_PLATFORM", "offscreen");                   \
        Anwendung anwendung(argc, argv);                           \
        Klasse test;                                               \
        return QTest::qExec(&test, argc, argv);                    \
    }
