#include "Fenstertest.h"

#include "Bericht.h"
#include "Druckdialog.h"

#include <QContextMenuEvent>
#include <QFile>
#include <QGroupBox>
#include <QLibrary>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>

#include <optional>

// The calculation report, as the main window hands it on and as it reads in
// the PDF: poppler's tools read it back as a reader's viewer does.
class BerichtTest : public Fenstertest {
    Q_OBJECT

public:
    BerichtTest()
        : Fenstertest(beendenFragen, {[this](QWidget*, const Berichtsdaten& d) { gedruckt = d; },
                                      [this](QWidget*, const Berichtsdaten& d) { gespeichert = d; }})
    {
    }

private:
    std::optional<Berichtsdaten> gedruckt;
    std::optional<Berichtsdaten> gespeichert;
    QTemporaryDir ordner;
    // poppler's tools are on Linux only; the Windows build leaves its report
    // for the comparison with them.
    bool poppler = false;

    QString trenner() const { return QLocale::system().decimalPoint(); }
    // A text written with German decimal commas, in the separator of the
    // locale; typed texts, in „“, stay as they were typed.
    QString mitTrenner(const QString& text) const
    {
        static const QRegularExpression komma(QStringLiteral("(\\d),(\\d)"));
        QString ergebnis;
        qsizetype von = 0;
        while (von < text.size()) {
            const qsizetype auf = text.indexOf(QStringLiteral("„"), von);
            const qsizetype zu = auf < 0 ? text.size() : text.indexOf(QStringLiteral("“"), auf) + 1;
            ergebnis += text.mid(von, (auf < 0 ? text.size() : auf) - von)
                            .replace(komma, QStringLiteral("\\1") + trenner() + QStringLiteral("\\2"));
            if (auf >= 0)
                ergebnis += text.mid(auf, zu - auf);
            von = zu;
        }
        return ergebnis;
    }

    static QString lies(const QString& programm, const QStringList& argumente)
    {
        QProcess prozess;
        prozess.start(programm, argumente);
        if (!prozess.waitForFinished(60000) || prozess.exitCode() != 0)
            qFatal("%s %s failed", qPrintable(programm), qPrintable(argumente.join(' ')));
        return QString::fromUtf8(prozess.readAllStandardOutput());
    }

    QString schreibe(const QByteArray& pdf, const QString& name) const
    {
        const QString datei = ordner.filePath(name);
        QFile f(datei);
        if (!f.open(QIODevice::WriteOnly) || f.write(pdf) != pdf.size())
            qFatal("cannot write %s", qPrintable(datei));
        return datei;
    }

    // The report's text as pdftotext reads it, each line as it stands.
    static QString text(const QString& datei)
    {
        return lies(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), datei,
                                                     QStringLiteral("-")});
    }

    // Ctrl+S in the main window, as a user presses it.
    Berichtsdaten speichern()
    {
        gespeichert.reset();
        QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);
        if (!gespeichert)
            qFatal("Ctrl+S gave no report");
        return *gespeichert;
    }

private slots:
    void initTestCase()
    {
        poppler = !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
    }

    void init()
    {
        gedruckt.reset();
        gespeichert.reset();
        Fenstertest::init();
    }

    void liestSichWieDasFenster_data()
    {
        QTest::addColumn<int>("zone");
        QTest::addColumn<QString>("hoehe");
        QTest::addColumn<int>("dach");
        QTest::addColumn<QString>("neigung");
        QTest::addColumn<QStringList>("erwartet");
        // What the report adds where the window's decimal separator is the comma.
        QTest::addColumn<QStringList>("mitKomma");
        QTest::newRow("standardwerte") << 1 << "450" << 0 << "0"
            << QStringList{"Lastzone B", "450 m", "Pultdächer", "0°", "Bereich α ≤ 30°", "µ1 = 1",
                           "s0 = 1,75 + (-0,00185) · 450 + 0,00000375 · 450² = 1,68 kN/m²",
                           "s = µ1 · s0 = 1 · 1,68 = 1,68 kN/m²", "Ende 2005 zurückgezogen"}
            << QStringList{};
        QTest::newRow("cSternUeber700Satteldach45") << 3 << "800" << 1 << "45"
            << QStringList{"Lastzone C*", "800 m", "Satteldächer", "45°", "h = 800 m > 700 m",
                           "s0,C = 2,27 + (-0,00226) · 800 + 0,00000492 · 800² = 3,6108 kN/m²",
                           "s0 = 1,2 · 3,6108 = 4,33 kN/m²", "Bereich 30° < α < 60°",
                           "µ1 = (60 − α) / 30 = (60 − 45) / 30 = 0,5",
                           "µ2 = (60 − α) · 0,5 / 30 = (60 − 45) · 0,5 / 30 = 0,25",
                           "weniger belastete Dachhälfte", "bzw. µ2 · s0 = 0,25 · 4,33 = 1,08 kN/m²"}
            << QStringList{};
        QTest::newRow("tausenderpunktUndKomma") << 1 << "1.234" << 2 << "30,5"
            << QStringList{"1,234 m", "30° (eingegeben „30,5“)", "Bereich α ≤ 30°",
                           "µ2 = (α + 10) / 20 = (30 + 10) / 20 = 2", "in der Kehle"}
            << QStringList{"1,234 m (eingegeben „1.234“)"};
        QTest::newRow("kehldachBis10LeereHoehe") << 0 << "" << 2 << "10"
            << QStringList{"0 m (Feld leer)", "dazu α ≤ 10° (Fußnote 2 der Tafel)", "µ2 = 1"} << QStringList{};
        QTest::newRow("unendlich") << 1 << "1e308" << 3 << "75"
            << QStringList{"1e+308 m (eingegeben „1e308“)", "Schneeregellast = ∞ kN/m²",
                           "nominelle Schneelast = — kN/m²", "„∞“ steht für einen Wert jenseits"}
            << QStringList{};
        QTest::newRow("dreihundertStellen") << 1 << "1e150" << 1 << "0"
            << QStringList{"1e+150 m", "Schneeregellast = 37500000000000"} << QStringList{};
        QTest::newRow("einMegabyte") << 1 << QString(1000000, '9') << 0 << "0"
            << QStringList{"∞ m (eingegeben „" + QString(40, '9') + "…“ (1000000 Zeichen))"} << QStringList{};
    }

    // Each report is one page with its fonts embedded, and says what the
    // window shows, line for line.
    void liestSichWieDasFenster()
    {
        if (!poppler)
            QSKIP("needs poppler-utils");
        QFETCH(int, zone);
        QFETCH(QString, hoehe);
        QFETCH(int, dach);
        QFETCH(QString, neigung);
        QFETCH(QStringList, erwartet);
        QFETCH(QStringList, mitKomma);
        if (trenner() == QStringLiteral(","))
            erwartet += mitKomma;
        fenster->combo(1)->setCurrentIndex(zone);
        fenster->combo(2)->setCurrentIndex(dach);
        fenster->text1(0)->setText(hoehe);
        fenster->text1(1)->setText(neigung);

        const Berichtsdaten daten = speichern();
        // The document has the window's lines as they stand, blanks and all;
        // pdftotext reads two blanks in a row as one.
        const QStringList dokument = Berichtsdokument(daten)->toPlainText().split(QChar::LineSeparator).join('\n').split('\n');
        QVERIFY(dokument.contains(fenster->label1(4)->text()));
        QVERIFY(dokument.contains(fenster->label1(5)->text()));
        const QString datei = schreibe(BerichtPdf(daten), QStringLiteral("bericht.pdf"));
        const QString info = lies(QStringLiteral("pdfinfo"), {datei});
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("\\nPages: +1\\n"))), qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("\\nPage size: +595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)"))),
                 qPrintable(info));
        QVERIFY(info.contains(QRegularExpression(QStringLiteral("(^|\\n)Title: +Schneelast nach ÖNORM B 4013 – "))));
        QVERIFY(lies(QStringLiteral("pdfinfo"), {QStringLiteral("-meta"), datei})
                    .contains(QStringLiteral("<dc:creator><rdf:Seq><rdf:li>schneelast ")));
        const QStringList schriften = lies(QStringLiteral("pdffonts"), {datei}).split('\n', Qt::SkipEmptyParts).mid(2);
        QVERIFY(!schriften.isEmpty());
        for (const QString& schrift : schriften) {
            QVERIFY2(schrift.contains(QStringLiteral("LiberationSans")), qPrintable(schrift));
            QVERIFY2(schrift.contains(QRegularExpression(QStringLiteral(" yes +(yes|no) +yes "))), qPrintable(schrift));
        }

        const QStringList zeilen = text(datei).split('\n');
        QVERIFY(zeilen.contains(QStringLiteral("Schneelast nach ÖNORM B 4013")));
        // A result of three hundred digits wraps, so the lines are compared
        // without blanks and line breaks.
        const auto ohneLeer = [](QString text) { return text.remove(QRegularExpression(QStringLiteral("\\s"))); };
        const QString alles = zeilen.join(' ');
        QVERIFY(ohneLeer(alles).contains(ohneLeer(fenster->label1(4)->text())));
        QVERIFY2(ohneLeer(alles).contains(ohneLeer(fenster->label1(5)->text())), qPrintable(alles));
        for (const QString& teil : erwartet)
            QVERIFY2(alles.contains(mitTrenner(teil)), qPrintable(mitTrenner(teil) + "\nin:\n" + zeilen.join('\n')));
    }

    // A list without selection keeps the value of an earlier pass, and the
    // report says so.
    void behalteneWerte()
    {
        if (!poppler)
            QSKIP("needs poppler-utils");
        fenster->combo(1)->setCurrentIndex(2);
        fenster->combo(2)->setCurrentIndex(-1);
        fenster->combo(1)->setCurrentIndex(-1);
        const QString alles = text(schreibe(BerichtPdf(speichern()), QStringLiteral("behalten.pdf"))).replace('\n', ' ');
        for (const char* teil : {"Keine Lastzone gewählt", "Keine Dachform gewählt", "nicht gelesen",
                                 "aus einer früheren Berechnung", "s0 = 2,25 kN/m²"})
            QVERIFY2(alles.contains(mitTrenner(QString::fromUtf8(teil))), teil);
        QVERIFY(alles.contains(fenster->label1(5)->text().simplified()));
    }

    // Ctrl+P hands the same report to the printer as Ctrl+S to the file.
    void druckenGibtDenselbenBericht()
    {
        if (!poppler)
            QSKIP("needs poppler-utils");
        fenster->combo(2)->setCurrentIndex(3);
        fenster->text1(1)->setText(QStringLiteral("20"));
        QTest::keyClick(form.get(), Qt::Key_P, Qt::ControlModifier);
        QVERIFY(gedruckt);
        QPrinter drucker(QPrinter::HighResolution);
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(ordner.filePath(QStringLiteral("gedruckt.pdf")));
        drucker.setPageLayout(Berichtsseite());
        BerichtDrucken(*Berichtsdokument(*gedruckt), drucker);
        QVERIFY(drucker.printerState() != QPrinter::Error);
        const QString gedruckterText = text(drucker.outputFileName());
        QCOMPARE(gedruckterText, text(schreibe(BerichtPdf(speichern()), QStringLiteral("gespeichert.pdf"))));
        QVERIFY(gedruckterText.contains(QStringLiteral("Sheddächer")));
    }

    // The print dialog comes from its module, which the program does not link.
    void druckmodulGibtDenDialog()
    {
        QLibrary modul(QStringLiteral(DRUCKMODUL));
        QVERIFY2(modul.resolve(druckdialogName), qPrintable(modul.errorString()));
    }

    void kontextmenuesBietenDenBericht_data()
    {
        QTest::addColumn<QString>("wo");
        QTest::addColumn<QStringList>("eintraege");
        const QStringList bericht{"Drucken…", "Als PDF speichern…"};
        QTest::newRow("freieFlaeche") << "" << bericht;
        QTest::newRow("schneeregellast") << "Label1_4" << QStringList{"Kopieren", "Alles auswählen"} + bericht;
        QTest::newRow("nominelleSchneelast") << "Label1_5" << QStringList{"Kopieren", "Alles auswählen"} + bericht;
    }

    void kontextmenuesBietenDenBericht()
    {
        QFETCH(QString, wo);
        QFETCH(QStringList, eintraege);
        QWidget* ziel = wo.isEmpty() ? static_cast<QWidget*>(form.get()) : form->findChild<QWidget*>(wo);
        const QPoint ort = wo.isEmpty() ? QPoint(10, 10) : QPoint(5, 5);
        QContextMenuEvent ereignis(QContextMenuEvent::Mouse, ort, ziel->mapToGlobal(ort));
        QApplication::sendEvent(ziel, &ereignis);
        auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menue);
        QStringList texte;
        QAction* speichernEintrag = nullptr;
        for (QAction* aktion : menue->actions()) {
            if (aktion->isSeparator())
                continue;
            texte << aktion->text().remove('&');
            if (aktion->text() == QStringLiteral("Als PDF speichern…"))
                speichernEintrag = aktion;
        }
        QCOMPARE(texte, eintraege);
        QCOMPARE(speichernEintrag->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
        speichernEintrag->trigger();
        menue->close();
        QVERIFY(gespeichert);
        QCOMPARE(gespeichert->zeile4, fenster->label1(4)->text());
    }

    void tastenStehenInDerBeschreibung()
    {
        for (QWidget* element : {static_cast<QWidget*>(fenster->text1(0)), static_cast<QWidget*>(fenster->text1(1)),
                                 static_cast<QWidget*>(form->findChild<QGroupBox*>("Frame1"))}) {
            for (const QString& text : {element->toolTip(), element->accessibleDescription()}) {
                QVERIFY2(text.contains(QStringLiteral("Strg+P druckt die Berechnung, Strg+S speichert sie als PDF.")),
                         qPrintable(text));
                if (qobject_cast<QLineEdit*>(element))
                    QVERIFY(text.contains(QStringLiteral("„1234.5“, nicht „1.234,5“")));
            }
        }
    }

    void dateinameNenntDenFall()
    {
        fenster->combo(1)->setCurrentIndex(3);
        fenster->text1(0)->setText(QStringLiteral("800"));
        fenster->combo(2)->setCurrentIndex(1);
        fenster->text1(1)->setText(QStringLiteral("45"));
        QCOMPARE(Berichtsdateiname(speichern()), QStringLiteral("Schneelast Lastzone C-Stern 800 m Satteldächer 45°.pdf"));
    }

    // The fixed case that the Windows and the browser builds must read the
    // same, but for the date line, saved and printed: left beside the test
    // for that comparison (tests/berichtsvergleich.sh), where poppler reads
    // the Windows build's too. The file's name comes from the environment.
    void vergleichsfall()
    {
        fenster->combo(1)->setCurrentIndex(3);
        fenster->text1(0)->setText(QStringLiteral("1.234"));
        fenster->combo(2)->setCurrentIndex(2);
        fenster->text1(1)->setText(QStringLiteral("30,5"));
        // One run writes it, under the German locale: ctest's BerichtVergleich.
        const QString name = qEnvironmentVariable("SCHNEELAST_VERGLEICH");
        if (name.isEmpty())
            QSKIP("runs as BerichtVergleich");
        QFile datei(name + QStringLiteral(".pdf"));
        const QByteArray pdf = BerichtPdf(speichern());
        QVERIFY(datei.open(QIODevice::WriteOnly | QIODevice::Truncate) && datei.write(pdf) == pdf.size());

        QTest::keyClick(form.get(), Qt::Key_P, Qt::ControlModifier);
        QVERIFY(gedruckt);
        QPrinter drucker(QPrinter::HighResolution);
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(name + QStringLiteral("-gedruckt.pdf"));
        drucker.setPageLayout(Berichtsseite());
        BerichtDrucken(*Berichtsdokument(*gedruckt), drucker);
        QVERIFY(drucker.printerState() != QPrinter::Error);
    }
};

FENSTERTEST_MAIN(BerichtTest)
#include "BerichtTest.moc"
