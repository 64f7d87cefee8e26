#!/usr/bin/env bash
# Start-up to the first shown window and peak memory of schneelast, next to a
# bare Qt Widgets window built in the same tree, under Xvfb:
#   xvfb-run -a bench/start.sh [build directory] [runs]
# Needs xdotool and GNU time (Debian packages xdotool, time).
set -euo pipefail
build=${1:-build}
laeufe=${2:-15}
protokoll=$(mktemp)
trap 'rm -f "$protokoll"' EXIT

# Prints milliseconds until the window with the title is viewable, and the
# peak resident memory in KiB.
messe() {
    local programm=$1 titel=$2 anfang ende
    anfang=$(date +%s%N)
    /usr/bin/time -f %M -o "$protokoll" "$programm" 2>/dev/null &
    local pid=$!
    until xdotool search --onlyvisible --name "^$titel\$" >/dev/null 2>&1; do :; done
    ende=$(date +%s%N)
    sleep 0.3
    pkill -TERM -P "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    echo "$(( (ende - anfang) / 1000000 )) $(tail -n 1 "$protokoll")"
}

median() { sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }

for programm in schneelast Leerfenster; do
    : > "$protokoll.$programm"
done
for ((i = 0; i < laeufe; i++)); do
    messe "$build/bench/Leerfenster" "Leerfenster" >> "$protokoll.Leerfenster"
    messe "$build/app/schneelast" "Schnee- und Eislasten  \\(ÖNorm B 4013\\)" >> "$protokoll.schneelast"
done
for programm in schneelast Leerfenster; do
    zeit=$(cut -d' ' -f1 "$protokoll.$programm" | median)
    speicher=$(cut -d' ' -f2 "$protokoll.$programm" | median)
    echo "$programm $zeit $speicher"
    rm -f "$protokoll.$programm"
done | LC_ALL=C awk '{ t[$1] = $2; m[$1] = $3 }
    END {
        printf "%-12s %8s %12s\n", "", "Start ms", "Speicher KiB"
        printf "%-12s %8d %12d\n", "schneelast", t["schneelast"], m["schneelast"]
        printf "%-12s %8d %12d\n", "Leerfenster", t["Leerfenster"], m["Leerfenster"]
        printf "%-12s %8.2f %12.2f\n", "Verhältnis", t["schneelast"] / t["Leerfenster"], m["schneelast"] / m["Leerfenster"]
    }'
