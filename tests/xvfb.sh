# Sourced. starte_xvfb starts an X server of its own, on a display number the
# server finds free itself, and sets DISPLAY and xvfb_pid. xvfb-run -a looks
# only for lock files in this /tmp, so it collides with servers that other
# roots or test runs on the same machine started. Without -noreset the server
# resets whenever its last client leaves, and a program that connects just
# then fails to start.
starte_xvfb() {
    local anzeige
    anzeige=$(mktemp)
    Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp 3>"$anzeige" 2>/dev/null &
    xvfb_pid=$!
    for _ in $(seq 200); do [ -s "$anzeige" ] && break; sleep 0.05; done
    [ -s "$anzeige" ] || { rm -f "$anzeige"; echo "Xvfb startet nicht" >&2; return 1; }
    DISPLAY=:$(cat "$anzeige")
    export DISPLAY
    rm -f "$anzeige"
}

# Prints the id of the first visible window whose title matches the pattern,
# waiting for it up to 30 seconds; fails the script without one.
fenster() {
    local id=""
    for _ in $(seq 600); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) && [ -n "$id" ] && break
        sleep 0.05
    done
    [ -n "$id" ] || { echo "no window $1" >&2; exit 1; }
    echo "$id"
}
