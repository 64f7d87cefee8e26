// A keystroke in the altitude field through to both result labels, offscreen,
// next to the same keystrokes in a bare field that runs no calculation; and
// the calculation report as PDF, of the defaults, of the worst case and of a
// project of a hundred positions, next to a bare one-line PDF; a project of
// a hundred positions opened from its file into the project window's table.

#include "Anwendung.h"
#include "Bericht.h"
#include "Berichtsfall.h"
#include "Fenstermasse.h"
#include "Form1.h"
#include "Programmname.h"
#include "Projektbericht.h"
#include "Projektdatei.h"
#include "Projektfenster.h"
#include "Satzschrift.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <benchmark/benchmark.h>
#include <hpdf.h>

namespace {

void tippen(benchmark::State& state, QLineEdit* feld)
{
    feld->setFocus();
    feld->end(false);
    for (auto _ : state) {
        QTest::keyClick(feld, Qt::Key_1);
        QTest::keyClick(feld, Qt::Key_Backspace);
    }
    state.SetItemsProcessed(2 * int64_t(state.iterations()));
}

void Tastendruck_Form1(benchmark::State& state)
{
    Form1 form;
    form.load();
    tippen(state, form.findChild<QLineEdit*>("Text1_0"));
}
BENCHMARK(Tastendruck_Form1)->Unit(benchmark::kMicrosecond);

void Referenz_LeeresFeld(benchmark::State& state)
{
    QWidget fenster;
    fenster.resize(form1Groesse);
    auto* feld = new QLineEdit(QStringLiteral("450"), &fenster);
    feld->setGeometry(40, 232, 89, 19);
    fenster.show();
    tippen(state, feld);
}
BENCHMARK(Referenz_LeeresFeld)->Unit(benchmark::kMicrosecond);

Berichtsinhalt bericht(int zone, const std::string& hoehe, int dach, const std::string& neigung)
{
    Berichtsinhalt inhalt = Berichtsfall(zone, hoehe, dach, neigung, ",");
    inhalt.titel[Feld("Projekt")] = "Wohnhaus Muster";
    inhalt.titel[Feld("Ort")] = "Innsbruck";
    inhalt.titel[Feld("Bauteil")] = "Dach, Pos. 1";
    inhalt.titel[Feld("Bearbeiter")] = "DI Muster";
    inhalt.titel[Feld("Revision")] = "B – Lastzone geprüft";
    inhalt.titel[Feld("Bemerkung")] = "Erste Zeile\nZweite Zeile";
    inhalt.zeitpunkt = {2026, 12, 24, 18, 0, 60};
    inhalt.programm = Programmname();
    return inhalt;
}

void Bericht_Standardwerte(benchmark::State& state)
{
    const Berichtsinhalt daten = bericht(1, "450", 0, "0");
    for (auto _ : state)
        benchmark::DoNotOptimize(BerichtPdf(daten));
}
BENCHMARK(Bericht_Standardwerte)->Unit(benchmark::kMillisecond);

// A megabyte typed into the pitch, and results of three hundred digits,
// which take lines and pages of their own.
void Bericht_Schlimmstenfalls(benchmark::State& state)
{
    const Berichtsinhalt daten = bericht(1, "1e150", 1, std::string(1000000, '7'));
    for (auto _ : state)
        benchmark::DoNotOptimize(BerichtPdf(daten));
}
BENCHMARK(Bericht_Schlimmstenfalls)->Unit(benchmark::kMillisecond);

// A project's report of a hundred positions, the roof types in turn: at
// most a hundred times the defaults' report above.
void Bericht_Projekt100(benchmark::State& state)
{
    const Berichtsinhalt vorlage = bericht(1, "450", 0, "0");
    Projekt projekt;
    projekt.titel = vorlage.titel;
    for (int i = 0; i < 100; ++i) {
        Position p;
        p.titel[Feld("Bauteil")] = "Pos. " + std::to_string(i + 1) + " Sparren";
        p.dach = i % 4;
        p.dachText = dachformEintraege[static_cast<std::size_t>(p.dach)];
        p.neigung = std::to_string(5 + i % 50);
        projekt.positionen.push_back(p);
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(Projektberichtsdatei(projekt, vorlage.zeitpunkt, vorlage.programm));
}
BENCHMARK(Bericht_Projekt100)->Unit(benchmark::kMillisecond);

// Reading the file, a pass for each position and the table filled: the goal
// is 50 ms.
void Projekt_Oeffnen100(benchmark::State& state)
{
    Projekt projekt;
    projekt.titel[Feld("Projekt")] = "Wohnanlage Muster";
    for (int i = 0; i < 100; ++i) {
        Position position;
        position.titel[Feld("Bauteil")] = "Pos. " + std::to_string(i + 1) + " Sparren";
        position.zone = i % 5;
        position.hoehe = std::to_string(200 + 17 * i);
        position.dach = i % 4;
        position.neigung = std::to_string(i % 60);
        projekt.positionen.push_back(position);
    }
    QTemporaryDir ordner;
    const QString name = QDir(ordner.path()).filePath(QStringLiteral("Anlage.schneelast"));
    QFile datei(name);
    const std::string bytes = Projektdatei(projekt);
    if (!datei.open(QIODevice::WriteOnly) || datei.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()))
        state.SkipWithError("cannot write the project");
    datei.close();
    Form1 form;
    form.load();
    Projektfenster* fenster = form.positionen();
    for (auto _ : state)
        fenster->oeffnen(name);
}
BENCHMARK(Projekt_Oeffnen100)->Unit(benchmark::kMillisecond);

// The yardsticks: one line of text in a PDF from the same library with the
// same set-up (compression, the UTF-8 encoder, the report's faces embedded),
// in the regular face, and in each of the two faces that a report embeds.
void einzeilig(benchmark::State& state, std::initializer_list<Schnitt> schnitte)
{
    for (auto _ : state) {
        HPDF_Doc pdf = HPDF_New(nullptr, nullptr);
        HPDF_SetCompressionMode(pdf, HPDF_COMP_ALL);
        HPDF_UseUTFEncodings(pdf);
        HPDF_Page seite = HPDF_AddPage(pdf);
        HPDF_Page_SetSize(seite, HPDF_PAGE_SIZE_A4, HPDF_PAGE_PORTRAIT);
        HPDF_Page_BeginText(seite);
        float y = 700;
        for (const Schnitt schnitt : schnitte) {
            const Satzschrift& schrift = Satzschrift::von(schnitt);
            const char* name = HPDF_LoadTTFontFromMemory(pdf, schrift.daten(),
                                                         static_cast<HPDF_UINT>(schrift.groesse()), HPDF_TRUE);
            HPDF_Page_SetFontAndSize(seite, HPDF_GetFont(pdf, name, "UTF-8"), 10);
            HPDF_Page_TextOut(seite, 100, y, "Schneelast nach ÖNORM B 4013");
            y -= 12;
        }
        HPDF_Page_EndText(seite);
        HPDF_SaveToStream(pdf);
        benchmark::DoNotOptimize(HPDF_GetStreamSize(pdf));
        HPDF_Free(pdf);
    }
}

void Referenz_EinzeiligesPdf(benchmark::State& state)
{
    einzeilig(state, {Schnitt::normal});
}
BENCHMARK(Referenz_EinzeiligesPdf)->Unit(benchmark::kMillisecond);

void Referenz_EinzeiligesPdfZweiSchnitte(benchmark::State& state)
{
    einzeilig(state, {Schnitt::normal, Schnitt::fett});
}
BENCHMARK(Referenz_EinzeiligesPdfZweiSchnitte)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Anwendung anwendung(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
