#include "Anwendung.h"

#include <QIcon>
#include <QLibraryInfo>

Anwendung::Anwendung(int& argc, char** argv)
    : QApplication(argc, argv)
{
    // Wayland shells find the desktop entry by this id; X11 task bars match
    // the entry's StartupWMClass with the windows' WM_CLASS and show the
    // windows' own icon: the theme's, as installed with the entry, or the
    // embedded one when the program runs from its build folder.
    const QString kennung = QStringLiteral("at.schneelast.schneelast");
    setDesktopFileName(kennung);
    QIcon eingebettet;
    for (int groesse : {16, 24, 32, 48, 64, 128, 256})
        eingebettet.addFile(QStringLiteral(":/Symbol%1.png").arg(groesse), QSize(groesse, groesse));
    setWindowIcon(QIcon::fromTheme(kennung, eingebettet));
    if (qtDeutsch.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(&qtDeutsch);
}
