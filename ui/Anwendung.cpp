#include "Anwendung.h"

#include <QLibraryInfo>

Anwendung::Anwendung(int& argc, char** argv)
    : QApplication(argc, argv)
{
    // The desktop shell finds the icon through the desktop entry; the windows
    // set none of their own.
    setDesktopFileName(QStringLiteral("at.schneelast.schneelast"));
    if (qtDeutsch.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(&qtDeutsch);
}
