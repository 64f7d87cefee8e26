#!/usr/bin/env bash
# Reports of random cases and title blocks (tests/Berichtslauf.cpp), each a
# whole file that qpdf finds sound, and every tenth a PDF/A-1b by PDFBox
# Preflight (which takes a tenth of a second a file):
#   tests/berichtslauf.sh <Berichtslauf> <count> [seed]
set -euo pipefail
. "$(dirname "$0")/../setup.sh"
hilfe "$@" <<'EOF2'
Aufruf: tests/berichtslauf.sh <Programm Berichtslauf> <Anzahl> [Startwert]
Schreibt so viele Berichte zufälliger Fälle und Schriftköpfe, wie verlangt
(Startwert 1), und prüft jeden mit qpdf --check: keiner darf leer, abgebrochen
oder fehlerhaft sein; jeden zehnten prüft PDFBox Preflight als PDF/A-1b.
Braucht qpdf und Preflight (tests/preflight.sh).
EOF2
[ $# -ge 2 ] || { echo "Aufruf: $0 <Berichtslauf> <Anzahl> [Startwert]" >&2; exit 1; }
ordner=$(mktemp -d)
trap 'rm -rf "$ordner"' EXIT
"$1" "$2" "${3:-1}" "$ordner"
# qpdf says "No syntax or stream encoding errors" and ends with 0 only for
# a sound file; its warnings end with 3.
pruefen() {
    for datei; do
        qpdf --check "$datei" >/dev/null 2>&1 || { echo "qpdf: $datei" >&2; qpdf --check "$datei" 2>&1 | head -n 5 >&2; exit 1; }
    done
}
export -f pruefen
# As many checks at once as ctest would run tests.
find "$ordner" -name '*.pdf' -print0 | xargs -0 -r -n 50 -P "${CTEST_PARALLEL_LEVEL:-$(nproc)}" bash -c 'pruefen "$@"' _
find "$ordner" -name '*0.pdf' -print0 | xargs -0 "$(dirname "$0")/preflight.sh" | tail -n 1
echo "$2 Berichte ganz und von qpdf geprüft"
