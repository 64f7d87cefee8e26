#!/usr/bin/env bash
# Builds schneelast for the browser with Qt 6.8 for WebAssembly and tests it.
# The build (packaging/web/bauen.sh) needs Debian 13's Qt sources and
# emscripten: on Debian 13 it runs here, on Debian 12 inside a Debian 13 root
# kept in the cache (packaging/web/debian13.sh, with root rights). Then the
# browser build must compute the desktop's digits, and the page is tested in
# Chromium and Firefox ESR headless, and in WebKitGTK on Xvfb. Leaves in
# build-web/ the static files for any web server, with .br and .gz copies
# beside them.
#   ./web.sh [cmake option...]
set -euo pipefail
cd "$(dirname "$0")"
. ./setup.sh
hilfe "$@" <<'EOF'
Aufruf: ./web.sh [cmake-Option …]
Baut schneelast für den Browser (Qt 6.8 für WebAssembly mit emscripten aus
Debian 13; unter Debian 12 in einer Debian-13-Wurzel, dafür braucht es
root-Rechte) und testet die Seite in Chromium, Firefox ESR und WebKitGTK.
Hinterlässt die Dateien der Seite in build-web/. Installiert emscripten,
nodejs, chromium, firefox-esr, webkit2gtk-driver, tesseract-ocr und mehr.
EOF
. ./bauen.sh
installiere $pakete_web
command -v npm >/dev/null || installiere npm

if [ "$(. /etc/os-release && echo "${VERSION_ID:-}")" = 13 ]; then
    packaging/web/bauen.sh "$@"
else
    echo "Der Browser-Bau braucht Qt 6.8 und emscripten aus Debian 13: er läuft in einer Debian-13-Wurzel (braucht root-Rechte)."
    als_root true ||
        { echo "Bitte ./web.sh als root oder mit sudo ausführen: der Bau in der Debian-13-Wurzel braucht chroot." >&2; exit 1; }
    # The cache is the caller's, and its folders belong to the caller, not to root.
    mkdir -p "$cache/web"
    als_root env SCHNEELAST_CACHE="$cache" packaging/web/debian13.sh "$(id -u)" "$(id -g)" packaging/web/bauen.sh "$@"
fi

# The same digits as on the desktop: the fuzzer's checks, built natively with
# clang and for the browser, must give the same checksum of every text.
baue_fuzzer
nativ=$(build-fuzz/tests/fuzz/Zufallslauf tests/fuzz/korpus/*)
browser=$(cat build-wasm/Zufallslauf.txt)
echo "Zufallslauf: Desktop: $nativ; Browser: $browser"
[ "$nativ" = "$browser" ] || { echo "Der Browser rechnet andere Ziffern als der Desktop" >&2; exit 1; }

# The page in the three engines: Chromium and Firefox headless, under German
# and English browser settings; WebKitGTK's MiniBrowser on an Xvfb of its own.
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
rm -rf build-wasm/seitentest
mkdir -p build-wasm/seitentest
node tests/web/Seitentest.mjs build-web build-wasm/seitentest
xvfb-run -a -s "-screen 0 1366x768x24" node tests/web/Webkit.mjs build-web build-wasm/seitentest
# The reports that the page gave each engine, for the comparison with the
# other builds' (.ci/run, tests/berichtsvergleich.sh).
for motor in Chromium Firefox; do
    cp build-wasm/seitentest/seitentest-*/"Bericht-Vergleich-$motor-de-AT.pdf" "build-wasm/Bericht-Vergleich-$motor.pdf"
done
ls -l build-web
