#include "DateiSchreiben.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

namespace {

// No file system the program runs on takes a longer name: 255 bytes on
// Linux, 255 UTF-16 units on Windows.
constexpr qsizetype laengsterName = 255;

// Why a write failed, as far as the folder and the disk tell; the system's
// own words only where they tell nothing. The system's words are English
// on many systems, and "unknown error" where Qt lost them.
QString ursache(const QString& name, qsizetype groesse, const QString& system)
{
    const QFileInfo ziel(name);
    const QFileInfo ordner(ziel.absolutePath());
    if (!ordner.isDir())
        return QStringLiteral("Der Ordner %1 wurde nicht gefunden.").arg(QDir::toNativeSeparators(ordner.filePath()));
    if (ziel.fileName().size() > laengsterName || QFile::encodeName(ziel.fileName()).size() > laengsterName)
        return QStringLiteral("Der Name ist zu lang.");
    if (ziel.exists() && !ziel.isWritable())
        return QStringLiteral("Die Datei ist schreibgeschützt.");
    if (!ordner.isWritable())
        return QStringLiteral("Der Ordner ist schreibgeschützt.");
    const QStorageInfo platz(ordner.absoluteFilePath());
    // A file system keeps some blocks for itself beyond what it reports.
    constexpr qint64 verwaltung = 64 * 1024;
    if (platz.isValid() && platz.bytesAvailable() < groesse + verwaltung)
        return QStringLiteral("Auf dem Datenträger ist kein freier Speicherplatz.");
    return system;
}

} // namespace

QString DateiSchreiben(const QString& name, const QByteArray& inhalt)
{
    QSaveFile datei(name);
    if (datei.open(QIODevice::WriteOnly) && datei.write(inhalt) == inhalt.size() && datei.commit())
        return {};
    // Uncommitted, the temporary file goes with the object.
    return ursache(name, inhalt.size(), datei.errorString());
}
