#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>

// The embedded pictures: baseline JPEG at their natural size and at twice it,
// and still what the picture program draws.
class BilderTest : public QObject {
    Q_OBJECT

private:
    // A file that cannot be opened gives an empty array, just as an empty file does.
    static QByteArray inhalt(const QString& datei)
    {
        QFile f(datei);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Pixels whose channels differ by more than a JPEG encoder's rounding.
    static long long abweichend(const QImage& a, const QImage& b)
    {
        constexpr int toleranz = 16;
        long long anzahl = 0;
        for (int y = 0; y < a.height(); ++y) {
            const auto* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
            const auto* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
            for (int x = 0; x < a.width(); ++x)
                anzahl += std::abs(qRed(p[x]) - qRed(q[x])) > toleranz
                    || std::abs(qGreen(p[x]) - qGreen(q[x])) > toleranz
                    || std::abs(qBlue(p[x]) - qBlue(q[x])) > toleranz
                    || std::abs(qAlpha(p[x]) - qAlpha(q[x])) > toleranz;
        }
        return anzahl;
    }

private slots:
    void bilder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("groesse");
        QTest::addColumn<bool>("grau");
        QTest::newRow("formelSchneeregellast") << "FormelSchneeregellast" << QSize(168, 31) << false;
        QTest::newRow("formelSchneelast") << "FormelSchneelast" << QSize(210, 30) << false;
        QTest::newRow("logo") << "Logo" << QSize(32, 32) << false;
        QTest::newRow("tafelLinks") << "TafelLinks" << QSize(400, 630) << true;
        QTest::newRow("tafelRechts") << "TafelRechts" << QSize(400, 627) << true;
    }

    void bilder()
    {
        QFETCH(QString, name);
        QFETCH(QSize, groesse);
        QFETCH(bool, grau);
        for (int faktor : {1, 2}) {
            const QString datei = ":/" + name + (faktor == 2 ? "@2x" : "") + ".jpg";
            QImageReader leser(datei);
            QCOMPARE(leser.format(), QByteArray("jpeg"));
            QCOMPARE(leser.size(), groesse * faktor);
            const QImage bild = leser.read();
            QVERIFY2(!bild.isNull(), qPrintable(datei));
            // Compared as two truth values, so a colour picture stored in grey fails as well as a
            // grey one stored in colour.
            QCOMPARE(bild.format() == QImage::Format_Grayscale8, grau);

            // Start of frame 0 is baseline; 2 would be progressive.
            QFile jpeg(datei);
            QVERIFY(jpeg.open(QIODevice::ReadOnly));
            // The decoded image no longer tells how it was coded, so the markers are looked for in
            // the raw bytes.
            const QByteArray daten = jpeg.readAll();
            QVERIFY(daten.contains(QByteArray("\xFF\xC0", 2)));
            QVERIFY(!daten.contains(QByteArray("\xFF\xC2", 2)));
        }
    }

    // The committed pictures must not drift from the code that draws them.
    // Their letters depend on the font files and on Qt: where those differ
    // from what assets/ was drawn with (Schriften.txt says what), glyph edges
    // move by a pixel everywhere, and a changed digit would hide among them.
    void zeichnenErgibtDieBilderInAssets()
    {
#ifndef BILDERPROGRAMM
        QSKIP("the picture program is built on Linux only");
#else
        QTemporaryDir ordner;
        QVERIFY(ordner.isValid());
        QProcess programm;
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        programm.setProcessEnvironment(umgebung);
        programm.start(QStringLiteral(BILDERPROGRAMM), {ordner.path()});
        // False if the program did not start or needs more than 60 seconds. The exit status comes
        // next, because the exit code means nothing after a crash.
        QVERIFY(programm.waitForFinished(60000));
        QCOMPARE(programm.exitStatus(), QProcess::NormalExit);
        QCOMPARE(programm.exitCode(), 0);

        const QDir assets(QStringLiteral(ASSETS));
        const QDir neu(ordner.path());
        // QDir sorts by name unless told otherwise, so the two lists can be compared as they are;
        // a file too many fails like one too few.
        const QStringList dateien = assets.entryList(QDir::Files);
        QCOMPARE(neu.entryList(QDir::Files), dateien);
        // Read before the pictures are compared: with other fonts the differences would say
        // nothing about the drawing code.
        const QByteArray stand = inhalt(neu.filePath(QStringLiteral("Schriften.txt")));
        if (stand != inhalt(assets.filePath(QStringLiteral("Schriften.txt"))))
            QSKIP(qPrintable(QStringLiteral("drawn here with other fonts or Qt:\n") + QString::fromUtf8(stand)));
        for (const QString& name : dateien) {
            if (!name.endsWith(QLatin1String(".jpg")) && !name.endsWith(QLatin1String(".png"))) {
                QVERIFY2(inhalt(assets.filePath(name)) == inhalt(neu.filePath(name)), qPrintable(name));
                continue;
            }
            // Brings grey and colour pictures alike into the format that abweichend reads.
            const QImage alt = QImage(assets.filePath(name)).convertToFormat(QImage::Format_ARGB32);
            const QImage jetzt = QImage(neu.filePath(name)).convertToFormat(QImage::Format_ARGB32);
            QVERIFY2(!alt.isNull() && !jetzt.isNull(), qPrintable(name));
            QCOMPARE(jetzt.size(), alt.size());
            const long long anzahl = abweichend(alt, jetzt);
            QVERIFY2(anzahl == 0, qPrintable(QStringLiteral("%1: %2 pixels differ").arg(name).arg(anzahl)));
        }
#endif
    }
};

// Reading images and running a process need no window system, so a core application is enough.
QTEST_GUILESS_MAIN(BilderTest)
#include "BilderTest.moc"
