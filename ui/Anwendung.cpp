#include "Anwendung.h"

#include <QLibraryInfo>

Anwendung::Anwendung(int& argc, char** argv)
    : QApplication(argc, argv)
{
    if (qtDeutsch.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(&qtDeutsch);
}
