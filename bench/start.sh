#!/usr/bin/env bash
# Start-up to the first shown window and peak memory of schneelast, next to
# two yardsticks built in the same tree: a bare Qt Widgets window, and the
# same window with one editable drop-down list. Runs under Xvfb:
#   xvfb-run -a bench/start.sh [build directory] [runs]
# Needs xdotool and GNU time (Debian packages xdotool, time).
set -euo pipefail
build=${1:-build}
laeufe=${2:-15}
protokoll=$(mktemp)
trap 'rm -f "$protokoll"*' EXIT

programme=(schneelast Listenfenster Leerfenster)
declare -A pfad=(
    [schneelast]=$build/app/schneelast
    [Listenfenster]=$build/bench/Listenfenster
    [Leerfenster]=$build/bench/Leerfenster
)
declare -A titel=(
    [schneelast]="Schnee- und Eislasten  \\(ÖNorm B 4013\\)"
    [Listenfenster]=Listenfenster
    [Leerfenster]=Leerfenster
)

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

# Interleaved, so that a slow phase of the machine hits all three alike.
for ((i = 0; i < laeufe; i++)); do
    for programm in "${programme[@]}"; do
        messe "${pfad[$programm]}" "${titel[$programm]}" >> "$protokoll.$programm"
    done
done
for programm in "${programme[@]}"; do
    echo "$programm $(cut -d' ' -f1 "$protokoll.$programm" | median) $(cut -d' ' -f2 "$protokoll.$programm" | median)"
done | LC_ALL=C awk '{ name[NR] = $1; t[$1] = $2; m[$1] = $3 }
    function verhaeltnis(a, b) {
        printf "%-28s %8.2f %12.2f\n", a " / " b, t[a] / t[b], m[a] / m[b] }
    END {
        printf "%-28s %8s %12s\n", "", "Start ms", "Speicher KiB"
        for (i = 1; i <= NR; i++) printf "%-28s %8d %12d\n", name[i], t[name[i]], m[name[i]]
        verhaeltnis("schneelast", "Leerfenster")
        verhaeltnis("Listenfenster", "Leerfenster")
        verhaeltnis("schneelast", "Listenfenster")
    }'
