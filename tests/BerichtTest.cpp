#include "Fenstertest.h"

#include "Bericht.h"
#include "Berichtsdialog.h"
#include "Berichtsdokument.h"
#include "Berichtsfall.h"
#include "Druckdialog.h"
#include "Titelfelder.h"

#include <QContextMenuEvent>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLibrary>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QXmlStreamReader>

#include <algorithm>
#include <optional>

// The calculation report, as the main window hands it on and as it reads in
// the PDF: poppler's tools read it back as a reader's viewer does.
class BerichtTest : public Fenstertest {
    Q_OBJECT

public:
    BerichtTest()
        : Fenstertest(beendenFragen,
                      {[this](QWidget*, const Berichtsinhalt& d) { gedruckt = d; },
                       [this](QWidget*, const Berichtsinhalt& d) { gespeichert = d; }})
    {
    }

private:
    std::optional<Berichtsinhalt> gedruckt;
    std::optional<Berichtsinhalt> gespeichert;
    QTemporaryDir ordner;
    // poppler's tools are on Linux only; the Windows build leaves its report
    // for the comparison with them.
    bool poppler = false;

    // A line of the window as the report prints it: the window's separator
    // between digits as the decimal comma, true minus signs.
    static QString imBericht(QString zeile)
    {
        const QString trenner = QRegularExpression::escape(QLocale::system().decimalPoint());
        return zeile.replace(QRegularExpression(QStringLiteral("(\\d)%1(\\d)").arg(trenner)), QStringLiteral("\\1,\\2"))
            .replace('-', QChar(0x2212));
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
        return lies(QStringLiteral("pdftotext"),
                    {QStringLiteral("-enc"), QStringLiteral("UTF-8"), datei, QStringLiteral("-")});
    }

    // The title block dialog that the last key opened, open and active.
    static Berichtsdialog* dialog()
    {
        auto* offen = qobject_cast<Berichtsdialog*>(QApplication::activeModalWidget());
        if (!offen || !QTest::qWaitForWindowActive(offen))
            qFatal("no title block dialog");
        return offen;
    }

    // Entries of the title block by the name of their field's control
    // (Titelfeld::kennung).
    using Eintraege = QMap<QString, QString>;

    // The dialog's fields, filled as a paste fills them (QTest types ASCII
    // only).
    static void ausfuellen(Berichtsdialog* offen, const Eintraege& eintraege)
    {
        for (auto eintrag = eintraege.begin(); eintrag != eintraege.end(); ++eintrag) {
            auto* feld = offen->findChild<QWidget*>(eintrag.key());
            if (auto* zeile = qobject_cast<QLineEdit*>(feld)) {
                zeile->clear();
                zeile->insert(eintrag.value());
            } else if (auto* text = qobject_cast<QPlainTextEdit*>(feld)) {
                text->clear();
                text->insertPlainText(eintrag.value());
            } else {
                qFatal("no field %s", qPrintable(eintrag.key()));
            }
        }
    }

    static const Eintraege& titelblock()
    {
        static const Eintraege eintraege{{"Projekt", "Wohnhaus Muster"},
                                         {"Ort", "Innsbruck"},
                                         {"Bauteil", "Dach, Pos. 1"},
                                         {"Bearbeiter", "DI Erika Muster"},
                                         {"Revision", "B – Lastzone geprüft"},
                                         {"Bemerkung", "Nachweis für den Bestand"}};
        return eintraege;
    }

    // Only the Bearbeiter, the other fields emptied.
    static Eintraege nurBearbeiter(const QString& bearbeiter)
    {
        Eintraege eintraege;
        for (const Titelfeld& feld : Titelfelder)
            eintraege[QString::fromUtf8(feld.kennung)] = QString();
        eintraege[QStringLiteral("Bearbeiter")] = bearbeiter;
        return eintraege;
    }

    // OK in the title block dialog, by Enter in its first field, with the
    // given entries where there are some.
    static void bestaetigen(const Eintraege& eintraege = {})
    {
        Berichtsdialog* offen = dialog();
        ausfuellen(offen, eintraege);
        QTest::keyClick(offen->findChild<QLineEdit*>("Projekt"), Qt::Key_Return);
    }

    // Ctrl+S in the main window, as a user presses it, and OK in the dialog.
    Berichtsinhalt speichern(const Eintraege& eintraege = {})
    {
        gespeichert.reset();
        QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);
        bestaetigen(eintraege);
        if (!gespeichert)
            qFatal("Ctrl+S gave no report");
        return *gespeichert;
    }

    // Ctrl+P, OK in the dialog, and the print dialog's "print to a file".
    QString druckenAlsPdf(const QString& datei)
    {
        gedruckt.reset();
        QTest::keyClick(form.get(), Qt::Key_P, Qt::ControlModifier);
        bestaetigen();
        if (!gedruckt)
            qFatal("Ctrl+P gave no report");
        const QString fehler = BerichtAlsPdfDrucken(datei, BerichtPdf(*gedruckt));
        if (!fehler.isEmpty())
            qFatal("cannot print to %s: %s", qPrintable(datei), qPrintable(fehler));
        return datei;
    }

    // The words of a PDF, in reading order, one blank between them.
    static QString woerter(const QString& datei) { return text(datei).replace(QChar(0xA0), ' ').simplified(); }

private slots:
    void initTestCase()
    {
        poppler = !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
#ifdef Q_OS_WIN
        // Wine hands the test's TZ on to the program, whose C runtime reads
        // only TZ's POSIX form; without it, the runtime asks Windows, whose
        // time zone Wine sets from TZ, as a Windows user's program does.
        qunsetenv("TZ");
#endif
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
        // What the zone list's field shows, typed over, where it is not the entry.
        QTest::addColumn<QString>("zonentext");
        QTest::addColumn<QStringList>("erwartet");
        // What the warning box says; none where this is empty.
        QTest::addColumn<QStringList>("warnung");
        // What the report must not say.
        QTest::addColumn<QStringList>("fehlt");
        // Whether the sheet has its two signature fields, or the sentence
        // that it is not to be signed.
        QTest::addColumn<bool>("unterschreibbar");
        // One case to a row: its inputs, then what the sheet must and must not say.
        // clang-format off
        QTest::newRow("standardwerte") << 1 << "450" << 0 << "0" << ""
            << QStringList{"Lastzone B, mit der Seehöhe h in km:", "a0 = 1,75 kN/m²; a1 = −1,85 kN/m² je km; a2 = 3,75 kN/m² je km²; h = 0,45 km",
                           "s0 = 1,75 − 1,85 · 0,45 + 3,75 · 0,45² ≈ 1,6769 ≈ 1,68 kN/m²",
                           "s = µ1 · s0 = 1 · 1,6769 = 1,6769 ≈ 1,68 kN/m²", "Pultdach mit α = 0°",
                           "Ende 2005 zurückgezogen", "ÖNORM EN 1991-1-3", "Ausgabe 1983", "Abschnitt 7.4.2",
                           "gilt das Dach als Flachdach",
                           "Nicht erfasst sind Schneeanhäufungen an Höhensprüngen und vor Brüstungen oder Aufbauten, "
                           "der Schneeüberhang an der Traufe, Lasten auf Schneefänge und Eislasten."}
            << QStringList{} << QStringList{"1.6769", "1.68", "0,45² = 1,6769", "Die Felder lesen"} << true;
        QTest::newRow("cSternUeber700Satteldach45") << 3 << "800" << 1 << "45" << ""
            << QStringList{"h = 800 m > 700 m", "s0,C = 2,27 − 2,26 · 0,8 + 4,92 · 0,8² = 3,6108 kN/m²",
                           "s0 = 1,2 · 3,6108 ≈ 4,3330 ≈ 4,33 kN/m²", "Satteldach mit α = 45°: Bereich 30° < α < 60°",
                           "µ1 = (60 − α) / 30 = (60 − 45) / 30 = 0,5",
                           "µ2 = (60 − α) · 0,5 / 30 = (60 − 45) · 0,5 / 30 = 0,25",
                           "bzw. µ2 · s0 = 0,25 · 4,3330 ≈ 1,0833 ≈ 1,08 kN/m²", "Fußnote 1 der Tafel",
                           "Für µ2 nennt die Tafel zwei Werte", "gerechnet ist mit dem ersten"}
            << QStringList{} << QStringList{"ohne Übergang"} << true;
        // The fixed value in one form, wherever it stands.
        QTest::newRow("cSternBis700EineForm") << 3 << "700" << 0 << "0" << ""
            << QStringList{"Lastzone C*: bis 700 m fest 3,80 kN/m²", "h = 700 m ≤ 700 m: s0 = 3,80 kN/m²",
                           "s = µ1 · s0 = 1 · 3,80 = 3,80 kN/m²"}
            << QStringList{} << QStringList{"3,8 kN", "· 3,8 ", "ohne Übergang"} << true;
        QTest::newRow("cSternKnappUeber700") << 3 << "701" << 0 << "0" << ""
            << QStringList{"Zwischen 700 m und etwa 714,44 m liegt der berechnete Wert unter den 3,80 kN/m² von 700 m. "
                           "Ob s0 ≈ 3,7241 kN/m² oder 3,80 kN/m² angesetzt wird, entscheidet der Tragwerksplaner; die "
                           "Zeilen unten rechnen mit dem berechneten Wert.",
                           "Lastzone C*: bis 700 m fest 3,80 kN/m²", "s0 = 1,2 · 3,1034 ≈ 3,7241 ≈ 3,72 kN/m²"}
            << QStringList{} << QStringList{"kein Rechenfehler", "maßgebend ist der berechnete", "3,8 kN"} << true;
        // Near the gap's end two places give 3,80 for both values: the
        // computed one as the chain carries it, or with the places that
        // show it below.
        QTest::newRow("cSternKurzVorDemEndeDerLuecke") << 3 << "714" << 0 << "0" << ""
            << QStringList{"Ob s0 ≈ 3,7975 kN/m² oder 3,80 kN/m² angesetzt wird"} << QStringList{}
            << QStringList{"3,80 kN/m² oder 3,80"} << true;
        QTest::newRow("cSternAmEndeDerLuecke") << 3 << "714.44" << 0 << "0" << ""
            << QStringList{"Ob s0 ≈ 3,79999 kN/m² oder 3,80 kN/m² angesetzt wird", "s0 = 1,2 · 3,1667 ≈ 3,8000 ≈ 3,80 kN/m²"}
            << QStringList{} << QStringList{"3,80 kN/m² oder 3,80", "3,8000 kN/m² oder"} << true;
        // A fraction's denominator that goes into the load gives it
        // exactly, as a pocket calculator does.
        QTest::newRow("sheddachBruchGehtAuf") << 3 << "1000" << 3 << "-5" << ""
            << QStringList{"bzw. µ2 · s0 = 5/6 · 5,916 = 4,93 kN/m²", "von µ2 · s0 = 4,93 kN/m² am Fuß"}
            << QStringList{"Dachneigung"} << QStringList{"≈ 4,9300", "≈ 4,93"} << false;
        QTest::newRow("sheddachBruchMitMehrStellen") << 3 << "2000" << 3 << "10" << ""
            << QStringList{"bzw. µ2 · s0 = 4/3 · 20,916 = 27,888 ≈ 27,89 kN/m²"} << QStringList{}
            << QStringList{"≈ 27,8880"} << true;
        // The load cases say "=" where the chain does, and where a slope's
        // two loads round alike, they show as the chain carries them.
        QTest::newRow("sheddachLastfallWieDieKette") << 3 << "450" << 3 << "15" << ""
            << QStringList{"bzw. µ2 · s0 = 1,5 · 3,80 = 5,70 kN/m²", "von µ2 · s0 = 5,70 kN/m² am Fuß"}
            << QStringList{} << QStringList{"≈ 5,70"} << true;
        QTest::newRow("kehldachKnappUeber10Grad") << 1 << "450" << 2 << "10.01" << ""
            << QStringList{"von µ1 · s0 = 1,6769 kN/m² an der Traufe linear ansteigend auf µ2 · s0 ≈ 1,6777 kN/m²"}
            << QStringList{} << QStringList{"≈ 1,68 kN/m² an der Traufe linear"} << true;
        // Above the altitude where the raised value is 3,80 again, the
        // sheet has nothing to leave to the engineer.
        QTest::newRow("cSternUeberDerLuecke") << 3 << "715" << 0 << "0" << ""
            << QStringList{"s0 = 1,2 · 3,1693 ≈ 3,8032 ≈ 3,80 kN/m²"} << QStringList{}
            << QStringList{"ohne Übergang", "Tragwerksplaner;"} << true;
        // Four places would round otherwise than the window: s0 and the
        // products carry more.
        QTest::newRow("sheddachProduktNichtDoppeltGerundet") << 0 << "450" << 3 << "45" << ""
            << QStringList{"= 1,09745 ≈ 1,10 kN/m²", "bzw. µ2 · s0 = 2 · 1,09745 = 2,1949 ≈ 2,19 kN/m²"}
            << QStringList{} << QStringList{"2,195 ≈"} << true;
        QTest::newRow("schneeregellastNichtDoppeltGerundet") << 0 << "131" << 0 << "0" << ""
            << QStringList{"≈ 0,71498 ≈ 0,71 kN/m²"} << QStringList{} << QStringList{"0,715 ≈", "0,131² = 0,71498"} << true;
        QTest::newRow("kehldachProduktNichtDoppeltGerundet") << 0 << "440" << 2 << "30" << ""
            << QStringList{"bzw. µ2 · s0 = 2 · 1,07749 = 2,15498 ≈ 2,15 kN/m²"} << QStringList{}
            << QStringList{"2,155 ≈"} << true;
        // Only the Pultdach is computed as the flat roof up to 5°.
        QTest::newRow("satteldachBisFuenfGradKeinFlachdach") << 1 << "450" << 1 << "5" << ""
            << QStringList{"Lastfall 2: µ1 · s0 ≈ 1,68 kN/m² auf der einen", "bzw. µ2 · s0 = 0,5 · 1,6769"}
            << QStringList{} << QStringList{"Flachdach"} << true;
        QTest::newRow("tausenderpunktUndKomma") << 1 << "1.234" << 2 << "30,5" << ""
            << QStringList{"1,234 m", "30° (eingegeben „30,5“)", "µ2 = (α + 10) / 20 = (30 + 10) / 20 = 2",
                           "in der Kehle", "Die Felder lesen die Zahl am Anfang ihres Textes"}
            << QStringList{"Seehöhe: eingegeben „1.234“, gerechnet mit 1,234 m. Ist 1234 m gemeint, bitte ohne "
                           "Punkt eingeben.",
                           "Dachneigung: eingegeben „30,5“, gerechnet mit 30°. Ist 30,5° gemeint, bitte „30.5“ "
                           "eingeben"}
            << QStringList{"1.234 m", "30.5°"} << true;
        QTest::newRow("kehldachBis10LeereHoehe") << 0 << "" << 2 << "10" << ""
            << QStringList{"0 m (Feld leer)", "dazu α ≤ 10° (Fußnote 2 der Tafel)", "µ2 = 1", "Die Felder lesen"}
            << QStringList{"Seehöhe: Feld leer, gerechnet mit 0 m."} << QStringList{"Flachdach"} << true;
        QTest::newRow("ueberDemGrossglockner") << 1 << "4000" << 0 << "0" << ""
            << QStringList{}
            << QStringList{"Seehöhe 4000 m: höher als der höchste Punkt Österreichs (3798 m).",
                           "beschreibt das Ergebnis kein wirkliches Dach"}
            << QStringList{} << false;
        QTest::newRow("unterNullSheddachNegativ") << 1 << "-100" << 3 << "-60" << ""
            << QStringList{"µ2 = (α + 30) / 30 = (−60 + 30) / 30 = −1",
                           "s0 = 1,75 − 1,85 · (−0,1) + 3,75 · (−0,1)² = 1,9725 ≈ 1,97 kN/m²",
                           "in jedem Shed von µ2 · s0 ≈ −1,97 kN/m² am Fuß der Dachfläche linear ansteigend auf "
                           "µ1 · s0 ≈ 1,97 kN/m² am First."}
            << QStringList{"Seehöhe −100 m: unter dem Meeresspiegel.", "Dachneigung −60°: unter 0°.",
                           "µ2 · s0 ≈ −1,97 kN/m² ist negativ."}
            << QStringList{"bzw. -"} << false;
        QTest::newRow("unendlich") << 1 << "1e308" << 3 << "75" << ""
            << QStringList{"1e+308 m", "Schneeregellast = ∞ kN/m²", "nominelle Schneelast = — kN/m²",
                           "„∞“ steht für einen Wert jenseits"}
            << QStringList{"Seehöhe 1e+308 m: höher als der höchste Punkt", "s0 = ∞ ist keine endliche Zahl.",
                           "ist keine Zahl („—“)."}
            << QStringList{} << false;
        QTest::newRow("dreihundertStellen") << 1 << "1e150" << 1 << "0" << ""
            << QStringList{"1e+150 m", "Schneeregellast = 37500000000000"}
            << QStringList{"Seehöhe 1e+150 m: höher als der höchste Punkt"} << QStringList{} << false;
        QTest::newRow("einMegabyte") << 1 << QString(1000000, '9') << 0 << "0" << ""
            << QStringList{"∞ m (eingegeben „" + QString(40, '9') + "…“ (1000000 Zeichen))"}
            << QStringList{"Seehöhe: eingegeben „" + QString(40, '9') + "…“ (1000000 Zeichen), eine Zahl jenseits "
                           "dessen, was der Rechner darstellt; gerechnet mit ∞ m."}
            << QStringList{} << false;
        // What the load cases' words say, over every roof type at the
        // pitches where its coefficients change, zone B at 450 m: s0 ≈ 1,68,
        // 0,5 · s0 ≈ 0,84, 2 · s0 ≈ 3,35.
        struct Wortlaut {
            const char* name;
            int dach;
            const char* neigung;
            QStringList erwartet;
            QStringList fehlt;
        };
        const QString pult = QStringLiteral("gleichmäßig über die ganze Dachfläche.");
        const QString sattel = QStringLiteral("Für µ2 nennt die Tafel zwei Werte");
        const QString kehleGleich = QStringLiteral("Lastfall 1: µ1 · s0 = µ2 · s0 ≈ 1,68 kN/m² gleichmäßig über beide "
                                                   "Dachseiten, von der Traufe bis in die Kehle.");
        const QString kehleSteigt =
            QStringLiteral(" an der Traufe linear ansteigend auf µ2 · s0 ≈ 3,35 kN/m² in der Kehle.");
        const QString shedFaellt = QStringLiteral(" am Fuß der Dachfläche linear abfallend auf µ1 · s0 ");
        const Wortlaut woerter[] = {
            {"pultdach0", 0, "0", {"Lastfall 1: µ1 · s0 ≈ 1,68 kN/m² " + pult, "gilt das Dach als Flachdach"}, {"linear"}},
            {"pultdach5", 0, "5", {"Lastfall 1: µ1 · s0 ≈ 1,68 kN/m² " + pult, "gilt das Dach als Flachdach"}, {"linear"}},
            {"pultdach10", 0, "10", {"Lastfall 1: µ1 · s0 ≈ 1,68 kN/m² " + pult}, {"linear", "Flachdach"}},
            {"pultdach30", 0, "30", {"Lastfall 1: µ1 · s0 ≈ 1,68 kN/m² " + pult}, {"linear", "Flachdach"}},
            {"pultdach45", 0, "45", {"Lastfall 1: µ1 · s0 ≈ 0,84 kN/m² " + pult}, {"linear", "Flachdach"}},
            {"pultdach60", 0, "60", {"Lastfall 1: µ1 · s0 = 0,00 kN/m² " + pult}, {"linear", "Flachdach"}},
            {"pultdach90", 0, "90", {"Lastfall 1: µ1 · s0 = 0,00 kN/m² " + pult}, {"linear", "Flachdach"}},
            {"pultdachUnterNull", 0, "-5", {"Lastfall 1: µ1 · s0 ≈ 1,68 kN/m² " + pult}, {"linear", "Flachdach"}},
            {"satteldach0", 1, "0", {"Lastfall 2: µ1 · s0 ≈ 1,68 kN/m² auf der einen, µ2 · s0 ≈ 0,84 kN/m²", sattel},
             {"linear", "Flachdach"}},
            {"satteldach5", 1, "5", {"µ2 · s0 ≈ 0,84 kN/m² auf der anderen Dachhälfte", sattel}, {"linear"}},
            {"satteldach10", 1, "10", {"µ2 · s0 ≈ 0,84 kN/m² auf der anderen Dachhälfte", sattel}, {"linear"}},
            {"satteldach30", 1, "30", {"µ2 · s0 ≈ 0,84 kN/m² auf der anderen Dachhälfte", sattel}, {"linear"}},
            {"satteldach45", 1, "45",
             {"Lastfall 2: µ1 · s0 ≈ 0,84 kN/m² auf der einen, µ2 · s0 ≈ 0,42 kN/m²", sattel}, {"linear"}},
            {"satteldach60", 1, "60", {"Lastfall 1: µ1 · s0 = 0,00 kN/m² auf beiden Dachhälften."},
             {"linear", sattel, "gerechnet ist mit dem ersten"}},
            {"satteldach90", 1, "90", {"Lastfall 1: µ1 · s0 = 0,00 kN/m² auf beiden Dachhälften."},
             {"linear", sattel, "gerechnet ist mit dem ersten"}},
            {"satteldachUnterNull", 1, "-5", {"µ2 · s0 ≈ 0,84 kN/m² auf der anderen Dachhälfte", sattel}, {"linear"}},
            {"kehldach0", 2, "0", {kehleGleich}, {"linear", "ansteigend"}},
            {"kehldach5", 2, "5", {kehleGleich}, {"linear", "ansteigend"}},
            {"kehldach10", 2, "10", {kehleGleich}, {"linear", "ansteigend"}},
            {"kehldach30", 2, "30", {"Lastfall 1: von µ1 · s0 ≈ 1,68 kN/m²" + kehleSteigt}, {"gleichmäßig", "abfallend"}},
            {"kehldach45", 2, "45", {"Lastfall 1: von µ1 · s0 ≈ 0,84 kN/m²" + kehleSteigt}, {"gleichmäßig", "abfallend"}},
            {"kehldach60", 2, "60", {"Lastfall 1: von µ1 · s0 = 0,00 kN/m²" + kehleSteigt}, {"gleichmäßig", "abfallend"}},
            {"kehldach90", 2, "90", {"Lastfall 1: von µ1 · s0 = 0,00 kN/m²" + kehleSteigt}, {"gleichmäßig", "abfallend"}},
            {"kehldachUnterNull", 2, "-5", {kehleGleich}, {"linear", "ansteigend"}},
            {"sheddach0", 3, "0",
             {"Lastfall 1: µ1 · s0 = µ2 · s0 ≈ 1,68 kN/m² gleichmäßig über jedes Shed, vom Fuß der Dachfläche bis zum "
              "First."},
             {"linear", "abfallend"}},
            {"sheddach5", 3, "5", {"in jedem Shed von µ2 · s0 ≈ 1,96 kN/m²" + shedFaellt + "≈ 1,68 kN/m² am First."},
             {"gleichmäßig", "ansteigend"}},
            {"sheddach10", 3, "10", {"in jedem Shed von µ2 · s0 ≈ 2,24 kN/m²" + shedFaellt + "≈ 1,68 kN/m² am First."},
             {"gleichmäßig", "ansteigend"}},
            {"sheddach30", 3, "30", {"in jedem Shed von µ2 · s0 ≈ 3,35 kN/m²" + shedFaellt + "≈ 1,68 kN/m² am First."},
             {"gleichmäßig", "ansteigend"}},
            {"sheddach45", 3, "45", {"in jedem Shed von µ2 · s0 ≈ 3,35 kN/m²" + shedFaellt + "≈ 0,84 kN/m² am First."},
             {"gleichmäßig", "ansteigend"}},
            {"sheddach60", 3, "60", {"in jedem Shed von µ2 · s0 ≈ 3,35 kN/m²" + shedFaellt + "= 0,00 kN/m² am First."},
             {"gleichmäßig", "ansteigend"}},
            {"sheddach90", 3, "90", {"in jedem Shed von µ2 · s0 ≈ 3,35 kN/m²" + shedFaellt + "= 0,00 kN/m² am First."},
             {"gleichmäßig", "ansteigend"}},
            // Below 0° the load rises from the foot to the ridge.
            {"sheddachUnterNull", 3, "-5",
             {"in jedem Shed von µ2 · s0 ≈ 1,40 kN/m² am Fuß der Dachfläche linear ansteigend auf µ1 · s0 ≈ 1,68 kN/m² "
              "am First."},
             {"gleichmäßig", "abfallend"}},
        };
        for (const Wortlaut& w : woerter) {
            const bool unterNull = QString::fromLatin1(w.neigung).startsWith('-');
            QTest::newRow(w.name) << 1 << "450" << w.dach << w.neigung << ""
                << w.erwartet
                << (unterNull ? QStringList{QStringLiteral("Dachneigung −5°: unter 0°.")} : QStringList{})
                << w.fehlt + QStringList{QStringLiteral("Die Felder lesen")} << !unterNull;
        }
        QTest::newRow("zoneUeberschrieben") << 1 << "450" << 0 << "0" << "Lastzone E"
            << QStringList{}
            << QStringList{"Lastzone: eingegeben „Lastzone E“, gerechnet mit „Lastzone B“, dem gewählten Eintrag "
                           "der Liste."}
            << QStringList{"Die Felder lesen"} << true;
        // clang-format on
    }

    // Each report is one page with its fonts embedded: the title block with
    // the dialog's entries, the warning box right below it where an input was
    // not read as typed or a value has no real roof, and what the window
    // shows, line for line.
    void liestSichWieDasFenster()
    {
        if (!poppler)
            QSKIP("needs poppler-utils");
        QFETCH(int, zone);
        QFETCH(QString, hoehe);
        QFETCH(int, dach);
        QFETCH(QString, neigung);
        QFETCH(QString, zonentext);
        QFETCH(QStringList, erwartet);
        QFETCH(QStringList, warnung);
        QFETCH(QStringList, fehlt);
        QFETCH(bool, unterschreibbar);
        fenster->combo(1)->setCurrentIndex(zone);
        fenster->combo(2)->setCurrentIndex(dach);
        fenster->text1(0)->setText(hoehe);
        fenster->text1(1)->setText(neigung);
        if (!zonentext.isEmpty())
            fenster->combo(1)->setEditText(zonentext);

        const Berichtsinhalt daten = speichern(titelblock());
        const QString datei = schreibe(BerichtPdf(daten), QStringLiteral("bericht.pdf"));
        const QString info = lies(QStringLiteral("pdfinfo"), {datei});
        const QRegularExpressionMatch seiten = QRegularExpression(QStringLiteral("\\nPages: +(\\d+)\\n")).match(info);
        QVERIFY2(seiten.hasMatch(), qPrintable(info));
        const int n = seiten.captured(1).toInt();
        QVERIFY2(info.contains(QRegularExpression(
                     QStringLiteral("\\nPage size: +595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)"))),
                 qPrintable(info));
        // The title names the roof type as the sheet does, one roof.
        QVERIFY2(
            info.contains(QRegularExpression(QStringLiteral("(^|\\n)Title: +Schneelast nach ÖNORM B 4013 – Lastzone "
                                                            "[^\\n]*, (Pultdach|Satteldach|Kehldach|Sheddach), "))),
            qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("\\nAuthor: +DI Erika Muster\\n"))), qPrintable(info));
        const QStringList schriften = lies(QStringLiteral("pdffonts"), {datei}).split('\n', Qt::SkipEmptyParts).mid(2);
        QVERIFY(!schriften.isEmpty());
        for (const QString& schrift : schriften) {
            QVERIFY2(schrift.contains(QStringLiteral("SchneelastSans")), qPrintable(schrift));
            QVERIFY2(schrift.contains(QRegularExpression(QStringLiteral(" yes +(yes|no) +yes "))), qPrintable(schrift));
        }

        // A result of three hundred digits wraps, so the lines are compared
        // without blanks and line breaks; an equation's blanks do not break.
        const QString alles = text(datei).replace(QChar(0xA0), ' ').split('\n').join(' ');
        const auto ohneLeer = [](QString text) { return text.remove(QRegularExpression(QStringLiteral("\\s"))); };
        QVERIFY(ohneLeer(alles).contains(ohneLeer(imBericht(fenster->label1(4)->text()))));
        QVERIFY2(ohneLeer(alles).contains(ohneLeer(imBericht(fenster->label1(5)->text()))), qPrintable(alles));
        for (int k = 1; k <= n; ++k)
            QVERIFY2(alles.contains(QStringLiteral("Seite %1 von %2").arg(k).arg(n)), qPrintable(alles));
        for (const QString& teil : titelblock())
            QVERIFY2(alles.contains(teil), qPrintable(teil + "\nin:\n" + alles));
        const QString nichtZuUnterschreiben =
            QStringLiteral("Dieses Blatt ist weder zu prüfen noch zu unterschreiben.");
        for (const QString& teil : {QStringLiteral("Aufgestellt"), QStringLiteral("Geprüft"), nichtZuUnterschreiben})
            QVERIFY2(alles.contains(teil) == (unterschreibbar != (teil == nichtZuUnterschreiben)), qPrintable(teil));
        for (const QString& teil : fehlt)
            QVERIFY2(!alles.contains(teil), qPrintable(teil + "\nin:\n" + alles));
        QVERIFY(
            alles.contains(QRegularExpression(QStringLiteral("Datum\\s+\\d\\d\\.\\d\\d\\.20\\d\\d \\d\\d:\\d\\d"))));
        for (const QString& teil : erwartet + warnung)
            QVERIFY2(alles.contains(teil), qPrintable(teil + "\nin:\n" + alles));
        const qsizetype achtung = alles.indexOf(QStringLiteral("Achtung"));
        if (warnung.isEmpty()) {
            QCOMPARE(achtung, -1);
        } else {
            QVERIFY(achtung > alles.indexOf(QStringLiteral("DI Erika Muster")));
            QVERIFY(achtung < alles.indexOf(QStringLiteral("Grundlagen")));
        }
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
        const QString alles =
            text(schreibe(BerichtPdf(speichern()), QStringLiteral("behalten.pdf"))).replace('\n', ' ');
        for (const char* teil : {"Keine Lastzone gewählt", "Keine Dachform gewählt", "nicht gelesen",
                                 "aus einer früheren Berechnung", "s0 ≈ 2,2493 ≈ 2,25 kN/m²"})
            QVERIFY2(alles.contains(QString::fromUtf8(teil)), teil);
        QVERIFY(alles.contains(imBericht(fenster->label1(5)->text()).simplified()));
    }

    // Ctrl+P hands the same report to the printer as Ctrl+S to the file:
    // printed to a file, the same PDF; drawn on a printer, the same words in
    // the same faces, read here from Qt's PDF of what the printer was given.
    void druckenGibtDenselbenBericht()
    {
        if (!poppler)
            QSKIP("needs poppler-utils");
        fenster->combo(2)->setCurrentIndex(3);
        fenster->text1(1)->setText(QStringLiteral("20"));
        // The minute may turn between the two.
        static const QRegularExpression datum(QStringLiteral("\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d"));
        const QString gedruckterText =
            text(druckenAlsPdf(ordner.filePath(QStringLiteral("gedruckt.pdf")))).remove(datum);
        const QString datei = schreibe(BerichtPdf(speichern()), QStringLiteral("gespeichert.pdf"));
        QCOMPARE(gedruckterText, text(datei).remove(datum));
        QVERIFY(gedruckterText.contains(QStringLiteral("Sheddach mit α = 20°")));

        const QString gezeichnet = ordner.filePath(QStringLiteral("gezeichnet.pdf"));
        {
            QPrinter drucker(QPrinter::HighResolution);
            drucker.setOutputFormat(QPrinter::PdfFormat);
            drucker.setOutputFileName(gezeichnet);
            drucker.setPageLayout(Berichtsseite());
            BerichtDrucken(*gespeichert, drucker);
        }
        // pdftotext parts the small runs of the sketches' labels into words
        // by their gaps, which Qt's and the library's PDF space alike but
        // not to the hundredth: the characters count, not where words end.
        const auto zeichen = [](QString text) {
            text.remove(' ');
            std::sort(text.begin(), text.end());
            return text;
        };
        QCOMPARE(zeichen(woerter(gezeichnet).remove(datum)), zeichen(woerter(datei).remove(datum)));
        QCOMPARE(lies(QStringLiteral("pdfinfo"), {gezeichnet})
                     .section(QStringLiteral("Pages:"), 1)
                     .section('\n', 0, 0)
                     .trimmed(),
                 lies(QStringLiteral("pdfinfo"), {datei})
                     .section(QStringLiteral("Pages:"), 1)
                     .section('\n', 0, 0)
                     .trimmed());
    }

    // Saved or printed to a file, the report declares PDF/A-1b and carries
    // what an archive needs: the output intent, the file identifier, fonts
    // embedded, the same title, author, creator and dates in the document
    // information and in the XMP metadata; qpdf finds the file sound.
    void archivtauglich()
    {
        if (!poppler)
            QSKIP("needs poppler-utils");
        fenster->combo(1)->setCurrentIndex(0);
        const QString gespeichert = schreibe(BerichtPdf(speichern(titelblock())), QStringLiteral("archiv.pdf"));
        for (const QString& datei :
             {gespeichert, druckenAlsPdf(ordner.filePath(QStringLiteral("archiv-gedruckt.pdf")))}) {
            QFile f(datei);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray pdf = f.readAll();
            QVERIFY(pdf.startsWith("%PDF-1.4\n"));
            QVERIFY(
                QRegularExpression(QStringLiteral("/OutputIntents ?\\[")).match(QString::fromLatin1(pdf)).hasMatch());
            QVERIFY(QRegularExpression(QStringLiteral("/S ?/GTS_PDFA1")).match(QString::fromLatin1(pdf)).hasMatch());
            QVERIFY(QRegularExpression(QStringLiteral("/DestOutputProfile \\d+ 0 R"))
                        .match(QString::fromLatin1(pdf))
                        .hasMatch());
            // Qt 6.4 writes the identifier as 32 hex digits, Qt 6.8 as the
            // hex of a UUID's text.
            static const QRegularExpression kennung(
                QStringLiteral("trailer\\s*<<[^>]*/ID \\[ ?<[0-9a-fA-F]+> ?<[0-9a-fA-F]+> ?\\]"));
            QVERIFY(kennung.match(QString::fromLatin1(pdf)).hasMatch());
            // poppler reads the fonts' Unicode maps without a complaint.
            QProcess leser;
            leser.start(QStringLiteral("pdftotext"), {datei, QStringLiteral("-")});
            QVERIFY(leser.waitForFinished(60000));
            QCOMPARE(QString::fromUtf8(leser.readAllStandardError()), QString());
            const QString qpdf = QStandardPaths::findExecutable(QStringLiteral("qpdf"));
            if (!qpdf.isEmpty())
                QVERIFY2(lies(qpdf, {QStringLiteral("--check"), datei})
                             .contains(QStringLiteral("No syntax or stream encoding errors")),
                         qPrintable(datei));

            const QString info = lies(QStringLiteral("pdfinfo"), {QStringLiteral("-isodates"), datei});
            const auto feld = [&info](const char* name) {
                const QRegularExpressionMatch m =
                    QRegularExpression(QStringLiteral("(^|\\n)%1: +([^\\n]*)").arg(QLatin1String(name))).match(info);
                return m.captured(2);
            };
            QCOMPARE(feld("Author"), QStringLiteral("DI Erika Muster"));
            QVERIFY(feld("Creator").startsWith(QStringLiteral("schneelast ")));
            QVERIFY(feld("Title").startsWith(QStringLiteral("Schneelast nach ÖNORM B 4013 – Lastzone A, 450 m")));
            QCOMPARE(feld("PDF version"), QStringLiteral("1.4"));
            const QString xmp = lies(QStringLiteral("pdfinfo"), {QStringLiteral("-meta"), datei});
            QVERIFY2(xmp.contains(QStringLiteral("<pdfaid:part>1</pdfaid:part>")), qPrintable(xmp));
            QVERIFY(xmp.contains(QStringLiteral("<pdfaid:conformance>B</pdfaid:conformance>")));
            QVERIFY(xmp.contains(
                QStringLiteral("<dc:creator><rdf:Seq><rdf:li>DI Erika Muster</rdf:li></rdf:Seq></dc:creator>")));
            QVERIFY(xmp.contains(QStringLiteral("<rdf:li xml:lang=\"x-default\">") + feld("Title")
                                 + QStringLiteral("</rdf:li>")));
            QVERIFY(xmp.contains(QStringLiteral("<xmp:CreatorTool>") + feld("Creator")
                                 + QStringLiteral("</xmp:CreatorTool>")));
            // pdfinfo writes the dates in ISO form as the XMP has them, but
            // for UTC, which it calls "Z" where both hold "+00:00".
            const QString erstellt = feld("CreationDate");
            QString iso = erstellt;
            if (iso.endsWith('Z'))
                iso = iso.chopped(1) + QStringLiteral("+00:00");
            QVERIFY2(!erstellt.isEmpty() && xmp.contains(QStringLiteral("<xmp:CreateDate>") + iso),
                     qPrintable(info + xmp));
            QCOMPARE(feld("ModDate"), erstellt);
        }
    }

    // Escape in the dialog cancels the report; OK keeps the entries for the
    // next report while the program runs, and the Bearbeiter for the next run.
    void dialogBehaeltDieEintraege()
    {
        QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);
        QTest::keyClick(dialog(), Qt::Key_Escape);
        QVERIFY(!gespeichert);
        QVERIFY(!QApplication::activeModalWidget());

        speichern(titelblock());
        QTest::keyClick(form.get(), Qt::Key_P, Qt::ControlModifier);
        Berichtsdialog* offen = dialog();
        QCOMPARE(offen->windowTitle(), QStringLiteral("Bericht"));
        const Titelblatt t = offen->titelblatt();
        Eintraege behalten;
        // What was typed, and the fields it left empty, whichever the title
        // block has.
        for (const Titelfeld& feld : Titelfelder)
            if (!t[feld].empty() || titelblock().contains(QString::fromUtf8(feld.kennung)))
                behalten[QString::fromUtf8(feld.kennung)] = QString::fromStdString(t[feld]);
        QCOMPARE(behalten, titelblock());
        QTest::keyClick(offen, Qt::Key_Escape);
        QVERIFY(!gedruckt);
        QCOMPARE(QString::fromStdString(GemerkterBearbeiter()), QStringLiteral("DI Erika Muster"));
    }

    // Two runs of the program with one settings folder (ctest's
    // BerichtBearbeiterMerken, then BerichtBearbeiterErinnern): the first
    // names a Bearbeiter, the second finds it in its first dialog.
    void bearbeiterMerken()
    {
        if (!qEnvironmentVariableIsSet("SCHNEELAST_ZWEI_LAEUFE"))
            QSKIP("runs as BerichtBearbeiterMerken");
        speichern(nurBearbeiter(QStringLiteral("Ing. Zweiter Lauf")));
    }

    void bearbeiterErinnern()
    {
        if (!qEnvironmentVariableIsSet("SCHNEELAST_ZWEI_LAEUFE"))
            QSKIP("runs as BerichtBearbeiterErinnern");
        QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);
        Berichtsdialog* offen = dialog();
        QCOMPARE(QString::fromStdString(offen->titelblatt()[Feld("Bearbeiter")]), QStringLiteral("Ing. Zweiter Lauf"));
        QTest::keyClick(offen, Qt::Key_Escape);
    }

    // A Bearbeiter pasted from a word processor, with characters that XML
    // 1.0 lacks: the file's metadata stay well-formed and say the same in
    // the document information and the XMP.
    void metadatenNehmenJedenText_data()
    {
        QTest::addColumn<QString>("bearbeiter");
        QTest::addColumn<QString>("autor");
        QTest::newRow("geschuetzterBindestrich")
            << QStringLiteral("DI Erika Muster\u001EHuber") << QStringLiteral("DI Erika Muster-Huber");
        QTest::newRow("klingel") << QStringLiteral("DI Erika\u0007 Muster") << QStringLiteral("DI Erika Muster");
        QTest::newRow("keineZeichen") << QStringLiteral("DI Erika Muster\uFFFE\uFFFF")
                                      << QStringLiteral("DI Erika Muster");
        QTest::newRow("ausserhalbDerEbene")
            << QStringLiteral("DI Erika Muster \U0001F3D4") << QStringLiteral("DI Erika Muster \U0001F3D4");
        // XML reads a carriage return as a line feed: the XMP would differ
        // from the document information.
        QTest::newRow("wagenruecklauf") << QStringLiteral("Ing. A\rB") << QStringLiteral("Ing. A B");
        QTest::newRow("zeilenumbruch") << QStringLiteral("Ing. A\r\nB\nC") << QStringLiteral("Ing. A B C");
        // The program is the creator tool, and no author.
        QTest::newRow("ohneBearbeiter") << QString() << QString();
        QTest::newRow("nurLeerzeichen") << QStringLiteral("   ") << QString();
    }

    void metadatenNehmenJedenText()
    {
        if (!poppler)
            QSKIP("needs poppler-utils");
        QFETCH(QString, bearbeiter);
        QFETCH(QString, autor);
        const Berichtsinhalt daten = speichern(nurBearbeiter(bearbeiter));
        QCOMPARE(QString::fromStdString(daten.titel[Feld("Bearbeiter")]), bearbeiter);
        const QString datei = schreibe(BerichtPdf(daten), QStringLiteral("metadaten.pdf"));
        const QString info = lies(QStringLiteral("pdfinfo"), {datei});
        if (autor.isEmpty())
            QVERIFY2(!info.contains(QStringLiteral("\nAuthor:")), qPrintable(info));
        else
            QVERIFY2(info.contains(QRegularExpression(
                         QStringLiteral("\\nAuthor: +%1\\n").arg(QRegularExpression::escape(autor)))),
                     qPrintable(info));
        const QString xmp = lies(QStringLiteral("pdfinfo"), {QStringLiteral("-meta"), datei});
        QXmlStreamReader leser(xmp);
        QString schoepfer;
        while (!leser.atEnd()) {
            if (leser.readNext() == QXmlStreamReader::StartElement && leser.name() == QStringLiteral("creator"))
                schoepfer = leser.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
        }
        QVERIFY2(!leser.hasError(), qPrintable(leser.errorString() + '\n' + xmp));
        QCOMPARE(schoepfer, autor);
    }

    // Printed to a file that cannot be written, the report is said not to
    // be printed, and why; no file is left.
    void druckInDieDateiSagtWasGeschah()
    {
        const QString datei = ordner.filePath(QStringLiteral("fehlt/gedruckt.pdf"));
        const QString fehler = BerichtAlsPdfDrucken(datei, BerichtPdf(speichern()));
        QVERIFY2(fehler.startsWith(QStringLiteral("Die Berechnung wurde nicht als PDF gedruckt:")), qPrintable(fehler));
        QVERIFY2(fehler.contains(QStringLiteral("wurde nicht gefunden")), qPrintable(fehler));
        QVERIFY(!QFileInfo::exists(datei));
    }

    // A pasted text stays whole in its field; what the sheet has no room
    // for, the dialog says under the field as it is typed, before OK.
    void dialogSagtWasNichtGedrucktWird_data()
    {
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("hinweis");
        QTest::newRow("passt") << QStringLiteral("Projekt") << QString(100, 'x') << "";
        QTest::newRow("projektZuLang") << QStringLiteral("Projekt") << QString(130, 'x')
                                       << "Nicht gedruckt: 30 Zeichen am Ende; das Blatt nimmt 100 Zeichen.";
        QTest::newRow("revisionZuLang") << QStringLiteral("Revision") << QString(104, 'r')
                                        << "Nicht gedruckt: 4 Zeichen am Ende; das Blatt nimmt 100 Zeichen.";
        QTest::newRow("bearbeiterEinZeichen") << QStringLiteral("Bearbeiter") << QString(101, QChar(0xE4))
                                              << "Nicht gedruckt: 1 Zeichen am Ende; das Blatt nimmt 100 Zeichen.";
        QTest::newRow("kyrillischOhneSchrift") << QStringLiteral("Ort") << QStringLiteral("Дом Graz")
                                               << "Ohne Schriftzeichen: 3 Zeichen („Д“ „о“ „м“), die das Blatt als "
                                                  "leere Kästchen zeigt.";
        QTest::newRow("zuLangUndOhneSchrift") << QStringLiteral("Projekt") << QString(100, 'x') + QStringLiteral("😀")
                                              << "Nicht gedruckt: 1 Zeichen am Ende; das Blatt nimmt 100 Zeichen. "
                                                 "Ohne Schriftzeichen: 1 Zeichen („😀“), die das Blatt als leere "
                                                 "Kästchen zeigt.";
        const QString bemerkung = QStringLiteral("Bemerkung");
        QTest::newRow("sechzigZeilen") << bemerkung << QStringList(60, QString(500, 'z')).join('\n') + "\n\n"
                                       << "";
        QTest::newRow("dreiundsechzigZeilen")
            << bemerkung << QStringList(63, QStringLiteral("Zeile")).join('\n')
            << "Nicht gedruckt: 3 Zeilen; das Blatt nimmt 60 Zeilen zu je 500 Zeichen.";
        QTest::newRow("langeZeilen") << bemerkung
                                     << QString(510, 'z') + '\n' + QString(505, 'z') + "\n7" + QString(59, '\n') + "8"
                                     << "Nicht gedruckt: 2 Zeilen und 15 Zeichen an Zeilenenden; das Blatt nimmt 60 "
                                        "Zeilen zu je 500 Zeichen.";
    }

    void dialogSagtWasNichtGedrucktWird()
    {
        QFETCH(QString, feld);
        QFETCH(QString, text);
        QFETCH(QString, hinweis);
        QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);
        Berichtsdialog* offen = dialog();
        Eintraege eintraege = nurBearbeiter(QString());
        eintraege[feld] = text;
        ausfuellen(offen, eintraege);
        auto* note = offen->findChild<QLabel*>(feld + QStringLiteral("Ungedruckt"));
        QVERIFY(note);
        QCOMPARE(note->text(), hinweis);
        QCOMPARE(note->isVisible(), !hinweis.isEmpty());
        QCOMPARE(offen->findChild<QWidget*>(feld)->accessibleDescription(), hinweis);
        const Titelblatt t = offen->titelblatt();
        const Titelfeld* titelfeld = TitelfeldNach(feld.toStdString());
        QVERIFY(titelfeld);
        QCOMPARE(QString::fromStdString(t[*titelfeld]), text);
        QTest::keyClick(offen, Qt::Key_Escape);
    }

    // Settings that cannot be written, their folder a file: the report is
    // made all the same, after a note that the Bearbeiter is not kept; a
    // settings file with broken bytes pre-fills nothing broken.
    void einstellungenNichtSchreibbar()
    {
        const QString konfiguration = qEnvironmentVariable("XDG_CONFIG_HOME");
        if (konfiguration.isEmpty())
            QSKIP("runs under ctest, with a settings folder of its own");
        const QString programmordner = konfiguration + QStringLiteral("/schneelast");
        // Windows keeps them in the registry.
        if (!QSettings(QStringLiteral("schneelast"), QStringLiteral("schneelast"))
                 .fileName()
                 .startsWith(programmordner))
            QSKIP("the settings are no file in the settings folder here");
        QDir(programmordner).removeRecursively();
        QDir().mkpath(konfiguration);
        QFile(programmordner).remove();
        {
            QFile datei(programmordner);
            QVERIFY(datei.open(QIODevice::WriteOnly));
        }
        gespeichert.reset();
        QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);
        bestaetigen(nurBearbeiter(QStringLiteral("Ing. Ohne Einstellungen")));
        QVERIFY(!gespeichert);
        auto* hinweis = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(hinweis && QTest::qWaitForWindowActive(hinweis));
        QVERIFY2(hinweis->text().startsWith(QStringLiteral("Der Bearbeiter wird nicht für den nächsten Start gemerkt")),
                 qPrintable(hinweis->text()));
        QTest::keyClick(hinweis, Qt::Key_Return);
        QTRY_VERIFY(gespeichert);
        QCOMPARE(QString::fromStdString(gespeichert->titel[Feld("Bearbeiter")]),
                 QStringLiteral("Ing. Ohne Einstellungen"));
        QVERIFY(QFile(programmordner).remove());

        QDir().mkpath(programmordner);
        {
            QFile datei(programmordner + QStringLiteral("/schneelast.conf"));
            QVERIFY(datei.open(QIODevice::WriteOnly));
            datei.write("[Bericht]\nBearbeiter=Ing. \xff\xfe Kaputt\n");
        }
        QCOMPARE(GemerkterBearbeiter(), std::string());
        QDir(programmordner).removeRecursively();
    }

    // The program's own save path, through its file dialog, many times:
    // each report lands whole under its name. Under LeakSanitizer (the
    // sanitizer suite) the loop must leave nothing behind.
    void speichernDurchDenDateidialog()
    {
        const Berichtsinhalt inhalt = speichern(titelblock());
        const QByteArray pdf = BerichtPdf(inhalt);
        const Berichtausgabe programm = Plattformausgabe();
        for (int i = 0; i < 30; ++i) {
            programm.speichern(form.get(), inhalt);
            auto* dateidialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(dateidialog);
            QCOMPARE(dateidialog->selectedFiles().value(0).section('/', -1),
                     QString::fromStdString(Berichtsdateiname(inhalt)));
            const QString name = ordner.filePath(QStringLiteral("schleife-%1.pdf").arg(i));
            dateidialog->selectFile(name);
            QMetaObject::invokeMethod(dateidialog, "accept");
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QFile datei(name);
            QVERIFY(datei.open(QIODevice::ReadOnly));
            QVERIFY(datei.readAll().startsWith("%PDF-1.4\n"));
        }
        QVERIFY(!QApplication::activeModalWidget());
    }

    // A PDF library that returns no file: saved over a filed report through
    // the save dialog, or printed to it, the report stays byte for byte,
    // and the message says what happened.
    void leererBerichtLaesstDieAlteDatei()
    {
        const QString name = ordner.filePath(QStringLiteral("abgelegt.pdf"));
        const QByteArray abgelegt = BerichtPdf(speichern(titelblock()));
        schreibe(abgelegt, QStringLiteral("abgelegt.pdf"));
        const Berichtausgabe programm = Plattformausgabe([](const Berichtsinhalt&) { return QByteArray(); });
        programm.speichern(form.get(), speichern());
        auto* dateidialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(dateidialog);
        dateidialog->selectFile(name);
        // The dialog asks, in an event loop of its own, whether to replace
        // the file: yes, as the user would.
        bool ersetzen = false;
        QTimer::singleShot(0, dateidialog, [&ersetzen] {
            auto* frage = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (frage && frage->button(QMessageBox::Yes)) {
                ersetzen = true;
                frage->button(QMessageBox::Yes)->click();
            }
        });
        QMetaObject::invokeMethod(dateidialog, "accept");
        QVERIFY(ersetzen);
        QTRY_VERIFY(qobject_cast<QMessageBox*>(QApplication::activeModalWidget()));
        auto* meldung = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QCOMPARE(meldung->text(),
                 QStringLiteral("Die Berechnung konnte nicht gespeichert werden:\n%1\n\n"
                                "Die PDF-Bibliothek hat keine Datei geschrieben.\n\n"
                                "Eine Datei, die schon unter diesem Namen lag, ist unverändert.")
                     .arg(QDir::toNativeSeparators(name)));
        QTest::keyClick(meldung, Qt::Key_Return);
        QFile datei(name);
        QVERIFY(datei.open(QIODevice::ReadOnly));
        QCOMPARE(datei.readAll(), abgelegt);
        datei.close();

        QCOMPARE(BerichtAlsPdfDrucken(name, QByteArray()),
                 QStringLiteral("Die Berechnung wurde nicht als PDF gedruckt:\n%1\n\n"
                                "Die PDF-Bibliothek hat keine Datei geschrieben.")
                     .arg(QDir::toNativeSeparators(name)));
        QVERIFY(datei.open(QIODevice::ReadOnly));
        QCOMPARE(datei.readAll(), abgelegt);
        QCOMPARE(QDir(ordner.path()).entryList({QStringLiteral("abgelegt*")}, QDir::Files),
                 QStringList{QStringLiteral("abgelegt.pdf")});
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
        const QStringList bericht{"Drucken…", "Als PDF speichern…", "Positionen …"};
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
        bestaetigen();
        QVERIFY(gespeichert);
        QCOMPARE(QString::fromStdString(gespeichert->zeile4), fenster->label1(4)->text());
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

    // The name the save dialog offers: the case, after the Bauteil /
    // Position as typed into the title block, the page's rule.
    void dateinameNenntDenFall_data()
    {
        QTest::addColumn<QString>("bauteil");
        QTest::addColumn<QString>("datei");
        QTest::newRow("ohneBauteil") << ""
                                     << "Schneelast Lastzone C-Stern 800 m Satteldächer 45°.pdf";
        QTest::newRow("mitBauteil") << "Dach, Pos. 1"
                                    << "Schneelast Dach, Pos. 1 – Lastzone C-Stern 800 m Satteldächer 45°.pdf";
        QTest::newRow("zeichenDieKeinDateisystemNimmt")
            << "Pos. 4/5: \"Süd\""
            << "Schneelast Pos. 4-5- -Süd- – Lastzone C-Stern 800 m Satteldächer 45°.pdf";
    }

    void dateinameNenntDenFall()
    {
        QFETCH(QString, bauteil);
        QFETCH(QString, datei);
        fenster->combo(1)->setCurrentIndex(3);
        fenster->text1(0)->setText(QStringLiteral("800"));
        fenster->combo(2)->setCurrentIndex(1);
        fenster->text1(1)->setText(QStringLiteral("45"));
        const Berichtsinhalt inhalt = speichern({{"Projekt", "Wohnhaus Muster"}, {"Bauteil", bauteil}});
        QCOMPARE(QString::fromStdString(Berichtsdateiname(inhalt)), datei);
        // The save dialog offers it.
        Plattformausgabe().speichern(form.get(), inhalt);
        auto* dateidialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(dateidialog);
        QCOMPARE(dateidialog->selectedFiles().value(0).section('/', -1), datei);
        dateidialog->reject();
    }

    // The fixed cases that the Linux and the Windows builds and the page
    // must write as the same file, saved and printed to a file: left beside
    // the test for that comparison (tests/berichtsvergleich.sh), one of two
    // pages and one of one. The time is fixed, as the two
    // builds' tests run minutes apart. The file's name comes from the
    // environment.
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
        Berichtsinhalt inhalt = speichern(titelblock());
        inhalt.zeitpunkt = {2026, 12, 24, 18, 0, 60};
        const auto schreiben = [](const QString& datei, const Berichtsinhalt& was) {
            QFile f(datei);
            const QByteArray pdf = BerichtPdf(was);
            return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(pdf) == pdf.size();
        };
        QVERIFY(schreiben(name + QStringLiteral(".pdf"), inhalt));
        QCOMPARE(BerichtAlsPdfDrucken(name + QStringLiteral("-gedruckt.pdf"), BerichtPdf(inhalt)), QString());
        // And a case of one page: the window's defaults, with the same
        // title block and time.
        Berichtsinhalt standard = Berichtsfall(1, "450", 0, "0", ",");
        standard.titel = inhalt.titel;
        standard.zeitpunkt = inhalt.zeitpunkt;
        standard.programm = inhalt.programm;
        QVERIFY(schreiben(name + QStringLiteral("-Standard.pdf"), standard));
    }

    // The table of cases that an archive takes in: saved as a user saves
    // them, Ctrl+S, OK and the program's file dialog, and printed to a file,
    // with the window's own time. ctest runs it once for each time zone
    // (BerichtArchiv-…: TZ), into the folder SCHNEELAST_ARCHIV names, and
    // Apache PDFBox Preflight must find every file a valid PDF/A-1b
    // (tests/preflight.sh; for the Windows build's files, windows.sh).
    void archivfaelle_data()
    {
        QTest::addColumn<int>("zone");
        QTest::addColumn<QString>("hoehe");
        QTest::addColumn<int>("dach");
        QTest::addColumn<QString>("neigung");
        // What the zone list's field shows, typed over, where it is not the entry.
        QTest::addColumn<QString>("zonentext");
        QTest::addColumn<Eintraege>("eintraege");
        // What the sheet shows of the case the row is named for.
        QTest::addColumn<QString>("merkmal");
        const QString wort = QStringLiteral("Schneelast über dem Gründach ");
        const QString lang = wort.repeated(4).left(100);
        QStringList bemerkung;
        for (int zeile = 1; zeile <= 40; ++zeile)
            bemerkung << QStringLiteral("%1. ").arg(zeile) + wort.repeated(6).trimmed();
        QTest::newRow("kurz") << 1 << "450" << 0 << "0"
                              << "" << titelblock() << "Aufgestellt";
        Eintraege lange;
        for (const Titelfeld& feld : Titelfelder)
            lange[QString::fromUtf8(feld.kennung)] = feld.zeilen == 1 ? lang : bemerkung.join('\n');
        QTest::newRow("lang") << 3 << "800" << 1 << "45"
                              << "" << lange << "Seite 2 von";
        QTest::newRow("warnungen") << 1 << "1.234" << 2 << "30,5"
                                   << "Lastzone E" << titelblock() << "Achtung";
        QTest::newRow("unwirklich") << 1 << "4000" << 0 << "0"
                                    << "" << titelblock() << "Dieses Blatt ist weder zu prüfen noch zu unterschreiben.";
        QTest::newRow("unendlich") << 1 << "1e308" << 3 << "75"
                                   << "" << titelblock() << "nominelle Schneelast = — kN/m²";
        QTest::newRow("ohneTitelblock") << 1 << "450" << 0 << "0"
                                        << "" << nurBearbeiter(QString()) << "Aufgestellt";
        // Pasted with its line breaks: the XMP would read the carriage
        // return as a line feed, unlike the document information.
        // Characters the faces lack, pasted from a word processor or a PDF:
        // a code without a glyph leaves the file no PDF/A, so the sheet
        // prints the white square, and Word's non-breaking hyphen a hyphen.
        Eintraege fremd = nurBearbeiter(QStringLiteral("Ing. Müller\u001ELüdenscheidt"));
        fremd[QStringLiteral("Projekt")] = QStringLiteral("Wohnhaus Жуков \u6F22 \uFB01rst \u2713");
        fremd[QStringLiteral("Bemerkung")] = QStringLiteral("Zeile\u000BWeiter\u0001");
        QTest::newRow("zeichenOhneSchrift") << 1 << "450" << 0 << "0"
                                            << "" << fremd << "Wohnhaus □□□□□ □ □rst □";
        QTest::newRow("bearbeiterMitZeilenumbruch")
            << 1 << "450" << 0 << "0"
            << "" << nurBearbeiter(QStringLiteral("Ing. A\rB\r\nC")) << "Aufgestellt";
    }

    void archivfaelle()
    {
        const QString archiv = qEnvironmentVariable("SCHNEELAST_ARCHIV");
        if (archiv.isEmpty())
            QSKIP("runs as BerichtArchiv-…");
        QFETCH(int, zone);
        QFETCH(QString, hoehe);
        QFETCH(int, dach);
        QFETCH(QString, neigung);
        QFETCH(QString, zonentext);
        QFETCH(Eintraege, eintraege);
        QFETCH(QString, merkmal);
        fenster->combo(1)->setCurrentIndex(zone);
        fenster->combo(2)->setCurrentIndex(dach);
        fenster->text1(0)->setText(hoehe);
        fenster->text1(1)->setText(neigung);
        if (!zonentext.isEmpty())
            fenster->combo(1)->setEditText(zonentext);
        QVERIFY(QDir().mkpath(archiv));
        const QString name = QDir(archiv).absoluteFilePath(QString::fromLatin1(QTest::currentDataTag()));

        Plattformausgabe().speichern(form.get(), speichern(eintraege));
        auto* dateidialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(dateidialog);
        dateidialog->selectFile(name + QStringLiteral(".pdf"));
        QMetaObject::invokeMethod(dateidialog, "accept");
        QVERIFY(QFileInfo(name + QStringLiteral(".pdf")).size() > 0);
        druckenAlsPdf(name + QStringLiteral("-gedruckt.pdf"));
        if (poppler) {
            for (const QString& datei : {name + QStringLiteral(".pdf"), name + QStringLiteral("-gedruckt.pdf")})
                QVERIFY2(woerter(datei).contains(merkmal), qPrintable(merkmal + "\nin:\n" + woerter(datei)));
        }
    }
};

FENSTERTEST_MAIN(BerichtTest)
#include "BerichtTest.moc"
