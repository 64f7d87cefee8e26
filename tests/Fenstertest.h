#pragma once

#include "Anwendung.h"
#include "Form1.h"
#include "Form2.h"
#include "Lastwerte.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <utility>

// The windows are tested headless, with the program's own application object
// so that Qt's texts are German as in the program. Qt's offscreen platform on
// Windows reads fonts only from the folder in QT_QPA_FONTDIR, and Wine hands
// no QT_ variable on to a Windows program: windows.sh names the folder in
// SCHNEELAST_SCHRIFTEN.
#define FENSTERTEST_MAIN(Klasse)                                        \
    int main(int argc, char* argv[])                                    \
    {                                                                   \
        qputenv("QT_QPA_PLATFORM", "offscreen");                        \
        if (qEnvironmentVariableIsSet("SCHNEELAST_SCHRIFTEN"))          \
            qputenv("QT_QPA_FONTDIR", qgetenv("SCHNEELAST_SCHRIFTEN")); \
        Anwendung anwendung(argc, argv);                                \
        Klasse test;                                                    \
        return QTest::qExec(&test, argc, argv);                         \
    }

// Everything a user can see change on the main window, and the values it keeps.
struct Schnappschuss {
    int zone = -1;
    QString hoehe;
    int dach = -1;
    QString neigung;
    QString zeile4;
    QString zeile5;
    Lastwerte werte;
    bool hilfeSichtbar = false;

    bool operator==(const Schnappschuss&) const = default;
};

inline char* toString(const Schnappschuss& s)
{
    return qstrdup(QStringLiteral("zone %1, Seehöhe \"%2\", Dach %3, Neigung \"%4\", \"%5\", \"%6\", "
                                  "s0 %7 s %8 mu1 %9 mu2 %10, Hilfe %11")
                       .arg(s.zone)
                       .arg(s.hoehe)
                       .arg(s.dach)
                       .arg(s.neigung, s.zeile4, s.zeile5)
                       .arg(s.werte.s0, 0, 'g', 17)
                       .arg(s.werte.s, 0, 'g', 17)
                       .arg(s.werte.mu1, 0, 'g', 17)
                       .arg(s.werte.mu2, 0, 'g', 17)
                       .arg(s.hilfeSichtbar ? "sichtbar" : "versteckt")
                       .toUtf8()
                       .constData());
}

// The main window's controls by the names of its definition: Combo1 is
// combo(1), Command2 is command(2), members of Text1 and Label1 by index.
class Form1Elemente {
public:
    explicit Form1Elemente(const Form1& form) : form(form) {}

    QComboBox* combo(int n) const { return finde<QComboBox>(QStringLiteral("Combo%1").arg(n)); }
    QLineEdit* text1(int i) const { return finde<QLineEdit>(QStringLiteral("Text1_%1").arg(i)); }
    QLabel* label1(int i) const { return finde<QLabel>(QStringLiteral("Label1_%1").arg(i)); }
    QPushButton* command(int n) const { return finde<QPushButton>(QStringLiteral("Command%1").arg(n)); }

    Schnappschuss schnappschuss() const
    {
        return {combo(1)->currentIndex(), text1(0)->text(),
                combo(2)->currentIndex(), text1(1)->text(),
                label1(4)->text(),        label1(5)->text(),
                form.lastwerte(),         form.hilfe() && form.hilfe()->isVisible()};
    }

private:
    template <typename T>
    T* finde(const QString& name) const
    {
        auto* element = form.findChild<T*>(name);
        if (!element)
            qFatal("no control %s", qPrintable(name));
        return element;
    }

    const Form1& form;
};

// Each test function gets the main window fresh, loaded and active, and it
// goes after the function, with the help window. A class that answers the
// exit question or takes the report itself hands that to the constructor;
// without, the real box asks and the platform's dialogs open.
class Fenstertest : public QObject {
    Q_OBJECT

protected:
    explicit Fenstertest(Form1::Abfrage abfrage = beendenFragen, Berichtausgabe ausgabe = Plattformausgabe(),
                         Projektbericht projektbericht = {})
        : abfrage(std::move(abfrage)), ausgabe(std::move(ausgabe)), projektbericht(std::move(projektbericht))
    {
    }

    std::unique_ptr<Form1> form;
    std::unique_ptr<Form1Elemente> fenster;

    Form2* hilfe() const { return form->hilfe(); }

    static int hilfefenster()
    {
        int anzahl = 0;
        for (QWidget* oben : QApplication::topLevelWidgets())
            anzahl += qobject_cast<Form2*>(oben) != nullptr;
        return anzahl;
    }

protected slots:
    void init()
    {
        form = std::make_unique<Form1>(abfrage, ausgabe, projektbericht);
        fenster = std::make_unique<Form1Elemente>(*form);
        form->load();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

    // No help window outlives the main window.
    void cleanup()
    {
        fenster.reset();
        form.reset();
        QCOMPARE(hilfefenster(), 0);
    }

private:
    const Form1::Abfrage abfrage;
    const Berichtausgabe ausgabe;
    const Projektbericht projektbericht;
};
