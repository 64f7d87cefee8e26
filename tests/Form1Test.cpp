#include "Fenstertest.h"

#include "Dachform.h"
#include "Farben.h"
#include "Lastzone.h"
#include "Rechnen.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>

#include <memory>

// Lets the two enumerations be columns of a test table; the rows of zeilenPassenInIhrLabel_data
// use both.
Q_DECLARE_METATYPE(Lastzone)
Q_DECLARE_METATYPE(Dachform)

class Form1Test : public Fenstertest {
    Q_OBJECT

private:
    QString trenner() const { return QLocale::system().decimalPoint(); }
    // A line written with the German comma, in the separator of the locale.
    QString mitTrenner(const char* zeile) const { return QString::fromUtf8(zeile).replace(',', trenner()); }

private slots:
    // Pins down the state after loading, from which the other tests start. If a start value
    // changes, many expected numbers further down change with it.
    void oeffnetMitDenStandardwerten()
    {
        QCOMPARE(form->windowTitle(), QStringLiteral("Schnee- und Eislasten  (ÖNorm B 4013)"));
        QCOMPARE(form->size(), QSize(533, 442));
        QCOMPARE(fenster->combo(1)->currentText(), QStringLiteral("Lastzone B"));
        QCOMPARE(fenster->combo(2)->currentText(), QStringLiteral("Pultdächer"));
        QCOMPARE(fenster->text1(0)->text(), QStringLiteral("450"));
        QCOMPARE(fenster->text1(1)->text(), QStringLiteral("0"));
        QCOMPARE(fenster->label1(4)->text(), mitTrenner("Schneeregellast = 1,68  kN/m²"));
        QCOMPARE(fenster->label1(5)->text(), mitTrenner("nominelle Schneelast = 1,68  kN/m²"));
        // For zone B at 450 m: 1.75 - 450 * 0.00185 + 450² * 0.00000375 = 1.75 - 0.8325 + 0.759375
        // = 1.676875, shown as 1,68. With mu1 = 1 the roof load is the same. QCOMPARE allows
        // doubles a tiny relative difference, so the last bit does not matter.
        QCOMPARE(form->lastwerte().s0, 1.676875);
        QCOMPARE(form->lastwerte().s, 1.676875);
        QCOMPARE(form->lastwerte().mu1, 1.0);
        QCOMPARE(form->lastwerte().mu2, 0.0);
        QCOMPARE(QApplication::focusWidget(), fenster->combo(1));
        // A window 533 by 442 pixels cannot always sit exactly in the middle of whole pixels, so a
        // distance of one is let through.
        QVERIFY((form->geometry().center() - form->screen()->availableGeometry().center()).manhattanLength() <= 1);

        QStringList eintraege;
        // The order counts as much as the words, because the position in the list is what goes
        // into the calculation.
        for (int i = 0; i < fenster->combo(1)->count(); ++i)
            eintraege << fenster->combo(1)->itemText(i);
        QCOMPARE(eintraege, QStringList({"Lastzone A", "Lastzone B", "Lastzone C", "Lastzone C*", "Lastzone D"}));
        eintraege.clear();
        for (int i = 0; i < fenster->combo(2)->count(); ++i)
            eintraege << fenster->combo(2)->itemText(i);
        QCOMPARE(eintraege, QStringList({"Pultdächer", "Satteldächer", "Kehldächer", "Sheddächer"}));

        // The help window exists from the start but stays hidden, so the main window has to be the
        // only visible one at the top level.
        QVERIFY(form->hilfe());
        QVERIFY(!form->hilfe()->isVisible());
        int sichtbar = 0;
        for (QWidget* oben : QApplication::topLevelWidgets())
            sichtbar += oben->isVisible();
        QCOMPARE(sichtbar, 1);
    }

    // The index is that of the label in Label1. These four texts are plain captions and hold no
    // number, so they need no change of separator.
    void festeTexte_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        QTest::newRow("ueberschriftSchneeregellast") << 0 << "Schneeregellast";
        QTest::newRow("ueberschriftNominelleSchneelast") << 1 << "nominelle Schneelast";
        QTest::newRow("seehoehe") << 2 << "Seehöhe [ m ]";
        QTest::newRow("dachneigung") << 3 << "Dachneigung [ ° ]";
    }

    void festeTexte()
    {
        QFETCH(int, index);
        QFETCH(QString, text);
        QCOMPARE(fenster->label1(index)->text(), text);
    }

    // Places are x, y, width and height within the parent, not within the window. Label1_4 at (16,
    // 32) sits in Frame1 at (32, 272) and so appears at (48, 304) in the window. Moving a label
    // into another parent would change its numbers even if it stayed in the same spot on the
    // screen.
    void platzUndGroesse_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("ort");
        QTest::newRow("Label1_0") << "Label1_0" << QRect(40, 32, 193, 25);
        QTest::newRow("Image1") << "Image1" << QRect(264, 32, 168, 31);
        QTest::newRow("Label1_1") << "Label1_1" << QRect(40, 80, 201, 25);
        QTest::newRow("Image2") << "Image2" << QRect(264, 80, 210, 30);
        QTest::newRow("Command2") << "Command2" << QRect(400, 144, 89, 33);
        QTest::newRow("Combo1") << "Combo1" << QRect(40, 152, 97, 21);
        QTest::newRow("Combo2") << "Combo2" << QRect(264, 152, 89, 21);
        QTest::newRow("Label1_2") << "Label1_2" << QRect(40, 200, 161, 25);
        QTest::newRow("Label1_3") << "Label1_3" << QRect(264, 200, 121, 25);
        QTest::newRow("Text1_0") << "Text1_0" << QRect(40, 232, 89, 19);
        QTest::newRow("Text1_1") << "Text1_1" << QRect(264, 232, 89, 19);
        QTest::newRow("Frame1") << "Frame1" << QRect(32, 272, 465, 105);
        QTest::newRow("Label1_4") << "Label1_4" << QRect(16, 32, 337, 25);
        QTest::newRow("Label1_5") << "Label1_5" << QRect(16, 64, 433, 25);
        QTest::newRow("Command1") << "Command1" << QRect(408, 392, 89, 33);
        QTest::newRow("Image3") << "Image3" << QRect(120, 408, 32, 32);
        QTest::newRow("Label1_6") << "Label1_6" << QRect(168, 416, 225, 17);
    }

    void platzUndGroesse()
    {
        QFETCH(QString, name);
        QFETCH(QRect, ort);
        // The rows name controls of different kinds, so the search is for a plain QWidget. A
        // misspelt name gives null and must be caught before the geometry is read.
        QWidget* widget = form->findChild<QWidget*>(name);
        QVERIFY(widget);
        QCOMPARE(widget->geometry(), ort);
        QVERIFY(widget->isVisible());
        // Nothing moves or grows with the window.
        form->resize(800, 600);
        QCOMPARE(widget->geometry(), ort);
    }

    // At 96 dpi a size of 8.25 points is 11 pixels and 9.75 points is 13, since 72 points make an
    // inch.
    void schriftenUndFarben()
    {
        const QFont schrift = form->font();
        QCOMPARE(schrift.pointSizeF(), 8.25);
        // QFontInfo tells which font is really used, whereas QFont only repeats what was asked
        // for. A missing font that Qt replaces by another is noticed here.
        QCOMPARE(QFontInfo(schrift).family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(fenster->label1(0)->font().pointSizeF(), 9.75);
        QCOMPARE(fenster->command(1)->font().pointSizeF(), 9.75);
        QCOMPARE(fenster->text1(0)->font().pointSizeF(), 8.25);
        QCOMPARE(fenster->label1(4)->font().pointSizeF(), 8.25);
        QCOMPARE(fenster->label1(4)->font().weight(), QFont::Bold);
        QCOMPARE(fenster->label1(5)->font().pointSizeF(), 9.75);
        QCOMPARE(fenster->label1(5)->font().weight(), QFont::Bold);
        QCOMPARE(fenster->label1(4)->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QCOMPARE(fenster->label1(5)->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QCOMPARE(fenster->label1(6)->palette().color(QPalette::WindowText), QColor(0x40, 0x40, 0x40));
        auto* rahmen = form->findChild<QGroupBox*>("Frame1");
        QCOMPARE(rahmen->title(), QStringLiteral("Ergebnisse"));
        // The palette alone does not paint the panel: without this switch its Window colour would
        // not be filled in behind the labels.
        QVERIFY(rahmen->autoFillBackground());
        QCOMPARE(rahmen->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Dark));
        QCOMPARE(fenster->label1(4)->parentWidget(), rahmen);
        // Fusion shades the inside of a group box by a hair; the panel must
        // still show the button-shadow grey.
        const QColor panel = form->grab().toImage().pixelColor(rahmen->geometry().topLeft() + QPoint(420, 45));
        const QColor schatten = QApplication::palette().color(QPalette::Dark);
        // The pixel tested is at (420, 45) in the frame: to the right of Label1_4, which is 337
        // wide from 16 on, and above Label1_5, which begins at 64. So no letter can colour it, and
        // only the shading has to fit into the four steps per channel.
        QVERIFY(qAbs(panel.red() - schatten.red()) <= 4 && qAbs(panel.green() - schatten.green()) <= 4
                && qAbs(panel.blue() - schatten.blue()) <= 4);
    }

    // Approximations of Adwaita-dark, Breeze Dark and a dark palette whose
    // "Dark" is lighter than its window.
    void dunklePalettenBleibenLesbar_data()
    {
        QTest::addColumn<QColor>("grund");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("schatten");
        QTest::newRow("adwaitaDunkel") << QColor(0x35, 0x35, 0x35) << QColor(0xee, 0xee, 0xee)
                                       << QColor(0x23, 0x23, 0x23);
        QTest::newRow("breezeDunkel") << QColor(0x2a, 0x2e, 0x32) << QColor(0xfc, 0xfc, 0xfc)
                                      << QColor(0x1b, 0x1e, 0x20);
        QTest::newRow("schattenHellerAlsFenster")
            << QColor(0x24, 0x24, 0x24) << QColor(0xff, 0xff, 0xff) << QColor(0x50, 0x50, 0x50);
    }

    // Puts a dark palette on the running application and asks for contrast, not for fixed colours,
    // as the window has to work out its own shades. At the end it goes back to the light palette
    // on the same window.
    void dunklePalettenBleibenLesbar()
    {
        QFETCH(QColor, grund);
        QFETCH(QColor, text);
        QFETCH(QColor, schatten);
        // Kept to be restored at the end, because the application's palette outlives this window
        // and would colour those of later tests. The dark one starts as a copy, so its other roles
        // stay light.
        const QPalette hell = QApplication::palette();
        QPalette dunkel = hell;
        dunkel.setColor(QPalette::Window, grund);
        dunkel.setColor(QPalette::WindowText, text);
        dunkel.setColor(QPalette::Dark, schatten);
        // Qt hands a new application palette to the widgets by posted events.
        QApplication::setPalette(dunkel);
        // Without this the widgets would still have their old colours when the next lines read
        // them.
        QCoreApplication::sendPostedEvents();
        auto* rahmen = form->findChild<QGroupBox*>("Frame1");
        const QColor panel = rahmen->palette().color(QPalette::Window);
        for (int i : {4, 5}) {
            const QColor blau = fenster->label1(i)->palette().color(QPalette::WindowText);
            QVERIFY2(Kontrast(blau, panel) >= 4.5, qPrintable(blau.name() + " on " + panel.name()));
            // The result lines must still look blue after being lightened, so the blue channel has
            // to outweigh the other two.
            QVERIFY(blau.blue() > blau.red() && blau.blue() > blau.green());
        }
        // The text must stand out more on the panel than on the window itself. In the third row
        // Dark is 0x50 and lighter than the window's 0x24, so white text on it has less contrast:
        // a panel that simply took Dark would fail.
        QVERIFY(Kontrast(panel, text) > Kontrast(grund, text));
        const QColor fuss = fenster->label1(6)->palette().color(QPalette::WindowText);
        QVERIFY2(Kontrast(fuss, grund) >= 4.5, qPrintable(fuss.name() + " on " + grund.name()));
        // The footer has to stay readable and yet be fainter than normal text.
        QVERIFY(Kontrast(fuss, grund) < Kontrast(text, grund));

        // Back on the light palette, the colours of the window definition.
        QApplication::setPalette(hell);
        QCoreApplication::sendPostedEvents();
        // The same widgets must find their way back, which shows that the dark shades were not
        // kept for good.
        QCOMPARE(rahmen->palette().color(QPalette::Window), hell.color(QPalette::Dark));
        QCOMPARE(fenster->label1(4)->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QCOMPARE(fenster->label1(6)->palette().color(QPalette::WindowText), QColor(0x40, 0x40, 0x40));
    }

    // Follows load() through its passes. Zone, roof shape, altitude and slope are set one after
    // the other, and each leads to one calculation, so the snapshots show a window that is only
    // partly filled.
    void ladefolgeRechnetViermal()
    {
        // The window from init() has its loading behind it, so this test needs one of its own.
        Form1 neu;
        const Form1Elemente elemente(neu);
        QList<Schnappschuss> durchlaeufe;
        // The connection must be made before load(), or the passes would go by unseen. The window
        // may not be visible in any of them, only after load() has returned.
        connect(&neu, &Form1::gerechnet, this, [&] {
            durchlaeufe.append(elemente.schnappschuss());
            QVERIFY(!neu.isVisible());
        });
        neu.load();
        const QString boden175 = mitTrenner("Schneeregellast = 1,75  kN/m²");
        const QString dach175 = mitTrenner("nominelle Schneelast = 1,75  kN/m²");
        const QString boden168 = mitTrenner("Schneeregellast = 1,68  kN/m²");
        const QString dach168 = mitTrenner("nominelle Schneelast = 1,68  kN/m²");
        // Zone B at 450 m in the core's grouping of the parabola.
        const double s0 = 450.0 * 450 * 0.00000375 + (1.75 - 450 * 0.00185);
        // In the first row no roof is chosen yet (-1), so the second line still has its initial
        // text "Label1" and only s0 is set. "Text1" is no number and counts as altitude 0, which
        // leaves 1.75. From the third row on 450 m applies; the last one changes the slope field
        // only and repeats the results.
        const QList<Schnappschuss> erwartet = {
            {1, "Text1", -1, "Text1", boden175, "Label1", {1.75, 0, 0, 0}, false},
            {1, "Text1", 0, "Text1", boden175, dach175, {1.75, 1.75, 1, 0}, false},
            {1, "450", 0, "Text1", boden168, dach168, {s0, s0, 1, 0}, false},
            {1, "450", 0, "0", boden168, dach168, {s0, s0, 1, 0}, false},
        };
        QCOMPARE(durchlaeufe, erwartet);
        QVERIFY(neu.isVisible());
    }

    void tippenRechnetJeTasteEinmal()
    {
        // Counts from here on, so the passes of loading are not included.
        QSignalSpy durchlaeufe(form.get(), &Form1::gerechnet);
        fenster->text1(0)->setFocus();
        // Puts the cursor at the end without selecting, so that the 0 is added to the text and 450
        // becomes 4500.
        fenster->text1(0)->end(false);
        QTest::keyClick(fenster->text1(0), Qt::Key_0);
        QCOMPARE(durchlaeufe.count(), 1);
        QCOMPARE(fenster->text1(0)->text(), QStringLiteral("4500"));
        // 1.75 - 8.325 + 75.9375 = 69.3625. QCOMPARE is tolerant here, so the order of the terms
        // is of no importance, unlike in the snapshots.
        QCOMPARE(form->lastwerte().s0, 1.75 - 4500 * 0.00185 + 4500.0 * 4500 * 0.00000375);
        // Four keys take 4500 to 450, 45, 4 and an empty field, with one pass each: 1 + 4 = 5.
        // Empty counts as 0 m and gives 1.75 again.
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(fenster->text1(0), Qt::Key_Backspace);
        QCOMPARE(durchlaeufe.count(), 5);
        QCOMPARE(fenster->text1(0)->text(), QString());
        QCOMPARE(fenster->label1(4)->text(), mitTrenner("Schneeregellast = 1,75  kN/m²"));

        fenster->text1(1)->setFocus();
        // The digits go in behind the 0 that is there, and two more passes make 7. Half of 1.75 is
        // 0.875, shown as 0,88.
        QTest::keyClicks(fenster->text1(1), "45");
        QCOMPARE(durchlaeufe.count(), 7);
        QCOMPARE(fenster->text1(1)->text(), QStringLiteral("045"));
        QCOMPARE(fenster->label1(5)->text(), mitTrenner("nominelle Schneelast = 0,88  kN/m²"));
    }

    // The lists can be written in, but only a choice counts. Foreign text followed by Return must
    // neither start a calculation nor change the results.
    void tippenInDieListeRechnetNicht()
    {
        QSignalSpy durchlaeufe(form.get(), &Form1::gerechnet);
        const Schnappschuss vorher = fenster->schnappschuss();
        for (int n : {1, 2}) {
            QLineEdit* feld = fenster->combo(n)->lineEdit();
            feld->setFocus();
            feld->selectAll();
            QTest::keyClicks(feld, "xyz");
            QTest::keyClick(feld, Qt::Key_Return);
        }
        QCOMPARE(durchlaeufe.count(), 0);
        const Schnappschuss nachher = fenster->schnappschuss();
        QCOMPARE(nachher.zeile4, vorher.zeile4);
        QCOMPARE(nachher.zeile5, vorher.zeile5);
        QCOMPARE(nachher.werte, vorher.werte);
        // Return in an editable combo box adds the text as a new entry by default; unchanged
        // counts show that this is turned off.
        QCOMPARE(fenster->combo(1)->count(), 5);
        QCOMPARE(fenster->combo(2)->count(), 4);
    }

    void pfeiltastenWaehlenJeEintragEinmal()
    {
        QSignalSpy durchlaeufe(form.get(), &Form1::gerechnet);
        fenster->combo(1)->setFocus();
        QTest::keyClick(fenster->combo(1), Qt::Key_Down);
        QCOMPARE(fenster->combo(1)->currentIndex(), 2);
        QTest::keyClick(fenster->combo(1), Qt::Key_Down);
        QCOMPARE(fenster->combo(1)->currentIndex(), 3);
        QCOMPARE(durchlaeufe.count(), 2);
        QCOMPARE(fenster->label1(4)->text(), mitTrenner("Schneeregellast = 3,80  kN/m²"));
        fenster->combo(2)->setFocus();
        QTest::keyClick(fenster->combo(2), Qt::Key_Down);
        QCOMPARE(durchlaeufe.count(), 3);
        QCOMPARE(fenster->label1(5)->text(), mitTrenner("nominelle Schneelast = 3,80  kN/m²   bzw.   1,90  kN/m²"));
        QTest::keyClick(fenster->combo(2), Qt::Key_Up);
        QCOMPARE(durchlaeufe.count(), 4);
        QCOMPARE(fenster->label1(5)->text(), mitTrenner("nominelle Schneelast = 3,80  kN/m²"));
        QVERIFY(!fenster->combo(1)->view()->isVisible());
    }

    void tabulatorFolgtDerFokusreihenfolge()
    {
        const QList<QWidget*> reihe = {fenster->combo(1), fenster->command(1), fenster->text1(0), fenster->combo(2),
                                       fenster->text1(1), fenster->command(2), fenster->combo(1)};
        QCOMPARE(QApplication::focusWidget(), reihe[0]);
        for (int i = 1; i < reihe.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), reihe[i]);
        }
        for (int i = reihe.size() - 2; i >= 0; --i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            QCOMPARE(QApplication::focusWidget(), reihe[i]);
        }
    }

    // Return and Escape in a field must neither close the program nor open the help. Buttons can
    // react to Return through default or autoDefault, and an & in the caption would give them a
    // shortcut; none of these may be set.
    void enterUndEscapeDrueckenKeinenKnopf()
    {
        auto* beenden = fenster->command(1);
        auto* hilfe = fenster->command(2);
        QVERIFY(!beenden->isDefault() && !beenden->autoDefault() && !beenden->text().contains('&'));
        QVERIFY(!hilfe->isDefault() && !hilfe->autoDefault() && !hilfe->text().contains('&'));
        QSignalSpy beendenGeklickt(beenden, &QPushButton::clicked);
        QSignalSpy hilfeGeklickt(hilfe, &QPushButton::clicked);
        for (QWidget* ziel : {static_cast<QWidget*>(fenster->text1(0)), static_cast<QWidget*>(beenden),
                              static_cast<QWidget*>(hilfe), static_cast<QWidget*>(fenster->combo(1))}) {
            // Four places with three keys each make twelve key strokes. Each goes to the widget
            // that has the focus at that moment, as it would for a user.
            ziel->setFocus();
            for (Qt::Key taste : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
                QTest::keyClick(QApplication::focusWidget(), taste);
        }
        QCOMPARE(beendenGeklickt.count(), 0);
        QCOMPARE(hilfeGeklickt.count(), 0);
        QVERIFY(form->isVisible());
        QVERIFY(!form->hilfe()->isVisible());
    }

    void felderNehmenJedenText()
    {
        const QString lang = QString(100000, '7');
        fenster->text1(0)->setText(lang);
        // QLineEdit cuts text at 32767 characters unless its limit is raised, so the full length
        // shows that the field has a higher one.
        QCOMPARE(fenster->text1(0)->text().size(), 100000);
        // The square of the altitude overflows: inf - inf is no number.
        QCOMPARE(fenster->label1(4)->text(), QStringLiteral("Schneeregellast = \u2014  kN/m²"));
        fenster->text1(1)->setText(QStringLiteral("30,5"));
        // Reading stops at the comma and takes 30, for which the factor is still 1.
        QCOMPARE(form->lastwerte().mu1, 1.0);
    }

    void kontextmenueIstDeutsch()
    {
        // The caller owns the menu that this function creates, hence the unique_ptr.
        std::unique_ptr<QMenu> menue(fenster->text1(0)->createStandardContextMenu());
        QStringList texte;
        // Takes away the & of the shortcut letter and the key names behind the tab, so that only
        // the bare word is left to compare.
        for (QAction* aktion : menue->actions())
            texte << aktion->text().remove('&').section('\t', 0, 0);
        for (const char* erwartet : {"Rückgängig", "Ausschneiden", "Kopieren", "Einfügen", "Alles auswählen"})
            QVERIFY2(texte.contains(QString::fromUtf8(erwartet)), qPrintable(texte.join(", ")));
    }

    void deutscherDezimaltrenner()
    {
        if (trenner() != QStringLiteral(","))
            QSKIP("runs under a German locale");
        // Written out in full and not through mitTrenner, which would follow the locale and could
        // not show that a comma really appears.
        QCOMPARE(fenster->label1(4)->text(), QStringLiteral("Schneeregellast = 1,68  kN/m²"));
        QCOMPARE(fenster->label1(5)->text(), QStringLiteral("nominelle Schneelast = 1,68  kN/m²"));
    }

    // Run at a scale factor of 2 and 1.5 by ctest; at 1 there is nothing to see.
    void hochaufloesendeBilder()
    {
        // The scale factor comes from the environment the test is started in, so one run sees only
        // one ratio.
        const qreal verhaeltnis = form->devicePixelRatio();
        if (verhaeltnis == 1)
            QSKIP("runs with QT_SCALE_FACTOR set");
        const struct {
            const char* name;
            QSize groesse;
        } bilder[] = {{"Image1", {168, 31}}, {"Image2", {210, 30}}, {"Image3", {32, 32}}};
        for (const auto& bild : bilder) {
            const QPixmap pixmap = form->findChild<QLabel*>(bild.name)->pixmap();
            QCOMPARE(pixmap.devicePixelRatio(), verhaeltnis);
            // At 1.5 a picture of 168 x 31 needs 252 x 46.5 pixels, rounded to 252 x 47. Divided
            // by 1.5 again, 47 gives 31.3, which the next line rounds back to 31.
            QCOMPARE(pixmap.size(), (QSizeF(bild.groesse) * verhaeltnis).toSize());
            QCOMPARE(pixmap.deviceIndependentSize().toSize(), bild.groesse);
        }
        // Window and labels are measured in device-independent pixels and therefore keep their
        // numbers at each scale.
        QCOMPARE(form->size(), QSize(533, 442));
        QCOMPARE(form->findChild<QLabel*>("Image1")->geometry(), QRect(264, 32, 168, 31));
        form->hilfe()->zeigen();
        QCOMPARE(form->hilfe()->findChild<QLabel*>("Image1")->pixmap().devicePixelRatio(), verhaeltnis);
        QCOMPARE(form->hilfe()->findChild<QLabel*>("Image2")->pixmap().deviceIndependentSize().toSize(),
                 QSize(400, 627));
    }

    void englischerDezimaltrenner()
    {
        if (trenner() != QStringLiteral("."))
            QSKIP("runs under an English or C locale");
        // The counterpart to deutscherDezimaltrenner: under a locale with a point this one runs
        // and the other is skipped.
        QCOMPARE(fenster->label1(4)->text(), QStringLiteral("Schneeregellast = 1.68  kN/m²"));
    }

    void bildschirmleserNennenJedesElement_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QAccessible::Role>("rolle");
        QTest::addColumn<QAccessible::Text>("art");
        QTest::addColumn<QString>("text");
        QTest::newRow("zonenliste") << "Combo1" << QAccessible::ComboBox << QAccessible::Value << "Lastzone B";
        QTest::newRow("dachformliste") << "Combo2" << QAccessible::ComboBox << QAccessible::Value << "Pultdächer";
        QTest::newRow("seehoehe") << "Text1_0" << QAccessible::EditableText << QAccessible::Name << "Seehöhe [ m ]";
        QTest::newRow("dachneigung") << "Text1_1" << QAccessible::EditableText << QAccessible::Name
                                     << "Dachneigung [ ° ]";
        QTest::newRow("hilfe") << "Command2" << QAccessible::Button << QAccessible::Name << "Hilfe";
        QTest::newRow("beenden") << "Command1" << QAccessible::Button << QAccessible::Name << "Beenden";
        QTest::newRow("schneeregellast") << "Label1_4" << QAccessible::StaticText << QAccessible::Name
                                         << "Schneeregellast = 1,68  kN/m²";
        QTest::newRow("nominelleSchneelast")
            << "Label1_5" << QAccessible::StaticText << QAccessible::Name << "nominelle Schneelast = 1,68  kN/m²";
        QTest::newRow("formel") << "Image1" << QAccessible::Graphic << QAccessible::Name
                                << "s0 = a0 + a1 · h + a2 · h²";
    }

    void bildschirmleserNennenJedesElement()
    {
        QFETCH(QString, name);
        QFETCH(QAccessible::Role, rolle);
        QFETCH(QAccessible::Text, art);
        QFETCH(QString, text);
        QAccessibleInterface* element = QAccessible::queryAccessibleInterface(form->findChild<QWidget*>(name));
        QVERIFY(element);
        QCOMPARE(element->role(), rolle);
        // Commas occur in this table only inside numbers, so they can all be replaced without harm
        // to other text.
        QCOMPARE(element->text(art), text.replace(',', trenner()));
    }

    // A list's value names just the chosen entry; what the choice is about has to come from the
    // description.
    void listenSagenWofuerSieSind()
    {
        QCOMPARE(QAccessible::queryAccessibleInterface(fenster->combo(1))->text(QAccessible::Description),
                 QStringLiteral("Lastzone"));
        QCOMPARE(QAccessible::queryAccessibleInterface(fenster->combo(2))->text(QAccessible::Description),
                 QStringLiteral("Dachform"));
    }

    // Screen readers hear the changed result lines from a notification that
    // appears anew for every change (tests/orca.sh checks with Orca itself);
    // it holds exactly the lines that changed.
    void ergebnisseWerdenAngesagt()
    {
        auto* ansage = form->findChild<QWidget*>("Ansage");
        QVERIFY(ansage);
        QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(ansage);
        QCOMPARE(zugang->role(), QAccessible::Notification);
        // Still empty after loading: the first results are not announced as a change.
        QCOMPARE(zugang->text(QAccessible::Name), QString());
        // The notification must not get in the user's way, so it takes no focus and lets mouse
        // clicks through to what lies beneath.
        QCOMPARE(ansage->focusPolicy(), Qt::NoFocus);
        QVERIFY(ansage->testAttribute(Qt::WA_TransparentForMouseEvents));

        fenster->text1(0)->setFocus();
        fenster->text1(0)->end(false);
        QTest::keyClick(fenster->text1(0), Qt::Key_0);
        // The altitude goes into both loads, so both lines change and are read out together,
        // separated by a comma.
        QCOMPARE(zugang->text(QAccessible::Name), fenster->label1(4)->text() + ", " + fenster->label1(5)->text());

        fenster->text1(1)->setFocus();
        QTest::keyClicks(fenster->text1(1), "45");
        // The slope has no part in the ground load, so only the roof line is named. The earlier
        // announcement with both lines must be gone.
        QCOMPARE(zugang->text(QAccessible::Name), fenster->label1(5)->text());

        fenster->combo(1)->setFocus();
        QTest::keyClick(fenster->combo(1), Qt::Key_Up);
        QCOMPARE(zugang->text(QAccessible::Name), fenster->label1(4)->text() + ", " + fenster->label1(5)->text());
    }

    // Selects a result line and copies it by keyboard, as a user would to take it into another
    // program.
    void ergebnisseLassenSichKopieren()
    {
        for (int i : {4, 5}) {
            QLabel* ergebnis = fenster->label1(i);
            QVERIFY(ergebnis->textInteractionFlags() & Qt::TextSelectableByMouse);
            // ClickFocus lets a label take the focus by mouse but keeps it out of the Tab order
            // that tabulatorFolgtDerFokusreihenfolge checks. The label needs the focus so that
            // Ctrl+C reaches it.
            QCOMPARE(ergebnis->focusPolicy(), Qt::ClickFocus);
            QTest::mouseClick(ergebnis, Qt::LeftButton, {}, QPoint(2, 5));
            QCOMPARE(QApplication::focusWidget(), ergebnis);
            ergebnis->setSelection(0, int(ergebnis->text().size()));
            QTest::keyClick(ergebnis, Qt::Key_C, Qt::ControlModifier);
            QCOMPARE(QGuiApplication::clipboard()->text(), ergebnis->text());
        }
    }

    // Every line of the worked examples must show in full at 96 dpi.
    void zeilenPassenInIhrLabel_data()
    {
        // The rows mix roofs with one and with two values and altitudes up to 2000 m, where the
        // numbers get longer.
        QTest::addColumn<Lastzone>("zone");
        QTest::addColumn<QString>("hoehe");
        QTest::addColumn<Dachform>("dach");
        QTest::addColumn<QString>("neigung");
        QTest::newRow("standard") << Lastzone::B << "450" << Dachform::Pultdach << "0";
        QTest::newRow("satteldach45") << Lastzone::B << "450" << Dachform::Satteldach << "45";
        QTest::newRow("kehldach20") << Lastzone::CStern << "500" << Dachform::Kehldach << "20";
        QTest::newRow("sheddachMinus60") << Lastzone::B << "450" << Dachform::Sheddach << "-60";
        QTest::newRow("zoneC2000Kehldach") << Lastzone::C << "2000" << Dachform::Kehldach << "30";
        QTest::newRow("zoneCStern2000Sheddach") << Lastzone::CStern << "2000" << Dachform::Sheddach << "-60";
    }

    void zeilenPassenInIhrLabel()
    {
        QFETCH(Lastzone, zone);
        QFETCH(QString, hoehe);
        QFETCH(Dachform, dach);
        QFETCH(QString, neigung);
        QCOMPARE(form->logicalDpiX(), 96);
        Lastwerte werte;
        const Ergebniszeilen zeilen = Rechnen(int(zone), hoehe.toStdString(), int(dach), neigung.toStdString(), werte,
                                              ",");
        for (int i : {4, 5}) {
            const QString zeile = QString::fromStdString(i == 4 ? zeilen.schneeregellast : *zeilen.nominelleSchneelast);
            const QFontMetrics masse(fenster->label1(i)->font());
            QVERIFY2(masse.horizontalAdvance(zeile) <= fenster->label1(i)->width(), qPrintable(zeile));
            QVERIFY(masse.height() <= fenster->label1(i)->height());
        }
    }

    // An input that is not read as it stands gets its note at once, in free
    // space beside it and as its description; typing goes on in the field,
    // the results are what they were without a note, and the note goes as
    // soon as the text reads as typed.
    void hinweisSagtWasGelesenWurde_data()
    {
        QTest::addColumn<int>("eingabe");
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QString>("hinweis");
        // Whether the note fits its place whole: the word that says how a
        // point was read must show.
        QTest::addColumn<bool>("ganz");
        QTest::newRow("tausenderpunkt") << 1 << "1.234"
                                        << "„1.234“ gelesen als 1,234 m (Dezimalpunkt)" << true;
        QTest::newRow("dezimalkomma") << 3 << "30,5"
                                      << "„30,5“ gelesen als 30°" << true;
        QTest::newRow("textDahinter") << 1 << "450 m"
                                      << "„450 m“ gelesen als 450 m" << true;
        QTest::newRow("leer") << 1 << ""
                              << "Feld leer, gelesen als 0 m" << true;
        QTest::newRow("keineZahl") << 3 << "steil"
                                   << "„steil“ gelesen als 0°" << true;
        QTest::newRow("jenseitsDesZahlenbereichs") << 1 << "1e999"
                                                   << "„1e999“ gelesen als ∞ m" << true;
        QTest::newRow("langGekuerzt") << 1 << "12345678901234567890123,5"
                                      << "„1234567890123456…“ gelesen als 1,2345678901234568e+22 m" << false;
        QTest::newRow("zoneUeberschrieben") << 0 << "Lastzone E"
                                            << "„Lastzone E“ gelesen als „Lastzone B“" << true;
        QTest::newRow("dachformUeberschrieben") << 2 << "Flachdach"
                                                << "„Flachdach“ gelesen als „Pultdächer“" << true;
    }

    void hinweisSagtWasGelesenWurde()
    {
        QFETCH(int, eingabe);
        QFETCH(QString, getippt);
        QFETCH(QString, hinweis);
        QFETCH(bool, ganz);
        QLineEdit* feld = eingabe % 2 ? fenster->text1(eingabe / 2) : fenster->combo(eingabe / 2 + 1)->lineEdit();
        QWidget* element = eingabe % 2 ? static_cast<QWidget*>(feld) : fenster->combo(eingabe / 2 + 1);
        auto* note = form->findChild<QLabel*>(QStringLiteral("Lesehinweis_%1").arg(eingabe));
        QVERIFY(note);
        const QString beschreibung = element->accessibleDescription();
        QVERIFY(note->isHidden());

        feld->setFocus();
        feld->selectAll();
        QTest::keyClick(feld, Qt::Key_Delete);
        QTest::keyClicks(feld, getippt);
        // The value read in the window's separator; the typed text as typed.
        const qsizetype gelesen = hinweis.indexOf(QStringLiteral("gelesen als"));
        hinweis = hinweis.left(gelesen) + hinweis.mid(gelesen).replace(',', trenner());
        QVERIFY(note->isVisible());
        QCOMPARE(note->toolTip(), hinweis);
        QVERIFY(note->fontMetrics().horizontalAdvance(note->text()) <= note->width());
        QVERIFY(ganz ? note->text() == hinweis : note->text().endsWith(QChar(0x2026)));
        QCOMPARE(element->accessibleDescription(), hinweis + QStringLiteral(". ") + beschreibung);
        QCOMPARE(QApplication::focusWidget(), element);
        QCOMPARE(feld->text(), getippt);

        // The note lies in free space: on the window, over no other control.
        QVERIFY(form->rect().contains(note->geometry()));
        for (QWidget* anderes : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (anderes != note && anderes->isVisible()
                && !anderes->objectName().startsWith(QStringLiteral("Lesehinweis")))
                QVERIFY2(!anderes->geometry().intersects(note->geometry()), qPrintable(anderes->objectName()));
        }
        const QColor farbe = note->palette().color(QPalette::WindowText);
        QVERIFY(Kontrast(farbe, form->palette().color(QPalette::Window)) >= 4.5);

        // The pass is that of the window without notes.
        if (eingabe % 2) {
            Lastwerte werte;
            const Ergebniszeilen zeilen = Rechnen(1, eingabe == 1 ? getippt.toStdString() : "450", 0,
                                                  eingabe == 3 ? getippt.toStdString() : "0", werte,
                                                  trenner().toStdString());
            QCOMPARE(fenster->label1(4)->text(), QString::fromStdString(zeilen.schneeregellast));
            QCOMPARE(fenster->label1(5)->text(), QString::fromStdString(*zeilen.nominelleSchneelast));
        }

        feld->selectAll();
        QTest::keyClicks(feld, eingabe % 2 ? QStringLiteral("12") : element->property("currentText").toString());
        if (!(eingabe % 2))
            fenster->combo(eingabe / 2 + 1)
                ->setEditText(
                    fenster->combo(eingabe / 2 + 1)->itemText(fenster->combo(eingabe / 2 + 1)->currentIndex()));
        QVERIFY(note->isHidden());
        QCOMPARE(element->accessibleDescription(), beschreibung);
    }
};

FENSTERTEST_MAIN(Form1Test)
#include "Form1Test.moc"
