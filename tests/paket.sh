#!/usr/bin/env bash
# Builds the Debian package from the build tree and checks what it holds and
# what it depends on.
set -euo pipefail
. "$(dirname "$0")/../setup.sh"
hilfe "$@" <<'EOF'
Aufruf: tests/paket.sh build
Baut aus dem Bauordner das Debian-Paket und prüft Inhalt, Abhängigkeiten
lintian und den Dateityp der Projekte. Braucht dpkg-dev, file, lintian,
desktop-file-utils, shared-mime-info, libxml2-utils und libglib2.0-bin.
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
typ=application/x-schneelast-projekt
typsymbol=${typ/\//-}
# The print module where the program looks for it, beside its own folder.
for datei in usr/bin/schneelast usr/lib/schneelast/module/schneelast-druck.so \
             usr/share/applications/$kennung.desktop \
             usr/share/metainfo/$kennung.metainfo.xml \
             usr/share/icons/hicolor/scalable/apps/$kennung.svg \
             usr/share/icons/hicolor/16x16/apps/$kennung.png \
             usr/share/icons/hicolor/48x48/apps/$kennung.png \
             usr/share/icons/hicolor/256x256/apps/$kennung.png \
             usr/share/mime/packages/$kennung.xml \
             usr/share/icons/hicolor/scalable/mimetypes/$typsymbol.svg \
             usr/share/icons/hicolor/16x16/mimetypes/$typsymbol.png \
             usr/share/icons/hicolor/48x48/mimetypes/$typsymbol.png \
             usr/share/icons/hicolor/256x256/mimetypes/$typsymbol.png \
             usr/share/doc/schneelast/copyright \
             usr/share/doc/schneelast/changelog.Debian.gz \
             usr/share/man/man1/schneelast.1.gz; do
    [ -s "$ausgabe/wurzel/$datei" ] || { echo "package lacks /$datei"; exit 1; }
done
desktop-file-validate "$ausgabe/wurzel/usr/share/applications/$kennung.desktop"
# Task bars match the entry to the windows by their WM_CLASS, the program's name.
grep -qx 'StartupWMClass=schneelast' "$ausgabe/wurzel/usr/share/applications/$kennung.desktop" ||
    { echo "the desktop entry names no StartupWMClass=schneelast"; exit 1; }
# A double-click opens a project: the type as the package defines it, the
# entry that names it, and what a desktop makes of both once the triggers of
# shared-mime-info and desktop-file-utils have run, as they do on install.
# A file of the type by its name, whatever it holds, and without the name by
# the format's name near its start; another JSON stays JSON. XDG_* leave the
# user's own types and choices out of it.
grep -qx 'Exec=schneelast %f' "$ausgabe/wurzel/usr/share/applications/$kennung.desktop" ||
    { echo "the desktop entry gives the program no file (Exec=schneelast %f)"; exit 1; }
grep -qx "MimeType=$typ;" "$ausgabe/wurzel/usr/share/applications/$kennung.desktop" ||
    { echo "the desktop entry names no MimeType=$typ;"; exit 1; }
xmllint --noout "$ausgabe/wurzel/usr/share/mime/packages/$kennung.xml"
desktop=$ausgabe/desktop
mkdir -p "$desktop/heim" "$desktop/daten/mime/packages" "$desktop/daten/applications"
cp "$ausgabe/wurzel/usr/share/mime/packages/$kennung.xml" "$desktop/daten/mime/packages/"
cp "$ausgabe/wurzel/usr/share/applications/$kennung.desktop" "$desktop/daten/applications/"
wie_ein_desktop() {
    LC_ALL=C.UTF-8 LANGUAGE= XDG_DATA_HOME=$desktop/heim XDG_CONFIG_HOME=$desktop/heim XDG_CONFIG_DIRS=$desktop/heim \
        XDG_DATA_DIRS=$desktop/daten:/usr/share PATH=$ausgabe/wurzel/usr/bin:$PATH "$@"
}
# update-mime-database ends with 0 where it cannot read a file; it says so.
fehler=$(wie_ein_desktop update-mime-database "$desktop/daten/mime" 2>&1)
[ -z "$fehler" ] || { echo "update-mime-database: $fehler"; exit 1; }
wie_ein_desktop update-desktop-database "$desktop/daten/applications"
projekt="$(dirname "$0")/fuzz/projektkorpus/zwei-positionen.schneelast"
cp "$projekt" "$desktop/Dach.schneelast"
cp "$projekt" "$desktop/Dach-heruntergeladen"
cp "$projekt" "$desktop/Dach.json"
echo '{}' >"$desktop/Neu.schneelast"
for datei in Dach.schneelast:$typ Neu.schneelast:$typ Dach-heruntergeladen:$typ Dach.json:application/json; do
    art=$(wie_ein_desktop gio info -a standard::content-type "$desktop/${datei%%:*}" | sed -n 's/^ *standard::content-type: //p')
    [ "$art" = "${datei#*:}" ] || { echo "${datei%%:*} has the type ${art:-none}, not ${datei#*:}"; exit 1; }
done
symbol=$(wie_ein_desktop gio info -a standard::icon "$desktop/Dach.schneelast" | sed -n 's/^ *standard::icon: //p')
[[ $symbol == "$typsymbol,"* ]] || { echo "a project shows the icon $symbol, not $typsymbol"; exit 1; }
oeffnet=$(wie_ein_desktop gio mime "$typ")
grep -qx "Default application for “$typ”: $kennung.desktop" <<<"$oeffnet" ||
    { echo "$kennung.desktop does not open $typ: $oeffnet"; exit 1; }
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
