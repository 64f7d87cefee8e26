#include "Fenstertest.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

enum class Antwort { Ok, Enter, Abbrechen, Escape, SchliessfeldDerAbfrage };
enum class Hilfe { NieGezeigt, Sichtbar, Versteckt, Geschlossen };
Q_DECLARE_METATYPE(Antwort)
// How a window over the main window goes.
enum class Weg { BeendenInDerHilfe, SchliessfeldDerHilfe, AbfrageMitEscape, AbfrageAbgebrochen };
Q_DECLARE_METATYPE(Hilfe)
Q_DECLARE_METATYPE(Weg)

namespace {

// Notices the Quit event by which QCoreApplication::quit() ends the loop.
class Beendenwache : public QObject {
public:
    Beendenwache() { QCoreApplication::instance()->installEventFilter(this); }
    bool beendet = false;

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override
    {
        if (ziel == QCoreApplication::instance() && ereignis->type() == QEvent::Quit)
            beendet = true;
        return false;
    }
};

} // namespace

// The help window's states, and the ways out of the application.
class Form2Test : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<Form1> form;
    std::unique_ptr<Form1Elemente> fenster;
    // The answer to the exit question; without one the real box asks.
    std::optional<bool> antwort;
    int fragen = 0;

    Form2* hilfe() const { return form->hilfe(); }

    int hilfefenster() const
    {
        int anzahl = 0;
        for (QWidget* oben : QApplication::topLevelWidgets())
            anzahl += qobject_cast<Form2*>(oben) != nullptr;
        return anzahl;
    }

    // Runs the application's event loop with the given action and tells
    // whether the action ended it. If it did not, a call queued behind it and
    // behind anything the action queued ends the loop with exit(), which,
    // unlike quit(), closes no window. No timer decides the outcome.
    static bool endetDieSchleife(const std::function<void()>& aktion)
    {
        Beendenwache wache;
        QTimer::singleShot(0, &wache, [&wache, &aktion] {
            aktion();
            QTimer::singleShot(0, &wache, [&wache] {
                if (!wache.beendet)
                    QCoreApplication::exit(1);
            });
        });
        return QApplication::exec() == 0 && wache.beendet;
    }

    // Clicks "Beenden" on the main window; the real box goes to beantworte.
    bool beendenMit(const std::function<void(QMessageBox*)>& beantworte)
    {
        return endetDieSchleife([this, beantworte] {
            QTimer::singleShot(0, form.get(), [beantworte] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                QVERIFY(box);
                beantworte(box);
            });
            fenster->command(1)->click();
        });
    }

    bool beendenMit(bool ok)
    {
        antwort = ok;
        return endetDieSchleife([this] { fenster->command(1)->click(); });
    }

    void hilfeIn(Hilfe zustand)
    {
        if (zustand == Hilfe::NieGezeigt)
            return;
        fenster->command(2)->click();
        if (zustand == Hilfe::Versteckt)
            hilfe()->findChild<QPushButton*>("Command1")->click();
        if (zustand == Hilfe::Geschlossen)
            hilfe()->close();
    }

private slots:
    void init()
    {
        antwort.reset();
        fragen = 0;
        form = std::make_unique<Form1>([this](QWidget* ueber, std::function<void(bool)> weiter) {
            ++fragen;
            if (antwort)
                weiter(*antwort);
            else
                beendenFragen(ueber, std::move(weiter));
        });
        fenster = std::make_unique<Form1Elemente>(*form);
        form->load();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

    void cleanup()
    {
        fenster.reset();
        form.reset();
        QCOMPARE(hilfefenster(), 0);
    }

    void hilfefensterSiehtAusWieDefiniert()
    {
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
            QCOMPARE(bild->pixmap().deviceIndependentSize().toSize(), bild->size());
            QCOMPARE(bild->focusPolicy(), Qt::NoFocus);
        }

        QPushButton* beenden = hilfe()->findChild<QPushButton*>("Command1");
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

    // Run as it is (the help window is wider than the 800 × 800 offscreen
    // screen, the main window fits) and at a scale factor of 2, where neither
    // fits: a window that fits is centred, any other keeps its title bar on
    // the screen, at the edge where it does not fit.
    void fensterLiegenAufDemSchirm()
    {
        fenster->command(2)->click();
        for (QWidget* oben : {static_cast<QWidget*>(form.get()), static_cast<QWidget*>(hilfe())}) {
            QVERIFY(QTest::qWaitForWindowExposed(oben));
            const QRect frei = oben->screen()->availableGeometry();
            const int titel = oben->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, oben);
            const bool breitGenug = oben->width() <= frei.width();
            const bool hochGenug = oben->height() + titel <= frei.height();
            const QRect rahmen = oben->frameGeometry();
            QVERIFY(frei.contains(rahmen.topLeft()));
            if (breitGenug && hochGenug)
                QVERIFY((oben->geometry().center() - frei.center()).manhattanLength() <= 1);
            if (!breitGenug)
                QCOMPARE(rahmen.left(), frei.left());
            if (!hochGenug)
                QCOMPARE(rahmen.top(), frei.top());
        }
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
        auto* hilfeKnopf = fenster->command(2);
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
        fenster->command(2)->click();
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
        QVERIFY(hilfe()->close());
        QVERIFY(!hilfe()->isVisible());
        QVERIFY(form->isVisible());
        hilfeKnopf->click();
        QVERIFY(QTest::qWaitForWindowExposed(hilfe()));
        QCOMPARE(hilfe()->grab().toImage(), vorher);
    }

    void hauptfensterRechnetBeiOffenerHilfe()
    {
        fenster->command(2)->click();
        auto* feld = form->findChild<QLineEdit*>("Text1_0");
        feld->setText(QStringLiteral("1000"));
        QCOMPARE(form->findChild<QLabel*>("Label1_4")->text(),
                 QStringLiteral("Schneeregellast = 3,65  kN/m²").replace(',', QLocale::system().decimalPoint()));
        QVERIFY(hilfe()->isVisible());
    }

    // The real box, answered as a user can answer it.
    void abfrageSiehtAusWieDefiniert_data()
    {
        QTest::addColumn<Antwort>("wie");
        QTest::addColumn<bool>("endet");
        QTest::newRow("ok") << Antwort::Ok << true;
        QTest::newRow("enterIstOk") << Antwort::Enter << true;
        QTest::newRow("abbrechen") << Antwort::Abbrechen << false;
        QTest::newRow("escapeIstAbbrechen") << Antwort::Escape << false;
        QTest::newRow("schliessfeldIstAbbrechen") << Antwort::SchliessfeldDerAbfrage << false;
    }

    void abfrageSiehtAusWieDefiniert()
    {
        QFETCH(Antwort, wie);
        QFETCH(bool, endet);
        bool geprueft = false;
        const bool beendet = beendenMit([&geprueft, wie](QMessageBox* box) {
            QCOMPARE(box->windowTitle(), QStringLiteral("Abfrage"));
            QCOMPARE(box->text(), QStringLiteral("Sind Sie sicher, dass Sie das Programm beenden wollen?"));
            QCOMPARE(box->icon(), QMessageBox::Warning);
            QCOMPARE(box->windowModality(), Qt::ApplicationModal);
            QCOMPARE(box->standardButtons(), QMessageBox::Ok | QMessageBox::Cancel);
            QCOMPARE(box->defaultButton(), box->button(QMessageBox::Ok));
            QCOMPARE(box->button(QMessageBox::Ok)->text().remove('&'), QStringLiteral("OK"));
            QCOMPARE(box->button(QMessageBox::Cancel)->text().remove('&'), QStringLiteral("Abbrechen"));
            geprueft = true;
            switch (wie) {
            case Antwort::Ok:
                box->button(QMessageBox::Ok)->click();
                break;
            case Antwort::Enter:
                QTest::keyClick(box, Qt::Key_Return);
                break;
            case Antwort::Abbrechen:
                box->button(QMessageBox::Cancel)->click();
                break;
            case Antwort::Escape:
                QTest::keyClick(box, Qt::Key_Escape);
                break;
            case Antwort::SchliessfeldDerAbfrage:
                box->close();
                break;
            }
        });
        QVERIFY(geprueft);
        QCOMPARE(beendet, endet);
        QCOMPARE(form->isVisible(), !endet);
        QVERIFY(!QApplication::activeModalWidget());
    }

    // Where no window manager activates the next window (the browser), the
    // program gives the keyboard back: to the button that opened the window.
    void tastaturKehrtZurueck_data()
    {
        QTest::addColumn<Weg>("weg");
        QTest::addColumn<int>("knopf");
        QTest::newRow("beendenInDerHilfe") << Weg::BeendenInDerHilfe << 2;
        QTest::newRow("schliessfeldDerHilfe") << Weg::SchliessfeldDerHilfe << 2;
        QTest::newRow("abfrageMitEscape") << Weg::AbfrageMitEscape << 1;
        QTest::newRow("abfrageAbgebrochen") << Weg::AbfrageAbgebrochen << 1;
    }

    void tastaturKehrtZurueck()
    {
        QFETCH(Weg, weg);
        QFETCH(int, knopf);
        fenster->command(knopf)->setFocus();
        switch (weg) {
        case Weg::BeendenInDerHilfe:
        case Weg::SchliessfeldDerHilfe:
            fenster->command(2)->click();
            QVERIFY(QTest::qWaitForWindowActive(hilfe()));
            if (weg == Weg::BeendenInDerHilfe)
                hilfe()->findChild<QPushButton*>("Command1")->click();
            else
                hilfe()->close();
            break;
        case Weg::AbfrageMitEscape:
        case Weg::AbfrageAbgebrochen:
            QVERIFY(!beendenMit([weg](QMessageBox* box) {
                if (weg == Weg::AbfrageMitEscape)
                    QTest::keyClick(box, Qt::Key_Escape);
                else
                    box->button(QMessageBox::Cancel)->click();
            }));
            break;
        }
        QTRY_COMPARE(QApplication::activeWindow(), form.get());
        QCOMPARE(QApplication::focusWidget(), fenster->command(knopf));
    }

    void abbrechenAendertNichts_data()
    {
        QTest::addColumn<Hilfe>("hilfeZustand");
        QTest::newRow("ohneHilfe") << Hilfe::NieGezeigt;
        QTest::newRow("mitHilfe") << Hilfe::Sichtbar;
    }

    void abbrechenAendertNichts()
    {
        QFETCH(Hilfe, hilfeZustand);
        fenster->combo(2)->setCurrentIndex(2);
        fenster->text1(1)->setText(QStringLiteral("20"));
        hilfeIn(hilfeZustand);
        const Schnappschuss vorher = fenster->schnappschuss();
        QVERIFY(!beendenMit(false));
        QCOMPARE(fragen, 1);
        QVERIFY(form->isVisible());
        QCOMPARE(fenster->schnappschuss(), vorher);
    }

    void okBeendetDieAnwendung_data()
    {
        QTest::addColumn<Hilfe>("hilfeZustand");
        QTest::newRow("hilfeNieGezeigt") << Hilfe::NieGezeigt;
        QTest::newRow("hilfeSichtbar") << Hilfe::Sichtbar;
        QTest::newRow("hilfeVersteckt") << Hilfe::Versteckt;
        QTest::newRow("hilfeGeschlossen") << Hilfe::Geschlossen;
    }

    void okBeendetDieAnwendung()
    {
        QFETCH(Hilfe, hilfeZustand);
        hilfeIn(hilfeZustand);
        QVERIFY(beendenMit(true));
        QCOMPARE(fragen, 1);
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
            fenster->command(2)->click();
        QVERIFY(endetDieSchleife([this] { form->close(); }));
        QCOMPARE(fragen, 0);
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(!form->isVisible());
        QVERIFY(!hilfe()->isVisible());
    }
};

FENSTERTEST_MAIN(Form2Test)
#include "Form2Test.moc"
