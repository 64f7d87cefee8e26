#!/usr/bin/env bash
# Drives the real program under Xvfb, as a user would: "Beenden" answered with
# Escape leaves it running; with the help window shown, "Beenden" and Enter
# (OK is the default) end the process itself.
#   tests/prozessende.sh build/app/schneelast
set -euo pipefail
. "$(dirname "$0")/../setup.sh"
hilfe "$@" <<'EOF'
Aufruf: tests/prozessende.sh build/app/schneelast
Bedient das Programm unter Xvfb wie ein Benutzer und prüft, wie es endet.
Braucht xvfb und xdotool.
EOF
programm=$1

. "$(dirname "$0")/xvfb.sh"
starte_xvfb

"$programm" &
pid=$!
trap 'kill "$pid" "$xvfb_pid" 2>/dev/null || true' EXIT
haupt=$(fenster '^Schnee- und Eislasten  \(ÖNorm B 4013\)$')

# The focus starts on the zone list; Tab leads to "Beenden".
xdotool windowfocus --sync "$haupt"
xdotool key Tab space
abfrage=$(fenster '^Abfrage$')
xdotool windowfocus --sync "$abfrage"
xdotool key Escape
sleep 0.5
xdotool search --onlyvisible --name '^Abfrage$' >/dev/null 2>&1 && { echo "Escape left the box open"; exit 1; }
kill -0 "$pid" || { echo "Escape in the confirmation ended the program"; exit 1; }

# Tab on to "Hilfe" (Text1(0), Combo2, Text1(1), Hilfe) and press it.
xdotool windowfocus --sync "$haupt"
xdotool key Tab Tab Tab Tab space
fenster '^Hilfe$' >/dev/null

xdotool windowfocus --sync "$haupt"
xdotool key Tab Tab space
abfrage=$(fenster '^Abfrage$')
xdotool windowfocus --sync "$abfrage"
xdotool key Return
for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || { wait "$pid" || true; echo "ended"; exit 0; }
    sleep 0.05
done
echo "the process did not end"
exit 1
