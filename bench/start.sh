#!/usr/bin/env bash
# Start-up to the first shown window and peak memory of schneelast, next to
# two yardsticks built in the same tree: a window with one control of each
# kind the main window shows (the target: within 1.10 times it), and a bare
# Qt Widgets window without a letter; and schneelast started with a project
# of 1000 positions (the target: its memory within 1.2 times the program's
# without one). Runs on an Xvfb of its own:
#   bench/start.sh [build directory] [runs]
# Needs Xvfb, xev and GNU time (Debian packages xvfb, x11-utils, time).
set -euo pipefail
. "$(dirname "$0")/../setup.sh"
hilfe "$@" <<'EOF'
Aufruf: bench/start.sh [Bauordner] [Starts]
Misst Start bis zum sichtbaren Fenster und höchsten Speicher neben zwei
Referenzfenstern und mit einem Projekt von 1000 Positionen, abwechselnd
(31 Starts), unter Xvfb. Braucht xvfb, x11-utils, time und python3.
EOF
build=${1:-build}
laeufe=${2:-31}
protokoll=$(mktemp)
. "$(dirname "$0")/../tests/xvfb.sh"
starte_xvfb
trap 'kill "$xvfb_pid" $XEV_PID 2>/dev/null; rm -rf "$protokoll"*' EXIT

# Settings and the recovery copy in a folder of the run's own: opening the
# project would enter it into the user's recently opened files.
export XDG_CONFIG_HOME=$protokoll.einstellungen XDG_DATA_HOME=$protokoll.daten
# The project: the test corpus's positions, repeated, each with a name of
# its own.
projekt=$protokoll.projekt.schneelast
python3 - "$(dirname "$0")/../tests/fuzz/projektkorpus/zwei-positionen.schneelast" "$projekt" <<'PY'
import json, sys
with open(sys.argv[1], encoding='utf-8') as vorlage:
    datei = json.load(vorlage)
muster = datei['positionen']
datei['positionen'] = [dict(muster[i % len(muster)], Bauteil=f'Pos. {i + 1}') for i in range(1000)]
with open(sys.argv[2], 'w', encoding='utf-8') as ziel:
    json.dump(datei, ziel, ensure_ascii=False, indent=2)
PY
programme=(schneelast Elementefenster Leerfenster Projekt1000)
declare -A pfad=(
    [schneelast]=$build/app/schneelast
    [Elementefenster]=$build/bench/Elementefenster
    [Leerfenster]=$build/bench/Leerfenster
    [Projekt1000]=$build/app/schneelast
)
declare -A argument=([Projekt1000]=$projekt)
# The root window's map events, as they happen: a poll for the window would
# compete with the starting program for the cores.
coproc XEV { xev -root -event substructure; }

# Prints milliseconds until the program maps its window, and the peak
# resident memory in KiB.
messe() {
    local programm=$1 anfang ende zeile
    shift
    while read -r -t 0.2 zeile <&"${XEV[0]}"; do :; done
    anfang=$(date +%s%N)
    /usr/bin/time -f %M -o "$protokoll" "$programm" "$@" 2>"$protokoll.fehler" &
    local pid=$!
    while read -r -t 10 zeile <&"${XEV[0]}"; do
        [[ $zeile == MapNotify* ]] && break
    done
    ende=$(date +%s%N)
    [[ $zeile == MapNotify* ]] || { echo "$programm showed no window:" >&2; cat "$protokoll.fehler" >&2; exit 1; }
    sleep 0.3
    pkill -TERM -P "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    echo "$(( (ende - anfang) / 1000000 )) $(tail -n 1 "$protokoll")"
}

median() { sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }

# Interleaved, so that a slow phase of the machine hits all three alike.
for ((i = 0; i < laeufe; i++)); do
    for programm in "${programme[@]}"; do
        messe "${pfad[$programm]}" ${argument[$programm]:+"${argument[$programm]}"} >> "$protokoll.$programm"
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
        verhaeltnis("schneelast", "Elementefenster")
        verhaeltnis("schneelast", "Leerfenster")
        verhaeltnis("Projekt1000", "schneelast")
    }'
