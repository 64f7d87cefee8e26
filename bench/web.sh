#!/usr/bin/env bash
# The browser build's figures: all its files together as a server sends
# them, compressed with brotli, and the time from navigation to the first
# drawn window in headless Chromium on 127.0.0.1, on a first visit and on a
# second start from the service worker's cache, median of 11 loads each.
#   bench/web.sh [folder]     (build-web by default, as ./web.sh leaves it)
set -euo pipefail
. "$(dirname "$0")/../setup.sh"
hilfe "$@" <<'EOF'
Aufruf: bench/web.sh [Ordner]
Misst den Browser-Bau (build-web/ nach ./web.sh): Größe aller Dateien mit
brotli und die Zeit bis zum ersten Fenster in Chromium. Braucht chromium,
nodejs und brotli.
EOF
cd "$(dirname "$0")/.."
ordner=${1:-build-web}
[ -d tests/web/node_modules ] || (cd tests/web && npm ci --no-audit --no-fund --loglevel=error)

summe=0
for datei in "$ordner"/*; do
    case "$datei" in *.br|*.gz) continue ;; esac
    if [ -f "$datei.br" ]; then
        groesse=$(stat -c %s "$datei.br")
    else
        groesse=$(brotli -q 11 -c "$datei" | wc -c)
    fi
    summe=$((summe + groesse))
done
LC_ALL=C awk -v b="$summe" 'BEGIN { printf "Alle Dateien, brotli: %.2f MB (%d Bytes)\n", b / 1e6, b }'
node bench/Seitenstart.mjs "$ordner" 11
