#!/usr/bin/env bash
# Builds the Debian package from the build tree and checks what it holds and
# what it depends on.
set -euo pipefail
. "$(dirname "$0")/../setup.sh"
hilfe "$@" <<'EOF'
Aufruf: tests/paket.sh build
Baut aus dem Bauordner das Debian-Paket und prüft Inhalt, Abhängigkeiten
und lintian. Braucht dpkg-dev, file und lintian.
EOF
build=$1
ausgabe=$(mktemp -d)
trap 'rm -rf "$ausgabe"' EXIT

cpack --config "$build/CPackConfig.cmake" -B "$ausgabe" >/dev/null
paket=$(ls "$ausgabe"/schneelast_*.deb)

abhaengig=$(dpkg-deb -f "$paket" Depends)
for noetig in libqt6widgets6 libqt6gui6 libqt6printsupport6 fonts-liberation qt6-translations-l10n; do
    grep -q "\b$noetig\b" <<<"$abhaengig" || { echo "Depends lacks $noetig: $abhaengig"; exit 1; }
done

dpkg-deb -x "$paket" "$ausgabe/wurzel"
kennung=at.schneelast.schneelast
# The print module where the program looks for it, beside its own folder.
for datei in usr/bin/schneelast usr/lib/schneelast/module/schneelast-druck.so \
             usr/share/applications/$kennung.desktop \
             usr/share/metainfo/$kennung.metainfo.xml \
             usr/share/icons/hicolor/scalable/apps/$kennung.svg \
             usr/share/icons/hicolor/16x16/apps/$kennung.png \
             usr/share/icons/hicolor/48x48/apps/$kennung.png \
             usr/share/icons/hicolor/256x256/apps/$kennung.png \
             usr/share/doc/schneelast/copyright \
             usr/share/doc/schneelast/changelog.Debian.gz \
             usr/share/man/man1/schneelast.1.gz; do
    [ -s "$ausgabe/wurzel/$datei" ] || { echo "package lacks /$datei"; exit 1; }
done
desktop-file-validate "$ausgabe/wurzel/usr/share/applications/$kennung.desktop"
# Task bars match the entry to the windows by their WM_CLASS, the program's name.
grep -qx 'StartupWMClass=schneelast' "$ausgabe/wurzel/usr/share/applications/$kennung.desktop" ||
    { echo "the desktop entry names no StartupWMClass=schneelast"; exit 1; }
# Debian 13's lintian validates the AppStream data itself and warns that it
# names no home page: the project has none, and tests/metainfo.sh checks all
# the rest. Debian 12's lintian has no such check.
leiser=()
if lintian-explain-tags appstream-metadata-validation-failed >/dev/null 2>&1; then
    leiser=(--suppress-tags appstream-metadata-validation-failed)
fi
lintian --fail-on error,warning "${leiser[@]}" "$paket" 2> >(grep -v 'running with root privileges' >&2)
"$(dirname "$0")/metainfo.sh" "$ausgabe/wurzel/usr/share/metainfo/$kennung.metainfo.xml" >/dev/null
echo "package ok: $(basename "$paket")"
