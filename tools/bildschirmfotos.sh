#!/usr/bin/env bash
# Renews the pictures in docs/ in one step, from the builds that ./test.sh,
# ./windows.sh and ./web.sh left: the two windows under Xvfb, the report of
# the comparison case through pdftoppm, the Windows build under Wine, the
# page as its test saw it in headless Chromium. A build that is missing
# leaves its pictures as they are, and says so.
set -euo pipefail
cd "$(dirname "$0")/.."
. ./setup.sh
hilfe "$@" <<'EOF'
Aufruf: tools/bildschirmfotos.sh
Erneuert die Bildschirmfotos in docs/ aus den Bauten von ./test.sh,
./windows.sh und ./web.sh: Haupt- und Hilfefenster unter Xvfb, den Bericht
mit pdftoppm, das Windows-Programm unter Wine, die Seite aus dem Seitentest
in Chromium. Installiert xvfb, xdotool, imagemagick und poppler-utils.
EOF
. ./bauen.sh
installiere xvfb xdotool imagemagick poppler-utils
. tests/xvfb.sh
arbeit=$(mktemp -d)
programm=""
trap 'kill $programm "${xvfb_pid:-}" 2>/dev/null || true; rm -rf "$arbeit"' EXIT

if [ -x build/app/schneelast ]; then
    starte_xvfb
    # The program's own settings and Qt's stay out of the user's.
    XDG_CONFIG_HOME=$arbeit LC_ALL=de_AT.UTF-8 build/app/schneelast &
    programm=$!
    haupt=$(fenster '^Schnee- und Eislasten')
    sleep 1
    import -window "$haupt" docs/hauptfenster.png
    # The focus order of the window: zone, Beenden, altitude, roof, pitch, Hilfe.
    xdotool key --window "$haupt" Tab Tab Tab Tab Tab space
    hilfe=$(fenster '^Hilfe$')
    sleep 1
    import -window "$hilfe" -colorspace Gray docs/hilfefenster.png
    kill "$programm"
    programm=""
    (cd "$arbeit" && SCHNEELAST_VERGLEICH=bericht XDG_CONFIG_HOME=$arbeit LC_ALL=de_AT.UTF-8 \
        "$OLDPWD/build/tests/BerichtTest" vergleichsfall >/dev/null)
    # Its pages side by side.
    pdftoppm -png -r 80 "$arbeit/bericht.pdf" "$arbeit/seite"
    convert "$arbeit"/seite-*.png -bordercolor '#888' -border 1 +append docs/bericht.png
    echo "docs/hauptfenster.png, docs/hilfefenster.png, docs/bericht.png erneuert"
else
    echo "Kein build/ von ./test.sh: Fenster und Bericht bleiben, wie sie sind."
fi

installer=$(ls build-windows/schneelast-*-win64.exe 2>/dev/null | head -n 1 || true)
if [ -n "$installer" ]; then
    export WINEPREFIX=$cache/windows/wine WINEDEBUG=-all
    SCHNEELAST_BILDSCHIRMFOTO=$arbeit/windows.png tests/windowsinstaller.sh "$installer" >/dev/null
    # The root window around the framed window is black.
    convert "$arbeit/windows.png" -trim +repage docs/windows.png
    echo "docs/windows.png erneuert"
else
    echo "Kein Windows-Bau von ./windows.sh: docs/windows.png bleibt."
fi

seitentest=$(ls -td build-wasm/seitentest/seitentest-* 2>/dev/null | head -n 1 || true)
if [ -n "$seitentest" ] && [ -f "$seitentest/Fenster-Chromium-de-AT.png" ]; then
    convert "$seitentest/Fenster-Chromium-de-AT.png" -crop 600x560+383+20 +repage docs/browser.png
    # The phone shot is of the whole page at two device pixels per CSS pixel.
    convert "$seitentest/Telefon.png" -resize 390x -crop 390x700+0+0 +repage docs/telefon.png
    echo "docs/browser.png, docs/telefon.png erneuert"
else
    echo "Kein Seitentest von ./web.sh: docs/browser.png und docs/telefon.png bleiben."
fi
