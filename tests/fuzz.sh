#!/usr/bin/env bash
# Builds the fuzzer with clang in build-fuzz and runs it for the given number
# of seconds (60 by default) from the committed seeds. A finding fails the run
# and leaves its input as crash-* in the current directory.
set -euo pipefail
. "$(dirname "$0")/../setup.sh"
hilfe "$@" <<'EOF'
Aufruf: tests/fuzz.sh [Sekunden]
Baut den Fuzzer mit clang in build-fuzz/ und lässt ihn so viele Sekunden
laufen (60). Ein Fund bleibt als crash-* im aktuellen Ordner. Installiert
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
