#!/usr/bin/env bash
# The report of the same case and time from several builds (Linux,
# Windows, the page) must be the same file but for its identifier, which
# names the second it was written:
#   tests/berichtsvergleich.sh linux.pdf windows.pdf browser.pdf …
set -euo pipefail
. "$(dirname "$0")/../setup.sh"
hilfe "$@" <<'EOF2'
Aufruf: tests/berichtsvergleich.sh erster.pdf zweiter.pdf …
Vergleicht die Berichte desselben Falls und Zeitpunkts aus mehreren Bauten
(Linux, Windows, Browser) Byte für Byte, entpackt (qpdf --qdf) und ohne
ihre Kennung (/ID), die die Sekunde des Schreibens nennt. Braucht qpdf.
EOF2
[ $# -ge 2 ] || { echo "Aufruf: $0 erster.pdf zweiter.pdf …" >&2; exit 1; }
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
# Decompressed, so that a difference shows as text, and without the
# identifier.
entpackt() {
    qpdf --qdf --object-streams=disable "$1" "$2.qdf"
    grep -av '^ */ID \[<' "$2.qdf" >"$2"
}
entpackt "$1" "$arbeit/erster.pdf"
status=0
for datei in "${@:2}"; do
    entpackt "$datei" "$arbeit/anderer.pdf"
    if ! cmp -s "$arbeit/erster.pdf" "$arbeit/anderer.pdf"; then
        # The first differing lines, cut short: a font's stream is one long
        # line of bytes.
        diff -a -u --label "$1" --label "$datei" "$arbeit/erster.pdf" "$arbeit/anderer.pdf" | cut -c1-160 | head -n 40 >&2 || true
        echo "Der Bericht aus $datei ist eine andere Datei als der aus $1" >&2
        status=1
    fi
done
[ "$status" -ne 0 ] || echo "Bericht gleich in: $*"
exit "$status"
