#!/usr/bin/env bash
# Builds schneelast for the browser with Qt for WebAssembly and tests it: Qt
# from Debian's own qt6-base source package with Debian's emscripten (once,
# into a cache outside the clone), then the program and its core tests; the
# core tests run under Node.js, the page in headless Chromium. Leaves in
# build-web/ the static files for any web server, with .br and .gz copies of
# the large ones beside them.
set -euo pipefail
cd "$(dirname "$0")"
. ./setup.sh
. ./bauen.sh
installiere $pakete_bauen $pakete_web
command -v npm >/dev/null || installiere npm

version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
# The page talks to the browser platform of Qt 6.4 (Debian 12), which later
# Qt versions replaced with another loader and other options.
case "$version" in
    6.4.*) ;;
    *) echo "web.sh baut mit Qt 6.4 aus Debian 12; hier ist Qt $version. Bitte auf Debian 12 ausführen." >&2
       exit 1 ;;
esac
emscripten=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
# Qt's set-up for the browser looks for an emsdk folder; Debian's emscripten
# is not one, so a folder with its configuration and a link to emcc stands in.
export EMSDK=$cache/web/emsdk
mkdir -p "$EMSDK/up"
echo "EMSCRIPTEN_ROOT = 'up'" > "$EMSDK/.emscripten"
ln -sf /usr/bin/emcc "$EMSDK/up/emcc"
# emcc runs on Debian's Node.js and Python, which another installation on
# PATH may shadow.
export NODE_PATH=/usr/share/nodejs EMSDK_PYTHON=/usr/bin/python3

# Qt for the browser: only what the program uses, Widgets without the
# dialogs and views it has no use for, Qt's own copies of the libraries it
# draws with, built for size. The browser platform of Qt 6.4 draws through
# WebGL, so OpenGL ES stays.
# shellcheck disable=SC2046
baue_qt web -qt-host-path /usr -platform wasm-emscripten -static -release -optimize-size \
    -nomake examples -nomake tests \
    -qt-zlib -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre -qt-doubleconversion \
    -no-fontconfig -no-glib -no-icu -no-dbus \
    $(printf -- '-no-feature-%s ' sql network printsupport concurrent xml testlib zstd gif ico movie \
        textodfwriter textmarkdownreader textmarkdownwriter style-stylesheet calendarwidget colordialog \
        filedialog fontdialog fontcombobox inputdialog errormessage progressdialog wizard mdiarea \
        dockwidget toolbox dial lcdnumber splashscreen keysequenceedit datetimeedit columnview \
        treewidget tablewidget undoview datawidgetmapper graphicsview graphicseffect syntaxhighlighter) \
    -- -G Ninja -DCMAKE_TOOLCHAIN_FILE="$emscripten" -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake

# GoogleTest from Debian's sources, for the core tests under Node.js.
gtest=$cache/web/googletest-$(dpkg-query -W -f='${Version}' googletest)
baue_googletest "$gtest" "$emscripten" -Dgtest_disable_pthreads=ON

# The program and the core tests; the tests run under Node.js.
"$qt/bin/qt-cmake" -S . -B build-wasm -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$emscripten" -DCMAKE_FIND_ROOT_PATH="$gtest" -DCMAKE_PREFIX_PATH="$gtest" \
    -DBUILD_TESTING=ON "$@" >/dev/null
cmake --build build-wasm --parallel
ctest --test-dir build-wasm --output-on-failure --timeout 600

# The same digits as on the desktop: the fuzzer's checks, built natively with
# clang and for the browser, must give the same checksum of every text.
baue_fuzzer
nativ=$(build-fuzz/tests/fuzz/Zufallslauf tests/fuzz/korpus/*)
browser=$(node build-wasm/tests/fuzz/Zufallslauf.js tests/fuzz/korpus/*)
echo "Zufallslauf: Desktop: $nativ; Browser: $browser"
[ "$nativ" = "$browser" ] || { echo "Der Browser rechnet andere Ziffern als der Desktop" >&2; exit 1; }

# The static files, with compressed copies beside the large ones for servers
# that serve them precompressed.
rm -rf build-web
cmake --install build-wasm --prefix build-web >/dev/null
for datei in build-web/*.wasm build-web/*.js build-web/*.html; do
    brotli -q 11 -f -k "$datei"
    gzip -9 -n -f -k "$datei"
done

# The page in headless Chromium, under German and English browser settings.
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
rm -rf build-wasm/seitentest
node tests/web/Seitentest.mjs build-web build-wasm/seitentest
# The report that the page downloaded, for the comparison with the other
# builds' (.ci/run, tests/berichtsvergleich.sh).
cp build-wasm/seitentest/seitentest-*/Bericht-Vergleich-de-AT.pdf build-wasm/Bericht-Vergleich.pdf
ls -l build-web
