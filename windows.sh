#!/usr/bin/env bash
# Builds schneelast for 64-bit Windows on this Debian machine and tests it
# under Wine: Qt from Debian's own qt6-base source package (once, into a cache
# outside the clone), then the program and its tests, with PDFBox Preflight
# over the reports they saved, and leaves in
# build-windows/ the installer schneelast-<version>-win64.exe and the ZIP
# schneelast-<version>-win64.zip.
set -euo pipefail
cd "$(dirname "$0")"
. ./setup.sh
hilfe "$@" <<'EOF'
Aufruf: ./windows.sh [cmake-Option …]
Baut schneelast für 64-Bit-Windows mit MinGW-w64 (Qt einmal aus Debians
Quellpaket, in den Cache ~/.cache/schneelast), testet es unter Wine, prüft
die Berichte der Tests mit PDFBox Preflight als PDF/A-1b und hinterlässt in
build-windows/ das Installationsprogramm und das ZIP. Installiert
MinGW-w64, Wine, NSIS, Java mit PDFBox und die Quellen von Qt und GoogleTest.
EOF
. ./bauen.sh
installiere $pakete_bauen $pakete_windows

# The toolchain file goes into the cache under a name made of its contents:
# the Qt built with it is found again from any clone, wherever it lies, and
# is built anew when the file changes.
mkdir -p "$cache/windows"
werkzeug=$cache/windows/mingw-$(md5sum < packaging/windows/mingw.cmake | cut -c1-8).cmake
cp packaging/windows/mingw.cmake "$werkzeug"

# Qt for Windows: only what the program and its tests use: Widgets, Print
# Support, Test, the Windows and offscreen platforms, the JPEG plugin, Qt's own
# copies of the libraries it draws with; stripped as it links. No Direct2D
# platform (Direct2D stays, for the DirectWrite fonts), GIF or ICO plugin: the
# package ships none of them. Debian's source lacks wintab.h, so no tablet
# events; the Windows platform plugin of 6.4 needs desktop OpenGL to compile.
baue_qt windows -- -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$werkzeug" -DCMAKE_BUILD_TYPE=Release \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DBUILD_SHARED_LIBS=ON -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
    -DCMAKE_SHARED_LINKER_FLAGS=-s -DCMAKE_MODULE_LINKER_FLAGS=-s \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_jpeg=OFF -DFEATURE_system_png=OFF \
    -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF \
    -DFEATURE_system_doubleconversion=OFF -DFEATURE_tabletevent=OFF -DFEATURE_sql=OFF \
    -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF \
    -DFEATURE_direct2d1_1=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF
# GoogleTest from Debian's sources, for MinGW.
gtest=$cache/windows/googletest-$(dpkg-query -W -f='${Version}' googletest)
baue_googletest "$gtest" "$werkzeug"
# Qt's German texts are the same file on every platform: Debian's, beside the
# Windows Qt for the tests (the package takes them from Debian directly).
mkdir -p "$qt/translations"
cp /usr/share/qt6/translations/qtbase_de.qm "$qt/translations/"

export WINEPREFIX=$cache/windows/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
[ -f "$WINEPREFIX/.fertig" ] || { rm -rf "$WINEPREFIX"; wineboot -i >/dev/null 2>&1; wineserver -w; touch "$WINEPREFIX/.fertig"; }
# The tests find Qt's and MinGW's libraries on Wine's search path.
laufzeit=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
WINEPATH="$(winepath -w "$qt/bin");$(winepath -w "$laufzeit");$(winepath -w /usr/x86_64-w64-mingw32/lib)"
export WINEPATH
# Qt's offscreen platform on Windows has no fonts of its own; the window tests
# get the Liberation fonts that they expect on Linux too (tests/Fenstertest.h).
SCHNEELAST_SCHRIFTEN=$(winepath -w /usr/share/fonts/truetype/liberation)
export SCHNEELAST_SCHRIFTEN

neuer_bauordner_fuer_qt build-windows
debian_quellen zlib
cmake -S . -B build-windows -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" -DQT_CHAINLOAD_TOOLCHAIN_FILE="$werkzeug" \
    -DCMAKE_PREFIX_PATH="$gtest" -DCMAKE_CROSSCOMPILING_EMULATOR=wine -DBUILD_TESTING=ON "$@"
cmake --build build-windows
ctest --test-dir build-windows --output-on-failure --parallel "${CTEST_PARALLEL_LEVEL:-$(nproc)}" --timeout 300
(cd build-windows && cpack >/dev/null)
tests/windowsinstaller.sh "build-windows/schneelast-$(sed -n 's/^project(schneelast VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)-win64.exe"
# The reports that the tests saved under each time zone (BerichtArchiv-…),
# validated as PDF/A-1b by PDFBox Preflight on this side.
archive=()
while read -r zone; do
    archive+=(--zeitzone "$zone" "build-windows/tests/archiv-${zone//\//-}")
done < <(grep -v '^#' tests/zeitzonen.txt)
tests/preflight.sh "${archive[@]}"
ls -l build-windows/schneelast-*-win64.*
