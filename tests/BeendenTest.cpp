#include "Fenstertest.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <optional>

enum class Antwort { Ok, Enter, Abbrechen, Escape, SchliessfeldDerAbfrage };
enum class Hilfe { NieGezeigt, Sichtbar, Versteckt, Geschlossen };
// QTest keeps data columns as QVariant, so the enums have to be metatypes for addColumn and
// QFETCH.
Q_DECLARE_METATYPE(Antwort)
Q_DECLARE_METATYPE(Hilfe)

namespace {

// Notices the Quit event by which QCoreApplication::quit() ends the loop.
class Beendenwache : public QObject {
public:
    // A filter on the application object sees the events of the main thread's other objects too,
    // which is why eventFilter checks the target. QObject's destructor takes the filter off again,
    // so a guard serves one run of the loop.
    Beendenwache() { QCoreApplication::instance()->installEventFilter(this); }
    bool beendet = false;

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override
    {
        if (ziel == QCoreApplication::instance() && ereignis->type() == QEvent::Quit)
            beendet = true;
        // False lets the Quit event go on to the application; true would swallow it, and the loop
        // would not end.
        return false;
    }
};

} // namespace

// The exit question and the ways out of the application.
class BeendenTest : public Fenstertest {
    Q_OBJECT

public:
    // The answer to the exit question, where a test gives one; without one the
    // real box asks.
    BeendenTest()
        : Fenstertest([this](QWidget* ueber, std::function<void(bool)> weiter) {
              ++fragen;
              if (antwort)
                  weiter(*antwort);
              else
                  beendenFragen(ueber, std::move(weiter));
          })
    {
    }

private:
    std::optional<bool> antwort;
    int fragen = 0;

    // Runs the application's event loop with the given action and tells
    // whether the action ended it. If it did not, a call queued behind it and
    // behind anything the action queued ends the loop with exit(), which,
    // unlike quit(), closes no window. No timer decides the outcome.
    static bool endetDieSchleife(const std::function<void()>& aktion)
    {
        // Also the context object of both timers: a call still pending when the function returns
        // is dropped with it and cannot reach the next test.
        Beendenwache wache;
        QTimer::singleShot(0, &wache, [&wache, &aktion] {
            aktion();
            QTimer::singleShot(0, &wache, [&wache] {
                if (!wache.beendet)
                    QCoreApplication::exit(1);
            });
        });
        // exec() returns 0 after quit() and 1 after the fallback; the flag also rules out an
        // exit(0) that sent no Quit event.
        return QApplication::exec() == 0 && wache.beendet;
    }

    // Clicks "Beenden" on the main window; the real box goes to beantworte.
    bool beendenMit(const std::function<void(QMessageBox*)>& beantworte)
    {
        return endetDieSchleife([this, beantworte] {
            // Queued before the click, and so ahead of the fallback that endetDieSchleife queues
            // after the action: the box gets its answer before the loop can be ended with 1.
            QTimer::singleShot(0, form.get(), [beantworte] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                // On failure QVERIFY returns from this lambda only and the test method goes on; a
                // test that must stop there needs a flag of its own, such as geprueft below.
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

    // Each state but NieGezeigt starts with the main window's button. From there Versteckt goes
    // through the help's own button and Geschlossen through close(), two different ways for the
    // window to vanish.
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
    // QTest calls this before each data row. It hides the init() of the base class, so it has to
    // call that one itself.
    void init()
    {
        antwort.reset();
        fragen = 0;
        Fenstertest::init();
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

    // Checks the box first, then answers it the way the row names. A comparison that fails in the
    // lambda returns before geprueft is set, and the check after the loop then stops the test.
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
                // To the focused button, as the keyboard sends it: OK.
                QTRY_COMPARE(QApplication::focusWidget(), box->button(QMessageBox::Ok));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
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
    // program gives the keyboard back: to "Beenden", which opened the box.
    void tastaturKehrtZurueck_data()
    {
        QTest::addColumn<bool>("mitEscape");
        QTest::newRow("abfrageMitEscape") << true;
        QTest::newRow("abfrageAbgebrochen") << false;
    }

    void tastaturKehrtZurueck()
    {
        QFETCH(bool, mitEscape);
        // click() does not move the focus, so the button is given it beforehand; otherwise there
        // would be nothing definite to return to.
        fenster->command(1)->setFocus();
        QVERIFY(!beendenMit([mitEscape](QMessageBox* box) {
            if (mitEscape)
                QTest::keyClick(box, Qt::Key_Escape);
            else
                box->button(QMessageBox::Cancel)->click();
        }));
        // Activation arrives through the event loop, so it is awaited before the focus is
        // compared.
        QTRY_COMPARE(QApplication::activeWindow(), form.get());
        QCOMPARE(QApplication::focusWidget(), fenster->command(1));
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
        // Values other than the window's defaults, so that a cancel which reset the inputs would
        // change something.
        fenster->combo(2)->setCurrentIndex(2);
        fenster->text1(1)->setText(QStringLiteral("20"));
        hilfeIn(hilfeZustand);
        // Taken once the help is in place, as opening it belongs to the starting state and not to
        // what the cancelled question might alter.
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
        // Closing goes past the question, so fragen stays 0. Qt's quit on the last closed window
        // would wait for a visible help window, so with the help open the main window has to bring
        // the end about itself.
        QVERIFY(endetDieSchleife([this] { form->close(); }));
        QCOMPARE(fragen, 0);
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(!form->isVisible());
        QVERIFY(!hilfe()->isVisible());
    }
};

FENSTERTEST_MAIN(BeendenTest)
#include "BeendenTest.moc"
