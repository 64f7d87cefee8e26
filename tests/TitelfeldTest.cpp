// A title-block field that only this test's build has ("Prüfvermerk", one
// row of the field table under SCHNEELAST_PRUEFFELD): that one row must be
// all a new field needs, in the desktop's dialog, on the sheet, in the
// page's dialog and in what the page hands over, and an empty one must not
// make a report longer.

#include "Berichtsdialog.h"
#include "Berichtsdokument.h"
#include "Berichtsfall.h"
#include "Berichtshtml.h"
#include "Berichtsseiten.h"
#include "Titelfelder.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTest>

namespace {

constexpr const Titelfeld& prueffeld = Feld("Pruefvermerk");

std::string seitentext(const Seite& seite)
{
    std::string text;
    for (const Textlauf& t : seite.texte)
        text += t.text + "\n";
    return text;
}

Berichtsinhalt fall(const char* vermerk)
{
    Berichtsinhalt d = Berichtsfall(1, "450", 0, "0", ",");
    d.titel[Feld("Projekt")] = "Wohnhaus Muster";
    d.titel[Feld("Ort")] = "Innsbruck";
    d.titel[Feld("Bauteil")] = "Dach, Pos. 1";
    d.titel[Feld("Bearbeiter")] = "DI Muster";
    d.titel[Feld("Revision")] = "B";
    d.titel[prueffeld] = vermerk;
    d.titel[Feld("Bemerkung")] = "Zweite Ausfertigung";
    d.zeitpunkt = {2026, 12, 24, 18, 0, 60};
    d.programm = "schneelast";
    return d;
}

} // namespace

class TitelfeldTest : public QObject {
    Q_OBJECT

private slots:
    // In the table's place, with its key marked, and what is typed comes
    // back under the field.
    void imDialog()
    {
        Berichtsdialog dialog(Titelblatt(), nullptr);
        auto* zeile = dialog.findChild<QLineEdit*>(QString::fromUtf8(prueffeld.kennung));
        QVERIFY(zeile);
        const auto* formular = dialog.findChild<QFormLayout*>();
        QVERIFY(formular);
        int reihe = -1;
        QFormLayout::ItemRole rolle;
        formular->getWidgetPosition(zeile, &reihe, &rolle);
        const auto* beschriftung = qobject_cast<QLabel*>(formular->itemAt(reihe, QFormLayout::LabelRole)->widget());
        QVERIFY(beschriftung);
        QCOMPARE(beschriftung->text(), QStringLiteral("Prüf&vermerk:"));
        QStringList reihenfolge, tafel;
        for (const QLineEdit* feld : dialog.findChildren<QLineEdit*>())
            reihenfolge << feld->objectName();
        for (const Titelfeld& feld : Titelfelder)
            if (feld.zeilen == 1)
                tafel << QString::fromUtf8(feld.kennung);
        QCOMPARE(reihenfolge, tafel);
        // Qt Test types ASCII only.
        QTest::keyClicks(zeile, QStringLiteral("Statik Nord, 3.1."));
        QCOMPARE(QString::fromStdString(dialog.titelblatt()[prueffeld]), QStringLiteral("Statik Nord, 3.1."));
    }

    // The sheet names the field and its entry, on the PDF's first page and
    // on the page's sheet.
    void aufDemBlatt()
    {
        const Dokument dokument = Berichtsdokument(fall("geprüft, Statik Nord"));
        const Berichtsseiten satz = Berichtssatz(dokument);
        const std::string erste = seitentext(satz.seiten.front());
        QVERIFY(erste.find("Prüfvermerk\n") != std::string::npos);
        QVERIFY(erste.find("geprüft, Statik Nord\n") != std::string::npos);
        const std::string html = Berichtshtml(dokument);
        QVERIFY(html.find("<td>Prüfvermerk</td>") != std::string::npos);
        QVERIFY(html.find(">geprüft, Statik Nord</td>") != std::string::npos);
    }

    // A field left empty adds no page to the default case's one, with every
    // other field filled in. A field that the sheet prints empty too takes
    // a row on every sheet: where that pushes this case onto a second
    // page, here is where it shows.
    void leerOhneSeite()
    {
        const Dokument dokument = Berichtsdokument(fall(""));
        for (const Titelzeile& z : dokument.titelzeilen)
            QVERIFY(z.name != prueffeld.name);
        QVERIFY2(Berichtssatz(dokument).seiten.size() == 1,
                 "Der Standardfall mit ausgefülltem Schriftkopf hat nicht mehr eine Seite.");
    }

    // The page's dialog, written from the table at build time, has the
    // field in the table's place, and what it hands over, entry by entry in
    // the table's order, lands in that field.
    void aufDerSeite()
    {
        QProcess texte;
        texte.start(QStringLiteral(SEITENTEXTE), {});
        QVERIFY(texte.waitForFinished());
        QCOMPARE(texte.exitCode(), 0);
        const QString ausgabe = QString::fromUtf8(texte.readAllStandardOutput());
        const qsizetype revision = ausgabe.indexOf(QStringLiteral("<input id=revision "));
        const qsizetype vermerk =
            ausgabe.indexOf(QStringLiteral("<label for=pruefvermerk>Prüfvermerk:</label> <input id=pruefvermerk "));
        const qsizetype bemerkung = ausgabe.indexOf(QStringLiteral("<textarea id=bemerkung "));
        QVERIFY(revision >= 0 && vermerk > revision && bemerkung > vermerk);

        std::string uebergabe;
        for (const Titelfeld& feld : Titelfelder) {
            const std::string eintrag = &feld == &prueffeld ? "geprüft" : feld.kennung;
            uebergabe += std::to_string(eintrag.size()) + ":" + eintrag;
        }
        const Titelblatt t = TitelblattAusText(uebergabe);
        QCOMPARE(QString::fromStdString(t[prueffeld]), QStringLiteral("geprüft"));
        QCOMPARE(QString::fromStdString(t[Feld("Bemerkung")]), QStringLiteral("Bemerkung"));
    }
};

QTEST_MAIN(TitelfeldTest)
#include "TitelfeldTest.moc"
