#!/usr/bin/env bash
# Checks with the Orca screen reader itself that a keystroke which changes the
# results gets them spoken: the program and Orca on an Xvfb of their own, with
# a session bus and the accessibility bus.
#   tests/orca.sh build/app/schneelast
# Needs orca, at-spi2-core, dbus, xvfb and xdotool.
set -euo pipefail
. "$(dirname "$0")/../setup.sh"
hilfe "$@" <<'EOF'
Aufruf: tests/orca.sh build/app/schneelast
Prüft mit dem Bildschirmleser Orca, dass ein Tastendruck, der die Ergebnisse
ändert, sie vorlesen lässt. Braucht orca, at-spi2-core, dbus, xvfb, xdotool.
EOF
[ $# -ge 1 ] || { echo "Aufruf: tests/orca.sh build/app/schneelast: es fehlt das Programm, das Orca vorlesen soll (tests/orca.sh --help)" >&2; exit 2; }
programm=$(realpath "$1")
hier=$(cd "$(dirname "$0")" && pwd)

if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] || [ -z "${SCHNEELAST_ORCA_BUS:-}" ]; then
    exec env SCHNEELAST_ORCA_BUS=1 dbus-run-session -- "$0" "$@"
fi

arbeit=$(mktemp -d)
export XDG_RUNTIME_DIR=$arbeit/laufzeit HOME=$arbeit
mkdir -m 700 "$XDG_RUNTIME_DIR"
. "$hier/xvfb.sh"
starte_xvfb
pids=("$xvfb_pid")
orca=""
# Orca is a child of script; both must be gone before the next Orca may start.
aufraeumen() {
    [ -z "$orca" ] || pkill -TERM -P "$orca" 2>/dev/null || true
    kill "${pids[@]}" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$arbeit"
}
trap aufraeumen EXIT

/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
pids+=($!)
# Orca runs once per user; a second one, or --replace, would end the user's
# own. An Orca that has just ended may linger a moment as a zombie.
for _ in $(seq 150); do pgrep -u "$(id -u)" -x orca >/dev/null || break; sleep 0.1; done
if pgrep -u "$(id -u)" -x orca >/dev/null; then
    echo "an Orca is running already; this test starts one of its own"
    exit 1
fi
# It writes its log line by line only to a terminal, so it gets one from
# script, which passes every line on to the file at once.
script -qfec "orca --debug-file=/dev/tty -u '$arbeit/orca'" "$arbeit/orca.txt" >/dev/null 2>&1 &
orca=$!
pids+=("$orca")
for _ in $(seq 300); do
    grep -q "SPEECH OUTPUT: 'Screen reader on" "$arbeit/orca.txt" 2>/dev/null && break
    kill -0 "$orca" 2>/dev/null || { cat "$arbeit/orca.txt"; echo "Orca did not start"; exit 1; }
    sleep 0.1
done

LC_ALL=de_AT.UTF-8 "$programm" >/dev/null 2>&1 &
pids+=($!)
fenster=""
for _ in $(seq 100); do
    fenster=$(xdotool search --onlyvisible --name '^Schnee- und Eislasten' 2>/dev/null | head -n 1) && [ -n "$fenster" ] && break
    sleep 0.1
done
[ -n "$fenster" ] || { echo "no main window"; exit 1; }
xdotool windowfocus --sync "$fenster"
# Orca has to have presented the focused zone list before the keys come.
for _ in $(seq 300); do grep -q "SPEECH OUTPUT: 'Lastzone B" "$arbeit/orca.txt" && break; sleep 0.1; done

# The main window is a window to AT-SPI ("frame"), not a "filler".
rolle=$(/usr/bin/python3 - <<'PY'
import gi
gi.require_version("Atspi", "2.0")
from gi.repository import Atspi
desktop = Atspi.get_desktop(0)
for i in range(desktop.get_child_count()):
    anwendung = desktop.get_child_at_index(i)
    if anwendung is None or anwendung.get_name() != "schneelast":
        continue
    for k in range(anwendung.get_child_count()):
        fenster = anwendung.get_child_at_index(k)
        if fenster.get_name().startswith("Schnee- und Eislasten"):
            print(fenster.get_role_name())
PY
)
[ "$rolle" = frame ] || { echo "the main window is a \"$rolle\" to AT-SPI, not a frame"; exit 1; }
echo "AT-SPI: the main window is a frame"

# Tab leads to "Beenden", then to the altitude field: 450 becomes 4500, and
# both lines change.
xdotool key --delay 100 Tab Tab End 0
for _ in $(seq 200); do
    if gesagt=$(grep -o "SPEECH OUTPUT: 'notification Schneeregellast = [^']*nominelle Schneelast = [^']*'" \
                "$arbeit/orca.txt"); then
        echo "Orca spoke: ${gesagt#SPEECH OUTPUT: }"
        exit 0
    fi
    sleep 0.1
done
grep 'SPEECH OUTPUT' "$arbeit/orca.txt" | tail -n 10 || true
echo "Orca did not speak the new results"
exit 1
