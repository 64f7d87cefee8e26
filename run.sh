#!/usr/bin/env bash
# Installs what is missing, builds and starts schneelast.
set -euo pipefail
cd "$(dirname "$0")"
. ./setup.sh
hilfe "$@" <<'EOF'
Aufruf: ./run.sh [cmake-Option …]
Installiert fehlende Debian-Pakete (als root direkt, sonst mit sudo, sonst
nennt es sie), holt Debians Quelle von libharu in den Cache
(~/.cache/schneelast/quellen, mit einer deb-src-Quelle, die es als root
einträgt, wo keine steht), baut schneelast in build/ (BUILD_DIR ändert den
Ordner) und startet das Programm. Pakete: cmake g++ ninja-build pkgconf
qt6-base-dev qt6-translations-l10n fonts-liberation python3-fonttools
zlib1g-dev xz-utils bzip2 patch dpkg-dev file.
EOF
. ./bauen.sh
installiere $pakete_bauen
baue
exec "${BUILD_DIR:-build}/app/schneelast"
