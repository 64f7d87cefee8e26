#!/usr/bin/env bash
# Installs schneelast for Windows silently under Wine, as a user would without
# administrator rights, checks the project files' type in the user's
# registry, starts the installed program on an Xvfb of its own, finds its
# window and its exit question, ends it by its close box, and uninstalls it
# again, the type with it. Expects WINEPREFIX (windows.sh sets it).
#   tests/windowsinstaller.sh build-windows/schneelast-1.0.0-win64.exe
set -euo pipefail
. "$(dirname "$0")/../setup.sh"
hilfe "$@" <<'EOF'
Aufruf: tests/windowsinstaller.sh build-windows/schneelast-<Version>-win64.exe
Installiert schneelast unter Wine, prüft den Dateityp .schneelast in der
Registry, startet und beendet es und deinstalliert es wieder, den Dateityp
mit. Erwartet WINEPREFIX (windows.sh setzt ihn).
EOF
installer=$(realpath "$1")
hier=$(cd "$(dirname "$0")" && pwd)
: "${WINEPREFIX:?WINEPREFIX fehlt}"
export WINEDEBUG=-all
# Wine's menu builder would copy every registered file type to the desktop
# of the machine that runs the test (~/.local/share/mime, applications).
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:+$WINEDLLOVERRIDES;}winemenubuilder.exe=d"

. "$hier/xvfb.sh"
starte_xvfb
openbox >/dev/null 2>&1 &
wm=$!
programm=""
trap 'kill $programm "$wm" "$xvfb_pid" 2>/dev/null || true; wineserver -k 2>/dev/null || true' EXIT

wine "$installer" /S
wineserver -w
ziel=$(find "$WINEPREFIX/drive_c/users" -path '*/AppData/Local/Programs/Schneelast/schneelast.exe' | head -n 1)
[ -n "$ziel" ] || { echo "schneelast.exe not installed in the user's program folder"; exit 1; }
ordner=$(dirname "$ziel")
for datei in Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll Qt6PrintSupport.dll schneelast-druck.dll \
             platforms/qwindows.dll imageformats/qjpeg.dll \
             styles/qwindowsvistastyle.dll qtbase_de.qm qt.conf LIZENZ.txt Qt-Lizenz/LGPL-3.0-only.txt \
             Schriften-Lizenz.txt; do
    [ -s "$ordner/$datei" ] || { echo "installation lacks $datei"; exit 1; }
done
find "$WINEPREFIX/drive_c/users" -path '*Start Menu/Programs/Schneelast/Schneelast.lnk' | grep -q . ||
    { echo "no start menu entry Schneelast"; exit 1; }
echo "installed in $ordner"

# The default value of a key in the user's registry, empty where it has none.
standardwert() {
    wine reg query "$1" /ve 2>/dev/null | tr -d '\r' | sed -n 's/^ *(Default) *REG_SZ *//p'
}
klassen='HKCU\Software\Classes'
programm_windows=$(winepath -w "$ziel")
for eintrag in ".schneelast=Schneelast.Projekt" \
               "Schneelast.Projekt=Schneelast-Projekt" \
               "Schneelast.Projekt\DefaultIcon=$programm_windows,0" \
               "Schneelast.Projekt\shell\open\command=\"$programm_windows\" \"%1\""; do
    wert=$(standardwert "$klassen\\${eintrag%%=*}")
    [ "$wert" = "${eintrag#*=}" ] || { echo "$klassen\\${eintrag%%=*} is „$wert“, not „${eintrag#*=}“"; exit 1; }
done
echo "project files (.schneelast) registered for the user"

LANG=de_AT.UTF-8 LC_ALL=de_AT.UTF-8 wine "$ziel" &
programm=$!
haupt=$(fenster '^Schnee- und Eislasten  \(ÖNorm B 4013\)$')
sleep 1
[ -z "${SCHNEELAST_BILDSCHIRMFOTO:-}" ] || import -window root "$SCHNEELAST_BILDSCHIRMFOTO"
# The focus starts on the zone list; Tab leads to "Beenden", Escape cancels.
xdotool windowfocus --sync "$haupt"
xdotool key Tab space
abfrage=$(fenster '^Abfrage$')
[ -z "${SCHNEELAST_BILDSCHIRMFOTO:-}" ] || import -window root "${SCHNEELAST_BILDSCHIRMFOTO%.png}-abfrage.png"
xdotool windowfocus --sync "$abfrage"
xdotool key Escape
# The main window's close box takes no click while the box is still open.
for _ in $(seq 100); do xdotool search --onlyvisible --name '^Abfrage$' >/dev/null 2>&1 || break; sleep 0.1; done
kill -0 "$programm" || { echo "Escape ended the program"; exit 1; }
wmctrl -i -c "$haupt"
for _ in $(seq 100); do kill -0 "$programm" 2>/dev/null || break; sleep 0.1; done
kill -0 "$programm" 2>/dev/null && { echo "the close box did not end the program"; exit 1; }
wait "$programm" || true
programm=""
echo "window shown, exit question shown, ended by its close box"

deinstallieren=$(find "$ordner" -maxdepth 1 -iname 'Deinstallieren.exe' -o -maxdepth 1 -iname 'Uninstall.exe' | head -n 1)
[ -n "$deinstallieren" ] || { echo "no uninstaller"; exit 1; }
wine "$deinstallieren" /S
wineserver -w
for _ in $(seq 100); do [ -e "$ziel" ] || break; sleep 0.1; done
[ ! -e "$ziel" ] || { echo "the uninstaller left schneelast.exe"; exit 1; }
for schluessel in .schneelast Schneelast.Projekt; do
    ! wine reg query "$klassen\\$schluessel" >/dev/null 2>&1 || { echo "the uninstaller left $klassen\\$schluessel"; exit 1; }
done
echo "uninstalled, the file type with it"
