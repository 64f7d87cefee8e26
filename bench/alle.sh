#!/usr/bin/env bash
# Measures every row of the performance table on two cores, each figure next
# to its reference from the same run:  bench/alle.sh [build directory]
set -euo pipefail
. "$(dirname "$0")/../setup.sh"
hilfe "$@" <<'EOF'
Aufruf: bench/alle.sh [Bauordner]
Misst jede Zeile der Leistungstabelle in docs/entwickeln.md, auf zwei Kernen
(taskset -c 0,1; SCHNEELAST_KERNE=2,3 nimmt andere): die Benchmarks (Median aus fünf Wiederholungen, nach
./test.sh), den Start (31 abwechselnde Starts) und, wo ./web.sh build-web/
hinterlassen hat, den Browser-Bau. Jede Zahl steht neben ihrer Referenz aus
demselben Lauf. Installiert xvfb, x11-utils und time.
EOF
cd "$(dirname "$0")/.."
installiere xvfb x11-utils time
build=${1:-build}

# name,iterations,real_time,cpu_time,time_unit,...: the median of five runs, in ns.
median() {
    "$@" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null |
        LC_ALL=C awk -F, '/_median"/ {
            gsub(/"/, "", $1); sub(/_median$/, "", $1)
            f = ($5 == "us") ? 1e3 : ($5 == "ms") ? 1e6 : 1
            print $1, $4 * f }'
}

# Every figure on the same two cores, as a small machine has them; which two,
# SCHNEELAST_KERNE says.
kerne=(taskset -c "${SCHNEELAST_KERNE:-0,1}")
{
    median "${kerne[@]}" "$build/bench/RechnenBench"
    median "${kerne[@]}" "$build/bench/FensterBench"
} | LC_ALL=C awk '{ t[$1] = $2 }
    function zeile(name, einheit, teiler, ref) {
        printf "%-20s %10.1f %s   %5.2f x %s\n", name, t[name] / teiler, einheit, t[name] / t[ref], ref }
    END {
        zeile("Rechnen_Durchlauf", "ns", 1, "Referenz_snprintf")
        zeile("Zahlwert_Megabyte", "µs", 1e3, "Referenz_Ziffernzaehlen")
        # Each iteration types one digit and deletes it again: two keystrokes.
        zeile("Tastendruck_Form1", "µs", 2e3, "Referenz_LeeresFeld")
        zeile("Bericht_Standardwerte", "ms", 1e6, "Referenz_EinzeiligesPdf")
        zeile("Bericht_Schlimmstenfalls", "ms", 1e6, "Referenz_EinzeiligesPdf")
    }'

"${kerne[@]}" bench/start.sh "$build" 31
if [ -d build-web ]; then
    "${kerne[@]}" bench/web.sh build-web
else
    echo "Kein build-web/ von ./web.sh: die Zeilen des Browsers fehlen."
fi
