#!/usr/bin/env bash
# Builds schneelast for the browser and tests it: the page in HTML, CSS and
# JavaScript over the core and the report, compiled to WebAssembly with the
# machine's own emscripten (Debian 12 or 13). The core's tests and the
# fuzzer's checks run under Node.js, and the browser build must compute the
# desktop's digits; then the page is tested in Chromium and Firefox ESR
# headless, and in WebKitGTK on Xvfb, and the page's reports validated by
# PDFBox Preflight. Leaves in build-web/ the static files
# for any web server, with .br and .gz copies beside them.
#   ./web.sh [cmake option...]
set -euo pipefail
cd "$(dirname "$0")"
. ./setup.sh
hilfe "$@" <<'EOF'
Aufruf: ./web.sh [cmake-Option …]
Baut schneelast für den Browser (die Rechnung mit emscripten aus Debian,
die Seite in HTML, CSS und JavaScript) und testet die Seite in Chromium,
Firefox ESR und WebKitGTK; die Berichte der Seite prüft PDFBox Preflight als
PDF/A-1b. Hinterlässt die Dateien der Seite in build-web/. Installiert
emscripten, nodejs, npm, chromium, firefox-esr, webkit2gtk-driver, Java mit
PDFBox und mehr.
EOF
. ./bauen.sh
installiere cmake ninja-build $pakete_webbau $pakete_web
command -v npm >/dev/null || installiere npm

emscripten=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
# emcc runs on Debian's Node.js and Python, which another installation on
# PATH may shadow, and finds its JavaScript modules in Debian's folder (the
# fonts' subsets take Debian's Python by themselves: bericht/CMakeLists.txt).
export NODE_PATH=/usr/share/nodejs EMSDK_PYTHON=/usr/bin/python3

# GoogleTest from Debian's sources, for the core tests under Node.js.
gtest=$cache/web/googletest-$(dpkg-query -W -f='${Version}' googletest)-$(dpkg-query -W -f='${Version}' emscripten)
baue_googletest "$gtest" "$emscripten" -Dgtest_disable_pthreads=ON

debian_quellen zlib
cmake -S . -B build-wasm -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE="$emscripten" \
    -DCMAKE_FIND_ROOT_PATH="$gtest" -DCMAKE_PREFIX_PATH="$gtest" \
    -DBUILD_TESTING=ON "$@" >/dev/null
cmake --build build-wasm
ctest --test-dir build-wasm --output-on-failure --timeout 600

# The static files, with compressed copies beside every one that gets
# smaller, for servers that serve them precompressed.
rm -rf build-web
cmake --install build-wasm --prefix "$PWD/build-web" >/dev/null
for datei in build-web/*; do
    brotli -q 11 -f -k "$datei"
    gzip -9 -n -f -k "$datei"
    for kopie in "$datei.br" "$datei.gz"; do
        [ "$(stat -c %s "$kopie")" -lt "$(stat -c %s "$datei")" ] || rm "$kopie"
    done
done

# The same digits as on the desktop: the fuzzer's checks, built natively with
# clang and for the browser, must give the same checksum of every text.
baue_fuzzer
nativ=$(build-fuzz/tests/fuzz/Zufallslauf tests/fuzz/korpus/*)
browser=$(node build-wasm/tests/fuzz/Zufallslauf.js tests/fuzz/korpus/*)
echo "Zufallslauf: Desktop: $nativ; Browser: $browser"
[ "$nativ" = "$browser" ] || { echo "Der Browser rechnet andere Ziffern als der Desktop" >&2; exit 1; }

# The page in the three engines: Chromium and Firefox headless, under German
# and English browser settings; WebKitGTK's MiniBrowser on an Xvfb of its own.
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
rm -rf build-wasm/seitentest
mkdir -p build-wasm/seitentest
node tests/web/Seitentest.mjs build-web build-wasm/seitentest
xvfb-run -a -s "-screen 0 1366x768x24" node tests/web/Webkit.mjs build-web build-wasm/seitentest
# The reports that each engine downloaded from the page, for the comparison
# with the other builds' (.ci/run, tests/berichtsvergleich.sh).
for motor in Chromium Firefox; do
    cp build-wasm/seitentest/seitentest-*/"Bericht-Vergleich-$motor-de-AT.pdf" "build-wasm/Bericht-Vergleich-$motor.pdf"
    cp build-wasm/seitentest/seitentest-*/"Bericht-Vergleich-$motor-de-AT-Standard.pdf" "build-wasm/Bericht-Vergleich-$motor-Standard.pdf"
done
# The page's reports of a table of cases in Chromium and Firefox under each
# time zone, validated as PDF/A-1b by PDFBox Preflight.
node tests/web/Archivtest.mjs build-web build-wasm/archiv
# The project's positions through the page's buttons, its file saved and
# opened again to the same bytes, its PDF validated by Preflight; and the
# comparison project's PDF of each engine, for the comparison with the other
# builds'.
node tests/web/Projekttest.mjs build-web build-wasm/projekt
for motor in Chromium Firefox; do
    cp "build-wasm/projekt/$motor/Projekt-Vergleich.pdf" "build-wasm/Projekt-Vergleich-$motor.pdf"
done
# The fields' keyboard and notes in German and English browsers, the
# report's name after the Bauteil / Position.
node tests/web/Textetest.mjs build-web build-wasm/texte
# The page on phones: one tap acts while a field has the focus; with the
# screen keyboard up the field, its note and the results in sight; the
# report's buttons and the help's close within reach; the sheet's units and
# indices whole.
node tests/web/Geometrietest.mjs build-web build-wasm/geometrie
# The page offline after one visit, a PDF module that did not load, and a
# second build deployed while a tab of the first is open.
node tests/web/Offlinetest.mjs build-web build-wasm/offline
# The case the page starts with: a link from its first frame on a slow first
# visit, the last case at a restart, the last cases, Back, the manifest.
node tests/web/Zustandtest.mjs build-web build-wasm/zustand
ls -l build-web
