#!/usr/bin/env bash
# Validates AppStream data the way this release's appstreamcli sees it, once
# without and once with its network checks:  tests/metainfo.sh datei.xml
set -euo pipefail
. "$(dirname "$0")/../setup.sh"
hilfe "$@" <<'EOF'
Aufruf: tests/metainfo.sh datei.metainfo.xml
Prüft die AppStream-Daten mit appstreamcli, ohne und mit Netzprüfungen.
Braucht appstream.
EOF
datei=$1
version=$(appstreamcli --version | sed -n 's/.*version: *\([0-9.]*\).*/\1/p' | head -n 1)
optionen=()
# The project has no home page; AppStream 1.0 warns about that, 0.16 neither
# checks it nor accepts its tag in --override.
if [ "$(printf '%s\n' 1.0 "$version" | sort -V | head -n 1)" = 1.0 ]; then
    optionen+=(--override=url-homepage-missing=info)
fi
appstreamcli validate --no-net "${optionen[@]}" "$datei"
appstreamcli validate "${optionen[@]}" "$datei"
