#include "DateiSchreiben.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

// A file written through a temporary file and a rename: whatever fails, the
// old file stays byte for byte, no new or empty file is left, and the cause
// is named in German.
class SpeichernTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir ordner;

    static QByteArray inhalt(char zeichen, qsizetype groesse) { return "%PDF-1.4\n" + QByteArray(groesse, zeichen); }

    static QByteArray lies(const QString& name)
    {
        QFile datei(name);
        return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
    }

    static void lege(const QString& name, const QByteArray& daten)
    {
        QFile datei(name);
        if (!datei.open(QIODevice::WriteOnly) || datei.write(daten) != daten.size())
            qFatal("cannot write %s", qPrintable(name));
    }

    // A small file system of its own: a tmpfs, mounted by root only.
    bool einhaengen(const QString& ort, const QString& optionen)
    {
        QDir().mkpath(ort);
        if (geteuid() != 0)
            return false;
        return QProcess::execute(QStringLiteral("mount"),
                                 {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"), optionen,
                                  QStringLiteral("tmpfs"), ort})
            == 0;
    }

    static void aushaengen(const QString& ort) { QProcess::execute(QStringLiteral("umount"), {ort}); }

private slots:
    void schreibtNeuUndUeber()
    {
        const QString name = ordner.filePath(QStringLiteral("Bericht.pdf"));
        QCOMPARE(DateiSchreiben(name, inhalt('a', 1000)), QString());
        QCOMPARE(lies(name), inhalt('a', 1000));
        QCOMPARE(DateiSchreiben(name, inhalt('b', 10)), QString());
        QCOMPARE(lies(name), inhalt('b', 10));
        QCOMPARE(QDir(ordner.path()).entryList(QDir::Files), QStringList{QStringLiteral("Bericht.pdf")});
    }

    void nenntDieUrsache_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("ursache");
        QTest::newRow("ordnerFehlt") << "fehlt/Bericht.pdf"
                                     << "Der Ordner {ordner} wurde nicht gefunden.";
        QTest::newRow("ordnerIstEineDatei") << "datei.pdf/Bericht.pdf"
                                            << "Der Ordner {ordner} wurde nicht gefunden.";
        QTest::newRow("nameZuLang") << QString(300, 'x') + ".pdf"
                                    << "Der Name ist zu lang.";
    }

    void nenntDieUrsache()
    {
        QFETCH(QString, name);
        QFETCH(QString, ursache);
        lege(ordner.filePath(QStringLiteral("datei.pdf")), inhalt('d', 10));
        const QString pfad = ordner.filePath(name);
        QCOMPARE(DateiSchreiben(pfad, inhalt('n', 100)),
                 ursache.replace(QStringLiteral("{ordner}"), QDir::toNativeSeparators(QFileInfo(pfad).absolutePath())));
        QVERIFY(!QFileInfo::exists(pfad));
        QCOMPARE(lies(ordner.filePath(QStringLiteral("datei.pdf"))), inhalt('d', 10));
    }

    // A full disk and a read-only one: the filed report stays as it was, a
    // new name gets no file, and the message says why.
    void vollOderSchreibgeschuetzt_data()
    {
        QTest::addColumn<QString>("ursacheAlt");
        QTest::addColumn<QString>("ursacheNeu");
        QTest::newRow("voll") << "Auf dem Datenträger ist kein freier Speicherplatz."
                              << "Auf dem Datenträger ist kein freier Speicherplatz.";
        QTest::newRow("schreibgeschuetzt") << "Die Datei ist schreibgeschützt."
                                           << "Der Ordner ist schreibgeschützt.";
    }

    void vollOderSchreibgeschuetzt()
    {
        QFETCH(QString, ursacheAlt);
        QFETCH(QString, ursacheNeu);
        const QString ort = ordner.filePath(QStringLiteral("platte-") + QTest::currentDataTag());
        if (!einhaengen(ort, QStringLiteral("size=256k")))
            QSKIP("needs root to mount a tmpfs");
        const QString alt = ort + QStringLiteral("/Bericht.pdf");
        const QByteArray bericht = inhalt('a', 40 * 1024);
        lege(alt, bericht);
        if (QTest::currentDataTag() == QByteArray("voll")) {
            // Filled up to the last block.
            QFile fuell(ort + QStringLiteral("/fuell"));
            QVERIFY(fuell.open(QIODevice::WriteOnly));
            const QByteArray block(4096, 'f');
            while (fuell.write(block) == block.size() && fuell.flush()) {
            }
        } else {
            QCOMPARE(QProcess::execute(QStringLiteral("mount"),
                                       {QStringLiteral("-o"), QStringLiteral("remount,ro"), ort}),
                     0);
        }
        const QStringList vorher = QDir(ort).entryList(QDir::Files);
        const QString alsAlt = DateiSchreiben(alt, inhalt('n', 60 * 1024));
        const QString alsNeu = DateiSchreiben(ort + QStringLiteral("/Neu.pdf"), inhalt('n', 60 * 1024));
        const QByteArray danach = lies(alt);
        const QStringList dateien = QDir(ort).entryList(QDir::Files);
        aushaengen(ort);
        QCOMPARE(alsAlt, ursacheAlt);
        QCOMPARE(danach, bericht);
        QCOMPARE(alsNeu, ursacheNeu);
        QCOMPARE(dateien, vorher);
    }

    // A process killed at any moment of a save loop leaves the report whole:
    // the old bytes or the new, never a part.
    void abbruchLaesstKeinenTeil()
    {
        const QString name = ordner.filePath(QStringLiteral("Schleife.pdf"));
        const QByteArray a = inhalt('a', 300 * 1024);
        const QByteArray b = inhalt('b', 200 * 1024);
        lege(name, a);
        for (int versuch = 0; versuch < 40; ++versuch) {
            QProcess schleife;
            schleife.start(QCoreApplication::applicationFilePath(), {QStringLiteral("-schleife"), name});
            QVERIFY(schleife.waitForStarted());
            QTest::qWait(20 + QRandomGenerator::global()->bounded(60));
            schleife.kill();
            schleife.waitForFinished();
            const QByteArray da = lies(name);
            QVERIFY2(da == a || da == b,
                     qPrintable(QStringLiteral("Versuch %1: %2 Bytes").arg(versuch).arg(da.size())));
        }
        // The temporary file has no name until it is whole; a kill between
        // naming it and the rename, a moment, leaves it whole beside.
        for (const QString& datei : QDir(ordner.path()).entryList({QStringLiteral("Schleife.pdf*")}, QDir::Files)) {
            const QByteArray da = lies(ordner.filePath(datei));
            QVERIFY2(da == a || da == b, qPrintable(datei));
        }
    }
};

// "-schleife <name>": saves two reports by turns until it is killed.
int main(int argc, char* argv[])
{
    QCoreApplication anwendung(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "-schleife") {
        const QString name = QString::fromLocal8Bit(argv[2]);
        const QByteArray a = "%PDF-1.4\n" + QByteArray(300 * 1024, 'a');
        const QByteArray b = "%PDF-1.4\n" + QByteArray(200 * 1024, 'b');
        for (bool erste = false;; erste = !erste)
            DateiSchreiben(name, erste ? a : b);
    }
    SpeichernTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "SpeichernTest.moc"
