#include "Fenstertest.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

// How the help window goes.
enum class Weg { BeendenInDerHilfe, SchliessfeldDerHilfe };
// addColumn and QFETCH carry test data through Qt's meta-type system, so Weg has to be known
// there.
Q_DECLARE_METATYPE(Weg)

// The help window: how it looks, and its states beside the main window.
class Form2Test : public Fenstertest {
    Q_OBJECT

private slots:
    void hilfefensterSiehtAusWieDefiniert()
    {
        // The help window exists, hidden, before the first click; the click merely shows it.
        QCOMPARE(hilfefenster(), 1);
        QVERIFY(!hilfe()->isVisible());
        fenster->command(2)->click();
        QVERIFY(QTest::qWaitForWindowExposed(hilfe()));
        QCOMPARE(hilfe()->windowTitle(), QStringLiteral("Hilfe"));
        QCOMPARE(hilfe()->size(), QSize(824, 647));
        QVERIFY(!hilfe()->parentWidget());
        QVERIFY(!hilfe()->isModal());
        QVERIFY(hilfe()->frameGeometry().contains(form->frameGeometry()));

        const auto bilder = hilfe()->findChildren<QLabel*>();
        QCOMPARE(bilder.size(), 2);
        QCOMPARE(bilder[0]->geometry(), QRect(8, 8, 400, 630));
        QCOMPARE(bilder[1]->geometry(), QRect(416, 8, 400, 627));
        for (QLabel* bild : bilder) {
            // Compared in device-independent pixels, so a picture of 800 × 1260 pixels at ratio 2
            // still counts as 400 × 630 and fills its label unscaled.
            QCOMPARE(bild->pixmap().deviceIndependentSize().toSize(), bild->size());
            QCOMPARE(bild->focusPolicy(), Qt::NoFocus);
        }

        QPushButton* beenden = hilfe()->findChild<QPushButton*>("Command1");
        QVERIFY(beenden);
        QCOMPARE(beenden->text(), QStringLiteral("Beenden"));
        QCOMPARE(beenden->geometry(), QRect(704, 592, 89, 33));
        QCOMPARE(beenden->font().pointSizeF(), 9.75);
        QVERIFY(!beenden->isDefault() && !beenden->autoDefault());
        // The button spans x 704 to 792 and y 592 to 624, inside the second picture's 416 to 815
        // and 8 to 634.
        QVERIFY(bilder[1]->geometry().contains(beenden->geometry()));
        // Drawn above the picture: the button is the later sibling.
        QVERIFY(hilfe()->children().indexOf(beenden) > hilfe()->children().indexOf(bilder[1]));
        // Both sides are booleans: a widget may take the focus exactly when it is the button, so
        // labels or containers added later must stay out of the tab order.
        for (QWidget* kind : hilfe()->findChildren<QWidget*>())
            QCOMPARE(kind->focusPolicy() != Qt::NoFocus, kind == beenden);
    }

    // Run as it is (the help window is wider than the 800 × 800 offscreen
    // screen, the main window fits) and at a scale factor of 2, where neither
    // fits: a window that fits is centred, any other keeps its title bar on
    // the screen, at the edge where it does not fit.
    void fensterLiegenAufDemSchirm()
    {
        fenster->command(2)->click();
        // The casts give both pointers one common type, without which the braced list has no
        // element type.
        for (QWidget* oben : {static_cast<QWidget*>(form.get()), static_cast<QWidget*>(hilfe())}) {
            QVERIFY(QTest::qWaitForWindowExposed(oben));
            const QRect frei = oben->screen()->availableGeometry();
            // height() leaves out the frame, so the title bar is added before asking whether the
            // window fits. On an 800 × 800 screen the help window, 824 wide, is too wide but not
            // too high: its left edge must then meet the screen's left edge, while its top is held
            // just by the check that the corner is on the screen.
            const int titel = oben->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, oben);
            const bool breitGenug = oben->width() <= frei.width();
            const bool hochGenug = oben->height() + titel <= frei.height();
            const QRect rahmen = oben->frameGeometry();
            QVERIFY(frei.contains(rahmen.topLeft()));
            // One pixel of tolerance, because an odd remainder cannot be split evenly.
            if (breitGenug && hochGenug)
                QVERIFY((oben->geometry().center() - frei.center()).manhattanLength() <= 1);
            if (!breitGenug)
                QCOMPARE(rahmen.left(), frei.left());
            if (!hochGenug)
                QCOMPARE(rahmen.top(), frei.top());
        }
    }

    // Screen readers hear both windows as windows, with their titles.
    void fensterSindFensterFuerBildschirmleser()
    {
        // This fenster hides the fixture's member of the same name; inside the loop it is the
        // top-level window being checked.
        for (QWidget* fenster : {static_cast<QWidget*>(form.get()), static_cast<QWidget*>(hilfe())}) {
            QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(fenster);
            QVERIFY(zugang);
            QCOMPARE(zugang->role(), QAccessible::Window);
            QCOMPARE(zugang->text(QAccessible::Name), fenster->windowTitle());
        }
    }

    void bilderSindBeschrieben()
    {
        for (const char* name : {"Image1", "Image2"}) {
            QAccessibleInterface* bild = QAccessible::queryAccessibleInterface(hilfe()->findChild<QLabel*>(name));
            QVERIFY(bild->text(QAccessible::Name).startsWith(QStringLiteral("Formbeiwerte")));
            QVERIFY(bild->text(QAccessible::Description).contains(QStringLiteral("µ1 = (60 − α) / 30")));
        }
        QAccessibleInterface* knopf =
            QAccessible::queryAccessibleInterface(hilfe()->findChild<QPushButton*>("Command1"));
        QCOMPARE(knopf->text(QAccessible::Name), QStringLiteral("Beenden"));
    }

    void hilfeZeigtImmerDasEineFenster()
    {
        auto* hilfeKnopf = fenster->command(2);
        Form2* erstes = hilfe();
        hilfeKnopf->click();
        hilfeKnopf->click();
        QVERIFY(hilfe()->isVisible());
        // The same pointer, not merely an equal count, shows that the second click did not replace
        // the window.
        QCOMPARE(hilfe(), erstes);
        QCOMPARE(hilfefenster(), 1);

        hilfe()->showMinimized();
        hilfeKnopf->click();
        // isVisible() is also true for a minimized window, so the state flag is what tells whether
        // the click restored it.
        QVERIFY(!(hilfe()->windowState() & Qt::WindowMinimized));
        QCOMPARE(hilfefenster(), 1);
    }

    void beendenImHilfefensterVersteckt()
    {
        fenster->command(2)->click();
        // Taken while the help is open. After closing, hilfeSichtbar is the one field expected to
        // differ; it is set back to true so that the comparison covers all the others at once.
        const Schnappschuss vorher = fenster->schnappschuss();
        hilfe()->findChild<QPushButton*>("Command1")->click();
        QVERIFY(!hilfe()->isVisible());
        QVERIFY(form->isVisible());
        QVERIFY(!QApplication::activeModalWidget());
        Schnappschuss nachher = fenster->schnappschuss();
        nachher.hilfeSichtbar = true;
        QCOMPARE(nachher, vorher);
        fenster->command(2)->click();
        QVERIFY(hilfe()->isVisible());
    }

    void schliessfeldDesHilfefenstersUndWiederHilfe()
    {
        auto* hilfeKnopf = fenster->command(2);
        hilfeKnopf->click();
        const QImage vorher = hilfe()->grab().toImage();
        // close() returns true when the window accepts the close event. The window must survive
        // this as an object, since hilfe() is used again right after.
        QVERIFY(hilfe()->close());
        QVERIFY(!hilfe()->isVisible());
        QVERIFY(form->isVisible());
        hilfeKnopf->click();
        QVERIFY(QTest::qWaitForWindowExposed(hilfe()));
        // A pixel comparison: the reopened window must look as it did before closing, including
        // the state of its button.
        QCOMPARE(hilfe()->grab().toImage(), vorher);
    }

    void hauptfensterRechnetBeiOffenerHilfe()
    {
        fenster->command(2)->click();
        auto* feld = form->findChild<QLineEdit*>("Text1_0");
        feld->setText(QStringLiteral("1000"));
        // The expected text is written with a comma, which is then swapped for the system's
        // decimal separator, so an English system expects 3.65.
        QCOMPARE(form->findChild<QLabel*>("Label1_4")->text(),
                 QStringLiteral("Schneeregellast = 3,65  kN/m²").replace(',', QLocale::system().decimalPoint()));
        QVERIFY(hilfe()->isVisible());
    }

    // Where no window manager activates the next window (the browser), the
    // program gives the keyboard back: to the button that opened the window.
    void tastaturKehrtZurueck_data()
    {
        // The column name must match the variable in QFETCH. Qt Test pairs this function with the
        // test by the _data suffix and runs the test once per row.
        QTest::addColumn<Weg>("weg");
        QTest::newRow("beendenInDerHilfe") << Weg::BeendenInDerHilfe;
        QTest::newRow("schliessfeldDerHilfe") << Weg::SchliessfeldDerHilfe;
    }

    void tastaturKehrtZurueck()
    {
        QFETCH(Weg, weg);
        // click() does not move the focus, so the button gets it first; otherwise there would be
        // nothing to return to.
        fenster->command(2)->setFocus();
        fenster->command(2)->click();
        QVERIFY(QTest::qWaitForWindowActive(hilfe()));
        if (weg == Weg::BeendenInDerHilfe)
            hilfe()->findChild<QPushButton*>("Command1")->click();
        else
            hilfe()->close();
        // Activation arrives through the event loop, hence the retrying comparison; once the main
        // window is active, the focus must already be right.
        QTRY_COMPARE(QApplication::activeWindow(), form.get());
        QCOMPARE(QApplication::focusWidget(), fenster->command(2));
    }
};

FENSTERTEST_MAIN(Form2Test)
#include "Form2Test.moc"
