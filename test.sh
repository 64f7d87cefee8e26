#!/usr/bin/env bash
# Installs what is missing, builds and runs every test. Arguments go to cmake,
# BUILD_DIR names the build directory (build by default).
set -euo pipefail
cd "$(dirname "$0")"
. ./setup.sh
hilfe "$@" <<'EOF'
Aufruf: ./test.sh [cmake-Option …]
Wie ./run.sh, mit Tests und Benchmarks gebaut, und führt dann jeden Test
aus (ctest). BUILD_DIR ändert den Bauordner (build). Installiert dazu
GoogleTest, Google Benchmark, Xvfb, poppler-utils, qpdf, lintian und was die
Tests sonst brauchen, und erzeugt die Locale de_AT.UTF-8.
EOF
. ./bauen.sh
installiere $pakete_bauen $pakete_test

# Qt sets the C locale from the environment, so the number reading is tested
# under a German locale too; a fresh Debian has only C and C.UTF-8.
if ! locale -a 2>/dev/null | grep -qi '^de_AT\.utf-\?8$'; then
    als_root localedef -i de_AT -f UTF-8 de_AT.UTF-8 ||
        { echo "Bitte als root ausführen: localedef -i de_AT -f UTF-8 de_AT.UTF-8" >&2; exit 1; }
fi

baue -DBUILD_TESTING=ON -DSCHNEELAST_BENCHMARKS=ON "$@"
ctest --test-dir "${BUILD_DIR:-build}" --output-on-failure --parallel "${CTEST_PARALLEL_LEVEL:-$(nproc)}"
