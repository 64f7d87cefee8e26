#!/usr/bin/env bash
# The browser page's figures: all its files together as a server sends them,
# compressed with brotli, with and without the help's pictures; the bytes a
# first visit fetches until the first window; and the time from navigation
# to the first complete window (results shown) in headless Chromium on
# 127.0.0.1, on a first visit and on a second start from the service
# worker's cache, median of 21 loads each; and the report, from OK to the PDF
# (bench/Seitenbericht.mjs).
#   bench/web.sh [folder]     (build-web by default, as ./web.sh leaves it)
set -euo pipefail
. "$(dirname "$0")/../setup.sh"
hilfe "$@" <<'EOF'
Aufruf: bench/web.sh [Ordner]
Misst die Seite für den Browser (build-web/ nach ./web.sh): Größe aller
Dateien mit brotli, die Bytes bis zum ersten Fenster und die Zeit bis zum
ersten vollständigen Fenster in Chromium. Braucht chromium, nodejs und
brotli.
EOF
cd "$(dirname "$0")/.."
ordner=${1:-build-web}
[ -d tests/web/node_modules ] || (cd tests/web && npm ci --no-audit --no-fund --loglevel=error)

summe=0
tafeln=0
for datei in "$ordner"/*; do
    case "$datei" in *.br|*.gz) continue ;; esac
    if [ -f "$datei.br" ]; then
        groesse=$(stat -c %s "$datei.br")
    else
        groesse=$(brotli -q 11 -c "$datei" | wc -c)
    fi
    summe=$((summe + groesse))
    case "$datei" in */Tafel*) tafeln=$((tafeln + groesse)) ;; esac
done
LC_ALL=C awk -v b="$summe" -v t="$tafeln" 'BEGIN {
    printf "Alle Dateien, brotli: %.1f kB, ohne die Bilder der Hilfe %.1f kB\n", b / 1e3, (b - t) / 1e3 }'
node bench/Seitenstart.mjs "$ordner" 21
node bench/Seitenbericht.mjs "$ordner"
