// A keystroke in the altitude field through to both result labels, offscreen,
// next to the same keystrokes in a bare field that runs no calculation.

#include "Anwendung.h"
#include "Fenstermasse.h"
#include "Form1.h"

#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <benchmark/benchmark.h>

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
