# Installing what a command needs: the Debian packages of each suite, and
# installiere, which installs those that are missing; hilfe, every script's
# answer to --help. Sourced, not run.

# Apache PDFBox Preflight, which validates the reports of every build as
# PDF/A-1b (tests/preflight.sh): Java 11 and later lack the JAXB and
# activation parts that its XML needs.
pakete_preflight="libpdfbox2-java default-jre-headless libactivation-java libjaxb-api-java"
# dpkg-dev and file serve the package target (cmake --build build --target
# package), which a user may run after ./run.sh. fontTools cuts the report's
# fonts; xz-utils, bzip2 and patch unpack and patch Debian's sources of
# libharu and zlib (bauen.sh: debian_quellen). nlohmann-json reads and
# writes project files, header-only, in every build.
pakete_bauen="cmake g++ ninja-build pkgconf qt6-base-dev qt6-translations-l10n fonts-liberation python3-fonttools zlib1g-dev xz-utils bzip2 patch dpkg-dev file nlohmann-json3-dev"
# shared-mime-info, libxml2-utils and GLib's gio check the package's file
# type as a desktop sees it (tests/paket.sh).
pakete_test="libgtest-dev libbenchmark-dev locales xvfb xauth xdotool desktop-file-utils shared-mime-info libxml2-utils libglib2.0-bin appstream time lintian poppler-utils qpdf $pakete_preflight"
# What tests/frischesdebian.sh needs on this machine.
pakete_frisch="debootstrap git xvfb openbox wmctrl xdotool"
# What windows.sh needs: MinGW, Wine, NSIS, Debian's Qt sources (dpkg-dev),
# GoogleTest's sources, poppler to read the report, Preflight to validate it.
pakete_windows="g++-mingw-w64-x86-64-posix nlohmann-json3-dev wine wine64 nsis dpkg-dev googletest xvfb xdotool wmctrl openbox poppler-utils $pakete_preflight"
# What tools/formatieren.sh needs: the clang-format whose output the code
# follows. Its major versions break lines differently, so it is 14, Debian
# 12's, on every release; where a release has none (Debian 13), the check is
# skipped.
pakete_format="clang-format-14"
# What tests/orca.sh needs.
pakete_orca="orca at-spi2-core dbus xvfb xdotool"
# What web.sh needs to build for the browser: emscripten, with clang's
# FuzzedDataProvider for the fuzzer's checks; GoogleTest's sources; Node.js
# for the core tests; fontTools for the font's subset; Liberation Sans;
# brotli for the compressed copies.
pakete_webbau="emscripten nlohmann-json3-dev libclang-rt-dev googletest nodejs python3-fonttools fonts-liberation brotli"
# What web.sh needs to test the page on this machine: the three browser
# engines (WebKitGTK's on Xvfb), poppler to read the printed report,
# Preflight to validate it.
pakete_web="chromium firefox-esr webkit2gtk-driver xvfb xauth nodejs poppler-utils $pakete_preflight"

# Where the first argument asks for help (-h, --help), prints the text on
# standard input and ends the script before it does anything else:
#   hilfe "$@" <<'EOF' … EOF
hilfe() {
    case ${1:-} in
    -h | --help)
        cat
        exit 0
        ;;
    esac
}

als_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null 2>&1; then
        sudo "$@"
    else
        return 1
    fi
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
