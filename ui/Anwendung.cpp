#include "Anwendung.h"

#include <QIcon>
#include <QLibraryInfo>

Anwendung::Anwendung(int& argc, char** argv) : QApplication(argc, argv)
{
    // Wayland shells find the desktop entry by this id; X11 task bars match
    // the entry's StartupWMClass with the windows' WM_CLASS and show the
    // windows' own icon. That is the embedded symbol, the same picture the
    // package installs into the icon theme: looking it up in the theme would
    // cost a tenth of the start-up time. Task bars want 16 to 48 pixels.
    setDesktopFileName(QStringLiteral("at.schneelast.schneelast"));
    QIcon symbol;
    for (int groesse : {16, 32, 48})
        symbol.addFile(QStringLiteral(":/Symbol%1.png").arg(groesse), QSize(groesse, groesse));
    setWindowIcon(symbol);

    if (qtDeutsch.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(&qtDeutsch);
}

QString Anwendung::projektdatei() const
{
    return arguments().value(1);
}
