#!/usr/bin/env bash
# The browser build on Debian 13 (web.sh runs it directly there, and inside a
# Debian 13 root elsewhere): Qt 6.8 for WebAssembly from Debian's own qt6-base
# source with Debian's emscripten (once, into the cache), then the program and
# the core's tests under Node.js, the fuzzer's checksum in the browser build
# (build-wasm/Zufallslauf.txt), and the page's files in build-web/ with .br
# and .gz copies of every file that compresses.
#   packaging/web/bauen.sh [cmake option...]
set -euo pipefail
cd "$(dirname "$0")/../.."
. ./setup.sh
. ./bauen.sh
installiere $pakete_bauen $pakete_webbau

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
# dialogs, views and controls it has no use for, Qt's own copies of the
# libraries it draws with, built for size. Its windows draw into 2D canvases;
# the browser platform of Qt 6.8 still needs Qt's OpenGL headers to build, its
# drag and drop the XPM reader, and the scroll bars (and with them the lists)
# need the slider. The MIME database and the fast SHA-3 serve nothing here.
# Its platform plugin goes without the two fonts it would carry, and Widgets
# without the standard pictures that these windows never show.
# shellcheck disable=SC2046
qt_flicken="packaging/web/qt-ohne-dejavu.patch packaging/web/qt-nur-meldungssymbole.patch" \
baue_qt web -qt-host-path /usr -platform wasm-emscripten -static -release -optimize-size \
    -nomake examples -nomake tests \
    -qt-zlib -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre -qt-doubleconversion \
    -no-fontconfig -no-glib -no-icu -no-dbus \
    $(printf -- '-no-feature-%s ' sql network printsupport concurrent xml testlib zstd gif ico movie \
        textodfwriter textmarkdownreader textmarkdownwriter style-stylesheet calendarwidget colordialog \
        filedialog fontdialog fontcombobox inputdialog errormessage progressdialog wizard mdiarea \
        dockwidget toolbox dial lcdnumber splashscreen keysequenceedit datetimeedit columnview \
        treewidget tablewidget undoview datawidgetmapper graphicsview graphicseffect syntaxhighlighter \
        mainwindow toolbar statusbar statustip whatsthis tabwidget tabbar splitter treeview tableview \
        listwidget undocommand undostack undogroup spinbox progressbar scroller gestures textedit \
        filesystemmodel imageformat_bmp imageformat_ppm imageformat_xbm sharedmemory systemsemaphore \
        mimetype sha3-fast jalalicalendar islamiccivilcalendar) \
    -- -G Ninja -DCMAKE_TOOLCHAIN_FILE="$emscripten" -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake

# GoogleTest from Debian's sources, for the core tests under Node.js.
gtest=$cache/web/googletest-$(dpkg-query -W -f='${Version}' googletest)
baue_googletest "$gtest" "$emscripten" -Dgtest_disable_pthreads=ON

# The program and the core tests; the tests run under Node.js. Debian's Qt
# leaves the static plugins out of a program unless it is asked for them,
# and the browser platform is one.
neuer_bauordner_fuer_qt build-wasm
"$qt/bin/qt-cmake" -S . -B build-wasm -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$emscripten" -DCMAKE_FIND_ROOT_PATH="$gtest" -DCMAKE_PREFIX_PATH="$gtest" \
    -DQT_SKIP_AUTO_PLUGIN_INCLUSION=OFF -DBUILD_TESTING=ON "$@" >/dev/null
cmake --build build-wasm --parallel
ctest --test-dir build-wasm --output-on-failure --timeout 600
node build-wasm/tests/fuzz/Zufallslauf.js tests/fuzz/korpus/* > build-wasm/Zufallslauf.txt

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
