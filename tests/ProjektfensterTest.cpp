#include "Fenstertest.h"

#include "Lasttext.h"
#include "Projektdatei.h"
#include "Projektfenster.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>

#include <optional>

// The project window through its keys: positions taken over from the main
// window, loaded back, replaced, moved, removed and taken back, the file
// saved and opened again, a file that is none, and a project left unsaved
// when the program closes.
class ProjektfensterTest : public Fenstertest {
    Q_OBJECT

public:
    ProjektfensterTest()
        : Fenstertest(beendenFragen, Plattformausgabe(), [this](QWidget*, const Projekt& p) { berichtet = p; })
    {
    }

private:
    QTemporaryDir ordner;
    std::optional<Projekt> berichtet;

    static QString kopie()
    {
        return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
            .filePath(QStringLiteral("schneelast/Wiederherstellung.schneelast"));
    }

    // Ctrl+L in the main window: the project window, shown and active.
    Projektfenster* positionen()
    {
        QTest::keyClick(form.get(), Qt::Key_L, Qt::ControlModifier);
        Projektfenster* fenster = form->positionen();
        if (!QTest::qWaitForWindowActive(fenster))
            qFatal("Ctrl+L showed no project window");
        return fenster;
    }

    static QTableWidget* tabelle(Projektfenster* fenster) { return fenster->findChild<QTableWidget*>("Tabelle"); }

    static QString zelle(Projektfenster* fenster, int zeile, int spalte)
    {
        const QTableWidgetItem* eintrag = tabelle(fenster)->item(zeile, spalte);
        return eintrag ? eintrag->text() : QString();
    }

    static void waehlen(Projektfenster* fenster, int zeile)
    {
        tabelle(fenster)->setFocus();
        tabelle(fenster)->setCurrentCell(zeile, 0);
    }

    // A field of the main window typed anew.
    void tippen(QWidget* feld, const QString& text)
    {
        form->activateWindow();
        feld->setFocus();
        QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(feld, Qt::Key_Backspace);
        QTest::keyClicks(feld, text);
    }

    // The name dialog that the last key opened, answered with a name.
    static void benennen(const QString& name)
    {
        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            qFatal("no name dialog");
        auto* feld = dialog->findChild<QLineEdit*>();
        feld->selectAll();
        QTest::keyClicks(feld, name);
        QTest::keyClick(feld, Qt::Key_Return);
        zurueck();
    }

    // Once a dialog is answered, the keyboard is back in the window below.
    static void zurueck()
    {
        if (!QTest::qWaitFor([] {
                return !QApplication::activeModalWidget()
                    && qobject_cast<Projektfenster*>(QApplication::activeWindow());
            }))
            qFatal("no window active after the dialog");
    }

    // A button by its access key, as a user presses it: Qt shows the button
    // pressed for a moment and clicks it then.
    static void alt(Projektfenster* fenster, Qt::Key taste)
    {
        QPushButton* knopf = nullptr;
        for (QPushButton* k : fenster->findChildren<QPushButton*>())
            if (QKeySequence::mnemonic(k->text()) == QKeySequence(Qt::ALT | taste))
                knopf = k;
        if (!knopf)
            qFatal("no button for this key");
        QTest::keyClick(fenster, taste, Qt::AltModifier);
        if (!QTest::qWaitFor([knopf] { return !knopf->isDown(); }))
            qFatal("%s was not clicked", qPrintable(knopf->text()));
    }

    // Alt+R, the name, Enter.
    Projektfenster* uebernehmen(const QString& name)
    {
        Projektfenster* fenster = positionen();
        alt(fenster, Qt::Key_R);
        benennen(name);
        return fenster;
    }

    // The file dialog that the last key opened, with a file chosen; what
    // comes then is a message or the project window again.
    static void dateiWaehlen(const QString& name, bool meldung = false)
    {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            qFatal("no file dialog");
        QCOMPARE_NE(dialog->nameFilters().indexOf(QStringLiteral("Schneelast-Projekte (*.schneelast)")), -1);
        dialog->selectFile(name);
        QMetaObject::invokeMethod(dialog, "accept");
        if (!meldung)
            zurueck();
    }

    static QByteArray lies(const QString& name)
    {
        QFile datei(name);
        if (!datei.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", qPrintable(name));
        return datei.readAll();
    }

    void schreibe(const QString& name, const QByteArray& inhalt) const
    {
        QFile datei(name);
        if (!datei.open(QIODevice::WriteOnly) || datei.write(inhalt) != inhalt.size())
            qFatal("cannot write %s", qPrintable(name));
    }

    // The main window anew, as the program's next run has it.
    void neuerStart()
    {
        fenster.reset();
        form.reset();
        Fenstertest::init();
    }

    // Two positions, the second a gable roof at 30° in zone C.
    Projektfenster* zweiPositionen()
    {
        tippen(fenster->text1(0), QStringLiteral("1200"));
        uebernehmen(QStringLiteral("Dach"));
        fenster->combo(1)->setFocus();
        QTest::keyClick(fenster->combo(1), Qt::Key_Down);
        tippen(fenster->text1(1), QStringLiteral("30"));
        form->activateWindow();
        fenster->combo(2)->setFocus();
        QTest::keyClick(fenster->combo(2), Qt::Key_Down);
        return uebernehmen(QStringLiteral("Garage"));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(ordner.isValid());
        QFile::remove(kopie());
    }

    void init()
    {
        berichtet.reset();
        Fenstertest::init();
    }

    void cleanup()
    {
        Fenstertest::cleanup();
        QFile::remove(kopie());
    }

    // Every button of the window has an access key of its own.
    void knoepfeHabenTasten()
    {
        Projektfenster* fenster = positionen();
        QCOMPARE(fenster->windowTitle(), QStringLiteral("Positionen[*]"));
        QSet<QKeySequence> tasten;
        const QList<QPushButton*> knoepfe = fenster->findChildren<QPushButton*>();
        QCOMPARE(knoepfe.size(), 8);
        for (QPushButton* knopf : knoepfe) {
            const QKeySequence taste = QKeySequence::mnemonic(knopf->text());
            QVERIFY2(!taste.isEmpty(), qPrintable(knopf->text()));
            tasten.insert(taste);
        }
        QCOMPARE(tasten.size(), knoepfe.size());
        QCOMPARE(tabelle(fenster)->accessibleName(), QStringLiteral("Positionen"));
    }

    void bearbeiten()
    {
        Projektfenster* p = zweiPositionen();
        QCOMPARE(p->projekt().positionen.size(), std::size_t(2));
        QCOMPARE(p->windowTitle(), QStringLiteral("Positionen[*]"));
        QVERIFY(p->isWindowModified());
        QCOMPARE(zelle(p, 0, 1), QStringLiteral("Dach"));
        QCOMPARE(zelle(p, 0, 3), QStringLiteral("1200"));
        QCOMPARE(zelle(p, 1, 2), QStringLiteral("Lastzone C"));
        QCOMPARE(zelle(p, 1, 4), QStringLiteral("Satteldächer"));
        QCOMPARE(zelle(p, 1, 5), QStringLiteral("30"));
        // The table's loads are the main window's lines for the same case.
        QVERIFY2(fenster->label1(4)->text().contains(zelle(p, 1, 6)), qPrintable(zelle(p, 1, 6)));
        QVERIFY2(fenster->label1(5)->text().contains(zelle(p, 1, 7)), qPrintable(zelle(p, 1, 7)));
        QVERIFY(!zelle(p, 1, 8).isEmpty());
        QVERIFY(zelle(p, 0, 9).isEmpty());

        // A third, with the zone list's field typed over and an altitude
        // that reads otherwise than typed: marked.
        tippen(fenster->combo(1), QStringLiteral("Tirol"));
        tippen(fenster->text1(0), QStringLiteral("1.234"));
        uebernehmen(QStringLiteral("Gaube"));
        QCOMPARE(zelle(p, 2, 2), QStringLiteral("Tirol"));
        QCOMPARE(zelle(p, 2, 9), QStringLiteral("!"));
        QVERIFY(!tabelle(p)->item(2, 9)->toolTip().isEmpty());
        // A screen reader hears the mark as "Achtung" and the tip's sentences.
        QCOMPARE(tabelle(p)->item(2, 9)->data(Qt::AccessibleTextRole).toString(), QStringLiteral("Achtung"));
        QCOMPARE(tabelle(p)->item(2, 9)->data(Qt::AccessibleDescriptionRole).toString(),
                 tabelle(p)->item(2, 9)->toolTip());
        const Projekt drei = p->projekt();

        // Alt+O and Alt+N move the selected one.
        waehlen(p, 2);
        alt(p, Qt::Key_O);
        QCOMPARE(zelle(p, 1, 1), QStringLiteral("Gaube"));
        QCOMPARE(tabelle(p)->currentRow(), 1);
        alt(p, Qt::Key_N);
        QCOMPARE(p->projekt(), drei);

        // Enter on a row loads it, as typed.
        waehlen(p, 1);
        QTest::keyClick(tabelle(p), Qt::Key_Return);
        QCOMPARE(fenster->text1(0)->text(), QStringLiteral("1200"));
        QCOMPARE(fenster->text1(1)->text(), QStringLiteral("30"));
        QCOMPARE(fenster->combo(2)->currentIndex(), 1);
        QCOMPARE(fenster->combo(1)->currentText(), QStringLiteral("Lastzone C"));
        positionen();
        waehlen(p, 2);
        alt(p, Qt::Key_L);
        QCOMPARE(fenster->combo(1)->currentText(), QStringLiteral("Tirol"));
        QCOMPARE(fenster->text1(0)->text(), QStringLiteral("1.234"));

        // Alt+E: the first takes the main window's case and keeps its name.
        tippen(fenster->text1(0), QStringLiteral("800"));
        positionen();
        waehlen(p, 0);
        alt(p, Qt::Key_E);
        QCOMPARE(zelle(p, 0, 1), QStringLiteral("Dach"));
        QCOMPARE(zelle(p, 0, 3), QStringLiteral("800"));
        QCOMPARE(p->projekt().positionen[0].zoneText, "Tirol");

        // Alt+U renames.
        alt(p, Qt::Key_U);
        benennen(QStringLiteral("Hauptdach"));
        QCOMPARE(zelle(p, 0, 1), QStringLiteral("Hauptdach"));

        // Delete removes without asking; Ctrl+Z, twice, puts both back.
        const Projekt vorher = p->projekt();
        waehlen(p, 1);
        QTest::keyClick(tabelle(p), Qt::Key_Delete);
        alt(p, Qt::Key_F);
        QCOMPARE(p->projekt().positionen.size(), std::size_t(1));
        QVERIFY(!QApplication::activeModalWidget());
        QTest::keyClick(p, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(p, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(p->projekt(), vorher);

        // Alt+B: the project's title block, then the report of all.
        alt(p, Qt::Key_B);
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        QVERIFY(!dialog->findChild<QLineEdit*>(QStringLiteral("Bauteil")));
        auto* projektfeld = dialog->findChild<QLineEdit*>(QStringLiteral("Projekt"));
        QTest::keyClicks(projektfeld, QStringLiteral("Wohnhaus"));
        QTest::keyClick(projektfeld, Qt::Key_Return);
        QVERIFY(berichtet);
        QCOMPARE(berichtet->titel[Feld("Projekt")], "Wohnhaus");
        QCOMPARE(*berichtet, p->projekt());
    }

    // The program's own report of a project: the save dialog offers the
    // project's name, and the file is the PDF of all its positions.
    // The names take the room the window leaves; a long one is never cut
    // short, the table scrolls instead.
    void bauteilNimmtDenPlatz()
    {
        Projektfenster* p = zweiPositionen();
        QTableWidget* t = tabelle(p);
        const auto breiten = [t] {
            int summe = 0;
            for (int i = 0; i < t->columnCount(); ++i)
                summe += t->columnWidth(i);
            return summe;
        };
        QCOMPARE(breiten(), t->viewport()->width());
        const int vorher = t->columnWidth(1);
        p->resize(p->width() + 200, p->height());
        QTRY_COMPARE(t->columnWidth(1), vorher + 200);
        QCOMPARE(breiten(), t->viewport()->width());
        p->resize(p->minimumSizeHint().width(), p->height());
        QTRY_VERIFY(t->viewport()->width() < breiten());
        for (int zeile = 0; zeile < t->rowCount(); ++zeile)
            QVERIFY(t->fontMetrics().horizontalAdvance(zelle(p, zeile, 1)) < t->columnWidth(1));
        QVERIFY(t->columnWidth(1) < vorher);
    }

    void berichtAlsPdf()
    {
        Projekt projekt;
        projekt.titel[Feld("Projekt")] = "Wohnhaus Muster";
        for (const char* bauteil : {"Sparren", "Pfette", "Gaube"}) {
            Position p;
            p.titel[Feld("Bauteil")] = bauteil;
            projekt.positionen.push_back(p);
        }
        Plattformprojektbericht()(form.get(), projekt);
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        QCOMPARE(QFileInfo(dialog->selectedFiles().value(0)).fileName(),
                 QStringLiteral("Schneelast Wohnhaus Muster.pdf"));
        const QString name = QDir(ordner.path()).filePath(QStringLiteral("Projekt.pdf"));
        dialog->selectFile(name);
        QMetaObject::invokeMethod(dialog, "accept");
        QTRY_VERIFY(QFile::exists(name));
        // The title as the file's metadata (XMP, uncompressed) names it;
        // poppler is at hand on Linux only.
        QFile pdf(name);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QByteArray bytes = pdf.readAll();
        QVERIFY(bytes.startsWith("%PDF-1.4\n"));
        QVERIFY(bytes.contains(QStringLiteral("Wohnhaus Muster, 3 Positionen").toUtf8()));
    }

    // Saved through the dialog, the title names the file; opened again
    // through Ctrl+O in the main window and saved with Ctrl+S, the same bytes.
    void speichernUndOeffnen()
    {
        Projektfenster* p = zweiPositionen();
        QVERIFY(QFile::exists(kopie()));
        const QString name = ordner.filePath(QStringLiteral("Dach.schneelast"));
        QTest::keyClick(p, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        dateiWaehlen(name);
        const QByteArray bytes = lies(name);
        QCOMPARE(bytes.toStdString(), Projektdatei(p->projekt()));
        QCOMPARE(p->windowTitle(), QStringLiteral("Positionen – Dach.schneelast[*]"));
        QVERIFY(!p->isWindowModified());
        QVERIFY(!QFile::exists(kopie()));
        const Projekt gespeichert = p->projekt();

        // A change, and Ctrl+S writes it where it came from, asking nothing.
        waehlen(p, 0);
        alt(p, Qt::Key_U);
        benennen(QStringLiteral("Hauptdach"));
        QVERIFY(p->isWindowModified());
        QTest::keyClick(p, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(!p->isWindowModified());
        QCOMPARE(lies(name).toStdString(), Projektdatei(p->projekt()));
        schreibe(name, bytes);

        // A new run opens it through the main window's Ctrl+O.
        neuerStart();
        QTest::keyClick(form.get(), Qt::Key_O, Qt::ControlModifier);
        dateiWaehlen(name);
        p = form->positionen();
        QCOMPARE(p->projekt(), gespeichert);
        QCOMPARE(p->datei(), QFileInfo(name).absoluteFilePath());
        QVERIFY(!p->isWindowModified());
        QVERIFY(QTest::qWaitForWindowActive(p));
        QTest::keyClick(p, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(lies(name), bytes);

        // The last files, in the project menu.
        auto* zuletzt = p->findChild<QMenu*>(QStringLiteral("Zuletzt"));
        QVERIFY(zuletzt->isEnabled());
        QCOMPARE(zuletzt->actions().value(0)->text(), QStringLiteral("&1 Dach.schneelast"));
    }

    void schlechteDateien_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::newRow("keinJson") << QByteArray("{\"format\": ");
        QTest::newRow("leer") << QByteArray();
        QTest::newRow("anderesFormat") << QByteArray(R"({"format": "etwas", "fassung": "1.0"})");
        QTest::newRow("neuereFassung") << QByteArray(R"({"format": "schneelast-projekt", "fassung": "2.0"})");
        QTest::newRow("steuerzeichen") << QByteArray("{\"format\": \"schneelast-projekt\x01\"}");
    }

    // The message names the file and what is wrong; the project stays.
    void schlechteDateien()
    {
        QFETCH(QByteArray, inhalt);
        Projektfenster* p = uebernehmen(QStringLiteral("Dach"));
        const Projekt vorher = p->projekt();
        const QString name = ordner.filePath(QStringLiteral("%1.schneelast").arg(QTest::currentDataTag()));
        schreibe(name, inhalt);
        QTest::keyClick(p, Qt::Key_O, Qt::ControlModifier);
        dateiWaehlen(name, true);
        auto* meldung = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(meldung);
        const std::string fehler = ProjektAusDatei(inhalt.toStdString()).fehler;
        QVERIFY(!fehler.empty());
        QVERIFY2(meldung->text().contains(QDir::toNativeSeparators(name)), qPrintable(meldung->text()));
        QVERIFY2(meldung->text().contains(QString::fromStdString(fehler)), qPrintable(meldung->text()));
        QTest::keyClick(meldung, Qt::Key_Return);
        zurueck();
        QCOMPARE(p->projekt(), vorher);
        QVERIFY(p->datei().isEmpty());
    }

    // A newer minor version opens; the window says what saving leaves out.
    void unbekannteAngaben()
    {
        Projekt projekt;
        projekt.positionen.emplace_back();
        QByteArray inhalt = QByteArray::fromStdString(Projektdatei(projekt));
        inhalt.replace("\"1.0\"", "\"1.1\", \"farbe\": \"rot\"");
        const QString name = ordner.filePath(QStringLiteral("neuer.schneelast"));
        schreibe(name, inhalt);
        form->starten(name);
        Projektfenster* p = form->positionen();
        QCOMPARE(p->projekt(), projekt);
        auto* hinweis = p->findChild<QLabel*>(QStringLiteral("Hinweis"));
        QVERIFY(hinweis->isVisible());
        QVERIFY2(hinweis->text().contains(QStringLiteral("farbe")), qPrintable(hinweis->text()));
    }

    void ungespeichertBeenden_data()
    {
        QTest::addColumn<QString>("antwort");
        QTest::addColumn<bool>("wiederhergestellt");
        QTest::addColumn<bool>("kopieBleibt");
        QTest::newRow("wiederherstellen") << "&Wiederherstellen" << true << true;
        QTest::newRow("verwerfen") << "&Verwerfen" << false << false;
        QTest::newRow("spaeter") << "&Später" << false << true;
    }

    // The close box asks nothing; the next start offers the positions back.
    void ungespeichertBeenden()
    {
        QFETCH(QString, antwort);
        QFETCH(bool, wiederhergestellt);
        QFETCH(bool, kopieBleibt);
        const Projekt projekt = zweiPositionen()->projekt();
        form->close();
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(QFile::exists(kopie()));

        neuerStart();
        form->starten(QString());
        auto* frage = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(frage);
        QCOMPARE(frage->windowTitle(), QStringLiteral("Wiederherstellen?"));
        QAbstractButton* knopf = nullptr;
        for (QAbstractButton* b : frage->buttons())
            if (b->text() == antwort)
                knopf = b;
        QVERIFY(knopf);
        knopf->click();
        Projektfenster* p = form->positionen();
        QCOMPARE(p->projekt() == projekt, wiederhergestellt);
        QCOMPARE(p->isWindowModified(), wiederhergestellt);
        QCOMPARE(QFile::exists(kopie()), kopieBleibt);
    }
};

FENSTERTEST_MAIN(ProjektfensterTest)
#include "ProjektfensterTest.moc"
