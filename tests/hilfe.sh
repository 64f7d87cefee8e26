#!/usr/bin/env bash
# Every script a user or contributor runs answers --help and -h with its
# usage, and does nothing else: no package installed, no build started.
#   tests/hilfe.sh
set -euo pipefail
. "$(dirname "$0")/../setup.sh"
hilfe "$@" <<'EOF'
Aufruf: tests/hilfe.sh
Prüft, dass jedes Skript auf --help und -h nur seine Hilfe ausgibt.
EOF
cd "$(dirname "$0")/.."
# A PATH with only what printing the help takes: a script that went on would
# fail at its next command but for bash's own.
werkzeug=$(mktemp -d)
trap 'rm -rf "$werkzeug"' EXIT
ln -s "$(command -v dirname)" "$(command -v cat)" "$werkzeug/"
status=0
for skript in run.sh test.sh web.sh windows.sh release.sh .ci/run tests/*.sh bench/*.sh tools/*.sh; do
    # Sourced, not run.
    [ "$skript" = tests/xvfb.sh ] && continue
    for frage in --help -h; do
        if ! ausgabe=$(env -i PATH="$werkzeug" /bin/bash "$skript" "$frage" 2>&1) ||
           [[ $ausgabe != Aufruf:* ]]; then
            echo "$skript $frage gibt keine Hilfe: $ausgabe" >&2
            status=1
        fi
    done
done
exit "$status"
