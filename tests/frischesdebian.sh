#!/usr/bin/env bash
# Tries the README's two commands as a new user would: in a fresh Debian root
# (debootstrap --variant=minbase: no make, no compiler, no sudo, no git), as
# root with a minimal environment, from a clean clone of this project.
#   tests/frischesdebian.sh bookworm|trixie
# First ./run.sh on an Xvfb of this machine: its main window must appear and,
# closed by its close box, end ./run.sh with status 0. Then ./test.sh, with
# warnings as errors, and every test must pass. After each, the manual cmake
# commands of docs/entwickeln.md that follow it.
#
# The debootstrap result is kept in the cache (bauen.sh: debian_wurzel);
# every run unpacks a fresh copy of it. Needs root (debootstrap, chroot,
# mounts); installs what it needs on this machine.
set -euo pipefail
. "$(dirname "$0")/../setup.sh"
hilfe "$@" <<'EOF'
Aufruf: tests/frischesdebian.sh bookworm|trixie
Probiert ./run.sh und ./test.sh wie ein neuer Benutzer in einer frischen
Debian-Wurzel (debootstrap) aus einem frischen Klon. Braucht root;
installiert debootstrap, git, xvfb, openbox, wmctrl und xdotool.
EOF
release=${1:?"Aufruf: $0 bookworm|trixie"}
projekt=$(cd "$(dirname "$0")/.." && pwd)
titel='^Schnee- und Eislasten  \(ÖNorm B 4013\)$'

[ "$(id -u)" -eq 0 ] || { echo "$0 braucht root (debootstrap, chroot, mount)" >&2; exit 1; }
. "$projekt/setup.sh"
. "$projekt/bauen.sh"
installiere $pakete_frisch

# Every mount below lives in a mount namespace of its own, so none outlives
# the script, however it ends.
if [ -z "${SCHNEELAST_EIGENER_NAMENSRAUM:-}" ]; then
    exec env SCHNEELAST_EIGENER_NAMENSRAUM=1 unshare --mount --propagation private "$0" "$@"
fi

log() { echo "[$release] $*"; }

archiv=$(debian_wurzel "$release")
arbeit=$(mktemp -d "/var/tmp/schneelast-$release.XXXXXX")
wurzel=$arbeit/wurzel
xvfb_pid=""
wm_pid=""
# Whatever still runs inside the root when the script ends.
prozesse_beenden() {
    local p
    for p in /proc/[0-9]*; do
        [ "$(readlink "$p/root" 2>/dev/null)" = "$wurzel" ] && kill -9 "${p#/proc/}" 2>/dev/null
    done
    return 0
}
aufraeumen() {
    prozesse_beenden
    [ -z "$wm_pid" ] || kill "$wm_pid" 2>/dev/null || true
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
    umount -R "$wurzel/proc" "$wurzel/sys" "$wurzel/dev" 2>/dev/null || true
    umount "$wurzel/tmp/.X11-unix" 2>/dev/null || true
    rm -rf --one-file-system "$arbeit"
}
trap aufraeumen EXIT
trap 'exit 1' INT TERM

mkdir "$wurzel"
tar -C "$wurzel" -xf "$archiv"
cp /etc/resolv.conf "$wurzel/etc/resolv.conf"
git clone -q "$projekt" "$wurzel/root/schneelast"
mount -t proc proc "$wurzel/proc"
mount --rbind /sys "$wurzel/sys"
mount --rbind /dev "$wurzel/dev"

# The user's shell: root, a plain PATH, nothing of this machine's environment
# but the one variable given and the limits of jobs where they are set (the
# roots build beside .ci/run's other suites):  in_wurzel DISPLAY=:5 ./run.sh
in_wurzel() {
    local variable=$1 name grenzen=()
    shift
    for name in CMAKE_BUILD_PARALLEL_LEVEL CTEST_PARALLEL_LEVEL; do
        [ -z "${!name:-}" ] || grenzen+=("$name=${!name}")
    done
    env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        LANG=C.UTF-8 TERM=dumb "${grenzen[@]}" "$variable" \
        chroot "$wurzel" /bin/bash -c 'cd /root/schneelast && exec "$@"' bash "$@"
}

# An X server of this machine's, with a window manager that turns a close
# request into the window's close box.
. "$projekt/tests/xvfb.sh"
starte_xvfb
openbox >/dev/null 2>&1 &
wm_pid=$!
mkdir -p "$wurzel/tmp/.X11-unix"
mount --bind /tmp/.X11-unix "$wurzel/tmp/.X11-unix"

log "./run.sh"
in_wurzel DISPLAY="$DISPLAY" ./run.sh >"$arbeit/run.log" 2>&1 &
programm=$!
# run.sh installs and builds first; on two cores that takes some minutes.
fenster=""
for _ in $(seq 1800); do
    fenster=$(xdotool search --all --onlyvisible --name "$titel" 2>/dev/null | head -n 1) && [ -n "$fenster" ] && break
    kill -0 "$programm" 2>/dev/null || break
    sleep 1
done
if [ -z "$fenster" ]; then
    tail -n 40 "$arbeit/run.log"
    echo "[$release] FEHLER: ./run.sh zeigt kein Hauptfenster"
    exit 1
fi
log "Hauptfenster da, wird mit dem Schließfeld geschlossen"
wmctrl -i -c "$fenster"
status=0
for _ in $(seq 100); do kill -0 "$programm" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$programm" 2>/dev/null; then
    echo "[$release] FEHLER: das Schließfeld beendet ./run.sh nicht"
    exit 1
fi
wait "$programm" || status=$?
programm=""
[ "$status" -eq 0 ] || { tail -n 40 "$arbeit/run.log"; echo "[$release] FEHLER: ./run.sh endet mit $status"; exit 1; }
umount "$wurzel/tmp/.X11-unix"
kill "$wm_pid" "$xvfb_pid" 2>/dev/null || true
wm_pid=""
xvfb_pid=""

# The manual commands of the contributors' guide, each after the command it
# names: the program and its package after ./run.sh, the tests after
# ./test.sh.
von_hand() {
    log "von Hand: $1"
    if ! in_wurzel TERM=dumb bash -c "$1" >"$arbeit/hand.log" 2>&1; then
        tail -n 40 "$arbeit/hand.log"
        echo "[$release] FEHLER: $1"
        exit 1
    fi
}
von_hand "cmake -G Ninja -S . -B build && cmake --build build"
von_hand "cmake --build build --target package && ls build/schneelast_*.deb"
# The README's install and removal, as root here, where a user types sudo.
von_hand "DEBIAN_FRONTEND=noninteractive apt-get install -y -qq ./build/schneelast_*.deb && test -x /usr/bin/schneelast && apt-get remove -y -qq schneelast && ! test -e /usr/bin/schneelast"

log "./test.sh"
if ! in_wurzel TERM=dumb ./test.sh -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >"$arbeit/test.log" 2>&1; then
    tail -n 60 "$arbeit/test.log"
    echo "[$release] FEHLER: ./test.sh"
    exit 1
fi
von_hand "cmake -G Ninja -S . -B build -DBUILD_TESTING=ON && cmake --build build && ctest --test-dir build"
grep -E 'tests passed|Total Test time' "$arbeit/test.log" | sed "s/^/[$release] /"
log "beide Befehle bestanden"
