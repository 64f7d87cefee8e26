#!/usr/bin/env bash
# Checks with the Orca screen reader itself that a keystroke which changes the
# results gets them spoken: the program and Orca on an Xvfb of their own, with
# a session bus and the accessibility bus.
#   tests/orca.sh build/app/schneelast
# Needs orca, at-spi2-core, dbus, xvfb and xdotool.
set -euo pipefail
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
trap 'kill "${pids[@]}" 2>/dev/null || true; rm -rf "$arbeit"' EXIT

/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
pids+=($!)
orca --replace --debug-file="$arbeit/orca.txt" -u "$arbeit/orca" >/dev/null 2>&1 &
pids+=($!)
# Orca writes its log in blocks; the first one comes once it has started.
for _ in $(seq 200); do [ -s "$arbeit/orca.txt" ] && break; sleep 0.1; done

LC_ALL=de_AT.UTF-8 "$programm" >/dev/null 2>&1 &
pids+=($!)
fenster=""
for _ in $(seq 100); do
    fenster=$(xdotool search --onlyvisible --name '^Schnee- und Eislasten' 2>/dev/null | head -n 1) && [ -n "$fenster" ] && break
    sleep 0.1
done
[ -n "$fenster" ] || { echo "no main window"; exit 1; }
xdotool windowfocus --sync "$fenster"
# Orca has to know the program before the keys come.
for _ in $(seq 200); do grep -q "application | schneelast" "$arbeit/orca.txt" && break; sleep 0.1; done

# Tab leads to "Beenden", then to the altitude field: 450 becomes 4500.
xdotool key Tab Tab End 0
erwartet="Schneeregellast = 69,36  kN/m², nominelle Schneelast = 69,36  kN/m²"
for _ in $(seq 200); do
    if grep -qF "SPEECH OUTPUT: 'notification $erwartet" "$arbeit/orca.txt"; then
        echo "Orca spoke: $erwartet"
        exit 0
    fi
    sleep 0.1
done
grep 'SPEECH OUTPUT' "$arbeit/orca.txt" | tail -n 10
echo "Orca did not speak the new results"
exit 1
