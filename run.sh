#!/usr/bin/env bash
# Installs what is missing, builds and starts schneelast.
set -euo pipefail
cd "$(dirname "$0")"
. ./setup.sh
. ./bauen.sh
installiere $pakete_bauen
baue
exec "${BUILD_DIR:-build}/app/schneelast"
