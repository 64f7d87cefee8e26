# Building, sourced after setup.sh: the program (run.sh, test.sh), the core
# with its fuzzer (tests/fuzz.sh, web.sh), and what the cross builds take from
# Debian's sources into the cache outside the clone (windows.sh, web.sh).

# Everything built once and reused across clones: Qt, GoogleTest, Wine's
# prefix, the fresh Debian roots.
cache=${SCHNEELAST_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/schneelast}

# Every build goes through cmake --build without --parallel, so that it
# takes its number of jobs from CMAKE_BUILD_PARALLEL_LEVEL and, where that is
# unset, Ninja's default (every core and two more): a bare --parallel would
# ignore the variable, which CMake 3.25 reads only where the option is not
# given. Each ctest takes --parallel "${CTEST_PARALLEL_LEVEL:-$(nproc)}", for
# the option with a number overrides the variable too.

baue() {
    builddir="${BUILD_DIR:-build}"
    debian_quellen
    cmake -S . -B "$builddir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    cmake --build "$builddir"
}

# The core and its fuzzer, with clang, in build-fuzz. The sanitizer runtimes
# come with the package of clang's own major version.
baue_fuzzer() {
    installiere cmake ninja-build clang
    local fassung
    fassung=$(clang -dumpversion | cut -d. -f1)
    installiere "libclang-rt-$fassung-dev"
    debian_quellen
    CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSCHNEELAST_FUZZER=ON >/dev/null
    cmake --build build-fuzz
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

# apt-get source needs a deb-src entry beside the machine's deb entry:
# package=version, a folder for the entry until it is installed.
quellen_eintragen() {
    apt-get source --print-uris "$1" >/dev/null 2>&1 && return 0
    printf 'Types: deb-src\nURIs: %s\nSuites: %s\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
        "$(eigener_spiegel)" "$(. /etc/os-release && echo "$VERSION_CODENAME")" > "$2/quellen.sources"
    als_root cp "$2/quellen.sources" /etc/apt/sources.list.d/schneelast-quellen.sources &&
        als_root apt-get update -qq ||
        { echo "Bitte als root eine deb-src-Quelle eintragen: $2/quellen.sources" >&2; exit 1; }
}

# The C libraries that the builds compile themselves, from Debian's sources
# of this machine's release: libharu, which writes the report's PDF, with the
# project's patches, for every build; zlib, which it compresses with, for
# Windows and the page, which have no system zlib (debian_quellen zlib).
# Only the upstream tarball is taken (apt-get source --tar-only); the
# project's CMake builds them (packaging/haru). Unpacked into
# $quellen/<package>, kept while version and patches stay.
quellen=$cache/quellen
debian_quellen() {
    debian_quelle libharu packaging/haru/*.patch
    [ "${1:-}" != zlib ] || debian_quelle zlib
}

#   debian_quelle <package> [<patch>...]
debian_quelle() {
    local paket=$1
    shift
    local version stand ziel
    mkdir -p "$quellen"
    quellen_eintragen "$paket" "$quellen"
    version=$(apt-get source --print-uris "$paket" 2>/dev/null | awk '/\.dsc /{print $2}')
    stand=$( (echo "$version"; cat "$@" /dev/null) | md5sum | cut -c1-8)
    ziel=$quellen/$paket
    [ "$(cat "$ziel/.stand" 2>/dev/null)" = "$stand" ] && return 0
    echo "Hole Debians Quellen: $version"
    rm -rf "$ziel" "$ziel.teil" "$quellen/$paket-laden"
    mkdir -p "$ziel.teil" "$quellen/$paket-laden"
    (cd "$quellen/$paket-laden" && apt-get source -qq --download-only --tar-only "$paket" 2>&1 | grep -v '^W: Download is performed unsandboxed' >&2 || true)
    tar -xf "$quellen/$paket-laden"/*.orig.tar.* -C "$ziel.teil" --strip-components=1 ||
        { echo "Debians Quellen von $paket fehlen (kein Netz zum Spiegel?)" >&2; exit 1; }
    for flicken in "$@"; do
        patch -s -d "$ziel.teil" -p1 <"$flicken"
    done
    rm -rf "$quellen/$paket-laden"
    echo "$stand" >"$ziel.teil/.stand"
    mv "$ziel.teil" "$ziel"
}

# Qt from Debian's qt6-base source of the installed version:
#   [qt_flicken="<patch>..."] baue_qt <name> <option>...
# applies the patches (-p1) to the source, configures with the options (Qt's
# configure; cmake's after --), builds and installs into
# $cache/<name>/qt-<version>-<hash of options and patches>, with Qt's
# licences and the patches, and leaves that folder in qt. A complete build
# is reused; any change to the options or patches builds a new one, which
# replaces it.
baue_qt() {
    local name=$1
    shift
    local version schluessel ort
    version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
    schluessel=$( (printf '%s\n' "$@"; for flicken in ${qt_flicken:-}; do cat "$flicken"; done) | md5sum | cut -c1-8)
    ort=$cache/$name
    qt=$ort/qt-$version-$schluessel
    [ -f "$qt/.fertig" ] && return 0
    echo "Baue Qt $version für $name (einmal, in $qt)"
    rm -rf "$qt" "$ort/qt-bau" "$ort/qt-quelle"
    mkdir -p "$ort/qt-bau" "$ort/qt-quelle"
    quellen_eintragen "qt6-base=$version" "$ort"
    (cd "$ort/qt-quelle" && apt-get source -qq --download-only "qt6-base=$version" &&
        dpkg-source -x --no-check ./*.dsc quelle >/dev/null)
    for flicken in ${qt_flicken:-}; do
        patch -s -d "$ort/qt-quelle/quelle" -p1 <"$flicken"
    done
    (cd "$ort/qt-bau" && "$ort/qt-quelle/quelle/configure" -prefix "$qt" "$@" >"$ort/qt-konfiguration.log" 2>&1) ||
        { tail -n 30 "$ort/qt-konfiguration.log"; exit 1; }
    cmake --build "$ort/qt-bau"
    cmake --install "$ort/qt-bau" >/dev/null
    mkdir -p "$qt/LICENSES"
    cp "$ort/qt-quelle/quelle/LICENSES/LGPL-3.0-only.txt" "$ort/qt-quelle/quelle/LICENSES/GPL-3.0-only.txt" "$qt/LICENSES/"
    for flicken in ${qt_flicken:-}; do
        cp "$flicken" "$qt/LICENSES/"
    done
    rm -rf "$ort/qt-quelle" "$ort/qt-bau"
    touch "$qt/.fertig"
    # A build of other options, patches or version is of no further use.
    find "$ort" -mindepth 1 -maxdepth 1 -name 'qt-[0-9]*' ! -path "$qt" -exec rm -rf {} +
}

# A build folder that cmake configured with another Qt than the one in qt
# (an older build, which baue_qt has removed) starts afresh:
#   neuer_bauordner_fuer_qt <folder>
neuer_bauordner_fuer_qt() {
    grep -qsF "Qt6_DIR:PATH=$qt/" "$1/CMakeCache.txt" || rm -rf "$1"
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
    cmake --build "$ziel-bau" >/dev/null
    cmake --install "$ziel-bau" >/dev/null
    rm -rf "$ziel-bau"
    touch "$ziel/.fertig"
}

# A fresh Debian root of a release (debootstrap --variant=minbase from this
# machine's mirror), packed into the cache once:  debian_wurzel trixie
# prints the archive's path. Needs root and debootstrap.
debian_wurzel() {
    local release=$1
    local archiv=$cache/debootstrap-$release.tar
    if [ -s "$archiv" ]; then
        echo "$archiv"
        return
    fi
    local mirror neu
    mirror=$(eigener_spiegel)
    mkdir -p "$cache"
    neu=$(mktemp -d "$cache/debootstrap-$release.XXXXXX")
    echo "[$release] debootstrap --variant=minbase $release von $mirror" >&2
    if ! debootstrap --variant=minbase "$release" "$neu" "$mirror" >"$neu.log" 2>&1; then
        tail -n 20 "$neu.log" >&2
        rm -rf "$neu" "$neu.log"
        echo "[$release] FEHLER: keine frische Debian-Wurzel von $mirror (kein Netz zum Spiegel?)" >&2
        exit 1
    fi
    # Only a complete root reaches the cache: packed first, then renamed.
    tar -C "$neu" -cf "$archiv.teil" .
    mv "$archiv.teil" "$archiv"
    rm -rf "$neu" "$neu.log"
    echo "$archiv"
}
