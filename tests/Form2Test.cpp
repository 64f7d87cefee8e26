#include "Fenstertest.h"

#include "Form1.h"
#include "Form2.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <functional>
#include <memory>

// The help window's states, and the ways out of the application.
class Form2Test : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<Form1> form;

    Form2* hilfe() const { return form->hilfe(); }
    QPushButton* knopf(QWidget* fenster, const char* name) const
    {
        return fenster->findChild<QPushButton*>(QString::fromLatin1(name));
    }

    int hilfefenster() const
    {
        int anzahl = 0;
        for (QWidget* fenster : QApplication::topLevelWidgets())
            anzahl += qobject_cast<Form2*>(fenster) != nullptr;
        return anzahl;
    }

    struct Zustand {
        int zone;
        QString hoehe;
        int dach;
        QString neigung;
        QString zeile4;
        QString zeile5;
        Lastwerte werte;
        bool hilfeSichtbar;
    };

    Zustand zustand() const
    {
        return {form->findChild<QComboBox*>("Combo1")->currentIndex(), form->findChild<QLineEdit*>("Text1_0")->text(),
                form->findChild<QComboBox*>("Combo2")->currentIndex(), form->findChild<QLineEdit*>("Text1_1")->text(),
                form->findChild<QLabel*>("Label1_4")->text(), form->findChild<QLabel*>("Label1_5")->text(),
                form->lastwerte(), hilfe()->isVisible()};
    }

    static void vergleiche(const Zustand& a, const Zustand& b)
    {
        QCOMPARE(a.zone, b.zone);
        QCOMPARE(a.hoehe, b.hoehe);
        QCOMPARE(a.dach, b.dach);
        QCOMPARE(a.neigung, b.neigung);
        QCOMPARE(a.zeile4, b.zeile4);
        QCOMPARE(a.zeile5, b.zeile5);
        QCOMPARE(a.werte.s0, b.werte.s0);
        QCOMPARE(a.werte.s, b.werte.s);
        QCOMPARE(a.werte.mu1, b.werte.mu1);
        QCOMPARE(a.werte.mu2, b.werte.mu2);
        QCOMPARE(a.hilfeSichtbar, b.hilfeSichtbar);
    }

    // Runs the application's event loop with the given action; true when the
    // loop ended by itself. A loop still running after half a second is ended
    // with exit(), which, unlike quit(), closes no window.
    static bool endetDieSchleife(const std::function<void()>& aktion)
    {
        QObject wache;
        QTimer::singleShot(0, &wache, aktion);
        QTimer::singleShot(500, &wache, [] { QCoreApplication::exit(1); });
        return QApplication::exec() == 0;
    }

    // Clicks "Beenden" on the main window and hands the confirmation box to antwort.
    bool beendenMit(const std::function<void(QMessageBox*)>& antwort)
    {
        return endetDieSchleife([this, antwort] {
            QTimer::singleShot(0, form.get(), [antwort] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                QVERIFY(box);
                antwort(box);
            });
            knopf(form.get(), "Command1")->click();
        });
    }

    // The close request of the window manager's close box.
    bool schliessen()
    {
        return endetDieSchleife([this] { form->close(); });
    }

private slots:
    void init()
    {
        form = std::make_unique<Form1>();
        form->load();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

    void cleanup()
    {
        form.reset();
        QCOMPARE(hilfefenster(), 0);
    }

    void hilfefensterSiehtAusWieDefiniert()
    {
        QCOMPARE(hilfefenster(), 1);
        QVERIFY(!hilfe()->isVisible());
        knopf(form.get(), "Command2")->click();
        QVERIFY(QTest::qWaitForWindowExposed(hilfe()));
        QCOMPARE(hilfe()->windowTitle(), QStringLiteral("Hilfe"));
        QCOMPARE(hilfe()->size(), QSize(824, 647));
        // The offscreen screen is smaller than the help window, which it may push a little.
        QVERIFY((hilfe()->geometry().center() - hilfe()->screen()->availableGeometry().center()).manhattanLength() <= 4);
        QVERIFY(!hilfe()->parentWidget());
        QVERIFY(!hilfe()->isModal());
        QVERIFY(hilfe()->frameGeometry().contains(form->frameGeometry()));

        const auto bilder = hilfe()->findChildren<QLabel*>();
        QCOMPARE(bilder.size(), 2);
        QCOMPARE(bilder[0]->geometry(), QRect(8, 8, 400, 630));
        QCOMPARE(bilder[1]->geometry(), QRect(416, 8, 400, 627));
        for (QLabel* bild : bilder) {
            QCOMPARE(bild->pixmap().deviceIndependentSize().toSize(), bild->size());
            QCOMPARE(bild->focusPolicy(), Qt::NoFocus);
        }

        QPushButton* beenden = knopf(hilfe(), "Command1");
        QVERIFY(beenden);
        QCOMPARE(beenden->text(), QStringLiteral("Beenden"));
        QCOMPARE(beenden->geometry(), QRect(704, 592, 89, 33));
        QCOMPARE(beenden->font().pointSizeF(), 9.75);
        QVERIFY(!beenden->isDefault() && !beenden->autoDefault());
        QVERIFY(bilder[1]->geometry().contains(beenden->geometry()));
        // Drawn above the picture: the button is the later sibling.
        QVERIFY(hilfe()->children().indexOf(beenden) > hilfe()->children().indexOf(bilder[1]));
        for (QWidget* kind : hilfe()->findChildren<QWidget*>())
            QCOMPARE(kind->focusPolicy() != Qt::NoFocus, kind == beenden);
    }

    void bilderSindBeschrieben()
    {
        for (const char* name : {"Image1", "Image2"}) {
            QAccessibleInterface* bild = QAccessible::queryAccessibleInterface(hilfe()->findChild<QLabel*>(name));
            QVERIFY(bild->text(QAccessible::Name).startsWith(QStringLiteral("Formbeiwerte")));
            QVERIFY(bild->text(QAccessible::Description).contains(QStringLiteral("µ1 = (60 − α) / 30")));
        }
        QAccessibleInterface* knopf = QAccessible::queryAccessibleInterface(hilfe()->findChild<QPushButton*>("Command1"));
        QCOMPARE(knopf->text(QAccessible::Name), QStringLiteral("Beenden"));
    }

    void hilfeZeigtImmerDasEineFenster()
    {
        auto* hilfeKnopf = knopf(form.get(), "Command2");
        Form2* erstes = hilfe();
        hilfeKnopf->click();
        hilfeKnopf->click();
        QVERIFY(hilfe()->isVisible());
        QCOMPARE(hilfe(), erstes);
        QCOMPARE(hilfefenster(), 1);

        hilfe()->showMinimized();
        hilfeKnopf->click();
        QVERIFY(!(hilfe()->windowState() & Qt::WindowMinimized));
        QCOMPARE(hilfefenster(), 1);
    }

    void beendenImHilfefensterVersteckt()
    {
        knopf(form.get(), "Command2")->click();
        const Zustand vorher = zustand();
        knopf(hilfe(), "Command1")->click();
        QVERIFY(!hilfe()->isVisible());
        QVERIFY(form->isVisible());
        QVERIFY(!QApplication::activeModalWidget());
        Zustand nachher = zustand();
        nachher.hilfeSichtbar = true;
        vergleiche(nachher, vorher);
        knopf(form.get(), "Command2")->click();
        QVERIFY(hilfe()->isVisible());
    }

    void schliessfeldDesHilfefenstersUndWiederHilfe()
    {
        auto* hilfeKnopf = knopf(form.get(), "Command2");
        hilfeKnopf->click();
        const QImage vorher = hilfe()->grab().toImage();
        QVERIFY(hilfe()->close());
        QVERIFY(!hilfe()->isVisible());
        QVERIFY(form->isVisible());
        hilfeKnopf->click();
        QVERIFY(QTest::qWaitForWindowExposed(hilfe()));
        QCOMPARE(hilfe()->grab().toImage(), vorher);
    }

    void hauptfensterRechnetBeiOffenerHilfe()
    {
        knopf(form.get(), "Command2")->click();
        auto* feld = form->findChild<QLineEdit*>("Text1_0");
        feld->setText(QStringLiteral("1000"));
        QCOMPARE(form->findChild<QLabel*>("Label1_4")->text(),
                 QStringLiteral("Schneeregellast = 3,65  kN/m²").replace(',', QLocale::system().decimalPoint()));
        QVERIFY(hilfe()->isVisible());
    }

    void abfrageSiehtAusWieDefiniert()
    {
        bool geprueft = false;
        beendenMit([&geprueft](QMessageBox* box) {
            QCOMPARE(box->windowTitle(), QStringLiteral("Abfrage"));
            QCOMPARE(box->text(), QStringLiteral("Sind Sie sicher, dass Sie das Programm beenden wollen?"));
            QCOMPARE(box->icon(), QMessageBox::Warning);
            QCOMPARE(box->windowModality(), Qt::ApplicationModal);
            QCOMPARE(box->standardButtons(), QMessageBox::Ok | QMessageBox::Cancel);
            QCOMPARE(box->defaultButton(), box->button(QMessageBox::Ok));
            QCOMPARE(box->button(QMessageBox::Ok)->text().remove('&'), QStringLiteral("OK"));
            QCOMPARE(box->button(QMessageBox::Cancel)->text().remove('&'), QStringLiteral("Abbrechen"));
            geprueft = true;
            box->button(QMessageBox::Cancel)->click();
        });
        QVERIFY(geprueft);
    }

    void abbrechenAendertNichts_data()
    {
        QTest::addColumn<int>("art");
        QTest::addColumn<bool>("hilfeOffen");
        QTest::newRow("abbrechenOhneHilfe") << 0 << false;
        QTest::newRow("abbrechenMitHilfe") << 0 << true;
        QTest::newRow("escape") << 1 << false;
        QTest::newRow("schliessfeldDerAbfrage") << 2 << true;
    }

    void abbrechenAendertNichts()
    {
        QFETCH(int, art);
        QFETCH(bool, hilfeOffen);
        form->findChild<QComboBox*>("Combo2")->setCurrentIndex(2);
        form->findChild<QLineEdit*>("Text1_1")->setText(QStringLiteral("20"));
        if (hilfeOffen)
            knopf(form.get(), "Command2")->click();
        const Zustand vorher = zustand();
        const bool beendet = beendenMit([art](QMessageBox* box) {
            if (art == 0)
                box->button(QMessageBox::Cancel)->click();
            else if (art == 1)
                QTest::keyClick(box, Qt::Key_Escape);
            else
                box->close();
        });
        QVERIFY(!beendet);
        QVERIFY(form->isVisible());
        vergleiche(zustand(), vorher);
    }

    void okBeendetDieAnwendung_data()
    {
        QTest::addColumn<QString>("hilfeZustand");
        QTest::newRow("hilfeNieGezeigt") << "nie";
        QTest::newRow("hilfeSichtbar") << "sichtbar";
        QTest::newRow("hilfeVersteckt") << "versteckt";
        QTest::newRow("hilfeGeschlossen") << "geschlossen";
        QTest::newRow("okPerEnter") << "enter";
    }

    void okBeendetDieAnwendung()
    {
        QFETCH(QString, hilfeZustand);
        if (hilfeZustand != "nie" && hilfeZustand != "enter")
            knopf(form.get(), "Command2")->click();
        if (hilfeZustand == "versteckt")
            knopf(hilfe(), "Command1")->click();
        if (hilfeZustand == "geschlossen")
            hilfe()->close();
        const bool perEnter = hilfeZustand == "enter";
        QVERIFY(beendenMit([perEnter](QMessageBox* box) {
            if (perEnter)
                QTest::keyClick(box, Qt::Key_Return);
            else
                box->button(QMessageBox::Ok)->click();
        }));
        QVERIFY(!form->isVisible());
        QVERIFY(!hilfe()->isVisible());
    }

    void schliessfeldDesHauptfenstersBeendetOhneFrage_data()
    {
        QTest::addColumn<bool>("hilfeOffen");
        QTest::newRow("ohneHilfe") << false;
        QTest::newRow("beiOffenerHilfe") << true;
    }

    void schliessfeldDesHauptfenstersBeendetOhneFrage()
    {
        QFETCH(bool, hilfeOffen);
        if (hilfeOffen)
            knopf(form.get(), "Command2")->click();
        QVERIFY(schliessen());
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(!form->isVisible());
        QVERIFY(!hilfe()->isVisible());
    }
};

FENSTERTEST_MAIN(Form2Test)
#include "Form2Test.moc"
