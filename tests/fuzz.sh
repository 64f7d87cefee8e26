#!/usr/bin/env bash
# Builds the fuzzer with clang in build-fuzz and runs it for the given number
# of seconds (60 by default) from the committed seeds. A finding fails the run
# and leaves its input as crash-* in the current directory.
set -euo pipefail
. "$(dirname "$0")/../setup.sh"
hilfe "$@" <<'EOF'
Aufruf: tests/fuzz.sh [Sekunden]
Baut die Fuzzer mit clang in build-fuzz/ und lässt den der Rechnung so
viele Sekunden laufen (60), den der Projektdatei halb so lange. Ein Fund bleibt als crash-* im aktuellen Ordner. Installiert
clang und dessen Sanitizer-Laufzeit.
EOF
cd "$(dirname "$0")/.."
. ./setup.sh
. ./bauen.sh
baue_fuzzer
korpus=$(mktemp -d)
trap 'rm -rf "$korpus"' EXIT
build-fuzz/tests/fuzz/RechnenFuzzer -max_total_time="${1:-60}" -max_len=4096 -print_final_stats=1 \
    "$korpus" tests/fuzz/korpus
# The project file's reader, half as long, from a file as the program writes
# one.
projektkorpus=$(mktemp -d)
trap 'rm -rf "$korpus" "$projektkorpus"' EXIT
build-fuzz/tests/fuzz/ProjektdateiFuzzer -max_total_time="$(( (${1:-60} + 1) / 2 ))" -max_len=8192 \
    -print_final_stats=1 "$projektkorpus" tests/fuzz/projektkorpus
