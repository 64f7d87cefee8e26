#include "Fenstertest.h"

#include "Rechnen.h"

#include <QClipboard>

#include <cmath>
#include <cstring>
#include <random>

// Thousands of random user actions from a fixed seed; after each one the two
// result lines must be what the core computes from what the controls hold.
class DauerTest : public Fenstertest {
    Q_OBJECT

public:
    // "Beenden" is answered with Abbrechen.
    DauerTest() : Fenstertest([](QWidget*, const std::function<void(bool)>& weiter) { weiter(false); }) {}

private:
    // Taken from the window once at the start and from then on only passed to Rechnen, so a
    // deviation is not covered up by copying again.
    Lastwerte nebenher;
    // The generator yields the same numbers in each run, but the standard leaves the
    // distribution's method open: another standard library may turn them into other actions.
    std::mt19937 zufall{20261221};

    // Gives 0 to n - 1, so n must be at least 1; wuerfel(2) serves as a coin toss.
    int wuerfel(int n) { return std::uniform_int_distribution<int>(0, n - 1)(zufall); }

    // Comparing the bytes tells 0.0 from -0.0, which == would not. Two NaNs count as equal
    // whatever their bits are.
    static bool gleich(double a, double b)
    {
        return std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b));
    }

    void handle()
    {
        static const QString zeichen = QStringLiteral("0123456789.-+eE, xa");
        static const QStringList einfuegungen = {QString(100000, '9'),
                                                 QStringLiteral("1e400"),
                                                 QStringLiteral("-"),
                                                 QStringLiteral("30,5"),
                                                 QStringLiteral("\u0001\u0007\u001B12"),
                                                 QStringLiteral("-1e308"),
                                                 QStringLiteral("0x10"),
                                                 QStringLiteral("  \t450"),
                                                 QStringLiteral("\u221E"),
                                                 QStringLiteral("5e-324"),
                                                 QString(),
                                                 QStringLiteral("1e154"),
                                                 QStringLiteral("-60"),
                                                 QStringLiteral("700.0001")};
        // Text1(i), or Combo1 and Combo2 as combo(i + 1).
        const int i = wuerfel(2);
        switch (wuerfel(12)) {
        case 0:
        case 1:
        case 2:
            QTest::keyClicks(fenster->text1(i), QString(zeichen[wuerfel(int(zeichen.size()))]));
            break;
        case 3:
        case 4:
            QTest::keyClick(fenster->text1(i), Qt::Key_Backspace);
            break;
        case 5:
            QGuiApplication::clipboard()->setText(einfuegungen[wuerfel(int(einfuegungen.size()))]);
            if (wuerfel(2))
                fenster->text1(i)->selectAll();
            QTest::keyClick(fenster->text1(i), Qt::Key_V, Qt::ControlModifier);
            break;
        case 6:
            fenster->text1(i)->selectAll();
            QTest::keyClick(fenster->text1(i), Qt::Key_Delete);
            break;
        case 7:
        case 8:
            QTest::keyClick(fenster->combo(i + 1), wuerfel(2) ? Qt::Key_Down : Qt::Key_Up);
            break;
        case 9:
            QTest::keyClicks(fenster->combo(i + 1)->lineEdit(), QStringLiteral("x1"));
            break;
        case 10:
            switch (wuerfel(3)) {
            case 0:
                fenster->command(2)->click();
                break;
            case 1:
                form->hilfe()->findChild<QPushButton*>("Command1")->click();
                break;
            default:
                form->hilfe()->close();
            }
            break;
        default:
            // "Beenden", answered with Abbrechen.
            if (wuerfel(10) == 0)
                fenster->command(1)->click();
        }
    }

private slots:
    void tausendeZufaelligeHandlungen()
    {
        nebenher = form->lastwerte();
        const std::string trenner = QLocale::system().decimalPoint().toStdString();
        for (int n = 0; n < 4000; ++n) {
            handle();
            const Ergebniszeilen zeilen = Rechnen(fenster->combo(1)->currentIndex(),
                                                  fenster->text1(0)->text().toStdString(),
                                                  fenster->combo(2)->currentIndex(),
                                                  fenster->text1(1)->text().toStdString(), nebenher, trenner);
            QCOMPARE(fenster->label1(4)->text(), QString::fromStdString(zeilen.schneeregellast));
            QVERIFY(zeilen.nominelleSchneelast);
            QCOMPARE(fenster->label1(5)->text(), QString::fromStdString(*zeilen.nominelleSchneelast));
            const Lastwerte& werte = form->lastwerte();
            QVERIFY(gleich(werte.s0, nebenher.s0) && gleich(werte.s, nebenher.s) && gleich(werte.mu1, nebenher.mu1)
                    && gleich(werte.mu2, nebenher.mu2));
            QVERIFY(form->isVisible());
        }
    }
};

FENSTERTEST_MAIN(DauerTest)
#include "DauerTest.moc"
