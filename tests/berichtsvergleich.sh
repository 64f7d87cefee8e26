#!/usr/bin/env bash
# The report of the same case from several builds (Linux, Windows, the
# browser) must read the same, but for the date and time it was made:
#   tests/berichtsvergleich.sh linux.pdf windows.pdf browser.pdf
set -euo pipefail
. "$(dirname "$0")/../setup.sh"
hilfe "$@" <<'EOF'
Aufruf: tests/berichtsvergleich.sh erster.pdf zweiter.pdf …
Vergleicht den Text (pdftotext) der Berichte desselben Falls aus mehreren
Bauten (Linux, Windows, Browser) Wort für Wort, ohne Datum und Uhrzeit und
ohne die Adresse des Falls, die nur der Bericht der Seite trägt.
Braucht poppler-utils.
EOF
[ $# -ge 2 ] || { echo "Aufruf: $0 erster.pdf zweiter.pdf …" >&2; exit 1; }
# Word by word: the browsers lay the same HTML out with other line breaks
# than Qt, and poppler may read a table's cells in another order, so the
# words are compared sorted, each as often as it stands.
text() {
    pdftotext -enc UTF-8 "$1" - | sed -E 's/[0-9]{2}\.[0-9]{2}\.[0-9]{4} [0-9]{2}:[0-9]{2}/(Zeitpunkt)/' |
        sed -E '/^Dieser Fall im Browser:/,$d' |
        tr -s '[:space:]' '\n' | LC_ALL=C sort
}
status=0
for datei in "${@:2}"; do
    if ! diff -u --label "$1" --label "$datei" <(text "$1") <(text "$datei"); then
        echo "Der Bericht aus $datei liest sich anders als der aus $1" >&2
        status=1
    fi
done
[ "$status" -ne 0 ] || echo "Bericht gleich in: $*"
exit "$status"
