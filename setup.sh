# Shared by run.sh and test.sh: installs the Debian packages that are missing,
# then configures and builds. Sourced, not run.

pakete_bauen="cmake g++ ninja-build pkgconf qt6-base-dev qt6-translations-l10n fonts-liberation"
pakete_test="libgtest-dev libbenchmark-dev locales xvfb xauth xdotool desktop-file-utils appstream dpkg-dev file time lintian"
# What tests/frischesdebian.sh needs on this machine.
pakete_frisch="debootstrap git xvfb openbox wmctrl xdotool"
# What windows.sh needs: MinGW, Wine, NSIS, Debian's Qt sources (dpkg-dev)
# and GoogleTest's sources.
pakete_windows="g++-mingw-w64-x86-64-posix wine wine64 nsis dpkg-dev googletest xvfb xdotool wmctrl openbox"
# What tests/orca.sh needs.
pakete_orca="orca at-spi2-core dbus xvfb xdotool"
# What web.sh needs: emscripten, Debian's Qt sources (dpkg-dev), GoogleTest's
# sources, brotli for the compressed copies, Chromium and tesseract (which
# with imagemagick reads the windows as a user does) for the page tests.
pakete_web="emscripten dpkg-dev googletest chromium brotli nodejs tesseract-ocr tesseract-ocr-deu imagemagick"

als_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null 2>&1; then
        sudo "$@"
    else
        return 1
    fi
}

# The Debian mirror that this machine's own apt sources name for its release,
# in one-line or deb822 form; Debian's own address where they name none.
eigener_spiegel() {
    local eigene
    eigene=$(. /etc/os-release && echo "$VERSION_CODENAME")
    cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources 2>/dev/null |
        awk -v suite="$eigene" '
            $1 == "deb" { i = 2; if ($2 ~ /^\[/) while ($i !~ /\]$/) i++; if ($2 ~ /^\[/) i++
                          if ($(i + 1) == suite) { print $i; gefunden = 1; exit } }
            /^URIs:/    { uris = $2 }
            /^Suites:/  { for (i = 2; i <= NF; i++) if ($i == suite) { print uris; gefunden = 1; exit } }
            /^$/        { uris = "" }
            END         { if (!gefunden) print "http://deb.debian.org/debian" }'
}

# apt-get source needs a deb-src entry beside the machine's deb entry (for
# Qt's source in windows.sh and web.sh): package=version, a folder for the
# entry until it is installed.
quellen_eintragen() {
    apt-get source --print-uris "$1" >/dev/null 2>&1 && return 0
    printf 'Types: deb-src\nURIs: %s\nSuites: %s\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
        "$(eigener_spiegel)" "$(. /etc/os-release && echo "$VERSION_CODENAME")" > "$2/quellen.sources"
    als_root cp "$2/quellen.sources" /etc/apt/sources.list.d/schneelast-quellen.sources &&
        als_root apt-get update -qq ||
        { echo "Bitte als root eine deb-src-Quelle eintragen: $2/quellen.sources" >&2; exit 1; }
}

# Debian's qt6-base source of the given version, unpacked into <folder>/quelle.
hole_qt_quelle() {
    quellen_eintragen "qt6-base=$1" "$(dirname "$2")"
    rm -rf "$2"
    mkdir -p "$2"
    (cd "$2" && apt-get source -qq --download-only "qt6-base=$1" && dpkg-source -x --no-check ./*.dsc quelle >/dev/null)
}

# GoogleTest from Debian's sources into <prefix>, with the given toolchain
# and further cmake options; reused when complete.
baue_googletest() {
    local ziel=$1 werkzeug=$2
    shift 2
    [ -f "$ziel/.fertig" ] && return 0
    rm -rf "$ziel" "$ziel-bau"
    cmake -S /usr/src/googletest -B "$ziel-bau" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$werkzeug" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$ziel" -DBUILD_GMOCK=OFF "$@" >/dev/null
    cmake --build "$ziel-bau" --parallel >/dev/null
    cmake --install "$ziel-bau" >/dev/null
    rm -rf "$ziel-bau"
    touch "$ziel/.fertig"
}

installiere() {
    fehlend=""
    for paket in "$@"; do
        dpkg-query -W -f='${Status}' "$paket" 2>/dev/null | grep -q "ok installed" || fehlend="$fehlend $paket"
    done
    [ -n "$fehlend" ] || return 0
    echo "Installiere:$fehlend"
    if ! als_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq ||
       ! als_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $fehlend; then
        echo "Bitte als root installieren: apt-get install$fehlend" >&2
        exit 1
    fi
}

# The core and its fuzzer, with clang, in build-fuzz (tests/fuzz.sh, web.sh).
baue_fuzzer() {
    installiere cmake ninja-build clang libclang-rt-14-dev
    CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSCHNEELAST_FUZZER=ON >/dev/null
    cmake --build build-fuzz
}

baue() {
    builddir="${BUILD_DIR:-build}"
    cmake -S . -B "$builddir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    cmake --build "$builddir" --parallel
}
