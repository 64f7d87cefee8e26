#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTest>

// The embedded pictures: baseline JPEG at their natural size and at twice it.
class BilderTest : public QObject {
    Q_OBJECT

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
            QCOMPARE(bild.format() == QImage::Format_Grayscale8, grau);

            // Start of frame 0 is baseline; 2 would be progressive.
            QFile jpeg(datei);
            QVERIFY(jpeg.open(QIODevice::ReadOnly));
            const QByteArray daten = jpeg.readAll();
            QVERIFY(daten.contains(QByteArray("\xFF\xC0", 2)));
            QVERIFY(!daten.contains(QByteArray("\xFF\xC2", 2)));
        }
    }
};

QTEST_GUILESS_MAIN(BilderTest)
#include "BilderTest.moc"
