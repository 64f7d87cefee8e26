// The cost of one recalculation pass and of reading a huge text, each next to
// a reference measured in the same run.

#include "Rechnen.h"
#include "Zahlwert.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

void Rechnen_Durchlauf(benchmark::State& state)
{
    Lastwerte werte;
    for (auto _ : state) {
        Ergebniszeilen zeilen = Rechnen(2, "1234.5", 2, "20", werte, ",");
        benchmark::DoNotOptimize(zeilen);
    }
}
BENCHMARK(Rechnen_Durchlauf);

// Reference: a single double formatted the ordinary way.
void Referenz_snprintf(benchmark::State& state)
{
    char puffer[32];
    double wert = 2.2493;
    for (auto _ : state) {
        benchmark::DoNotOptimize(wert);
        std::snprintf(puffer, sizeof puffer, "%.2f", wert);
        benchmark::DoNotOptimize(puffer);
    }
}
BENCHMARK(Referenz_snprintf);

const std::string megabyte = "4" + std::string((1 << 20) - 1, '5');

void Zahlwert_Megabyte(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(Zahlwert(megabyte));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(megabyte.size()));
}
BENCHMARK(Zahlwert_Megabyte)->Unit(benchmark::kMicrosecond);

// Reference: one plain pass over the same megabyte, counting its digits.
void Referenz_Ziffernzaehlen(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(megabyte.data());
        benchmark::DoNotOptimize(std::count_if(megabyte.begin(), megabyte.end(),
                                               [](char c) { return c >= '0' && c <= '9'; }));
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(megabyte.size()));
}
BENCHMARK(Referenz_Ziffernzaehlen)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
