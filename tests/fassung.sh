#!/usr/bin/env bash
# The version stands in one place, the top CMakeLists.txt; the AppStream
# release entry, the Debian changelog, the man page and the README's one
# sentence follow it, and the man page's date is the month of the release.
#   tests/fassung.sh
set -euo pipefail
. "$(dirname "$0")/../setup.sh"
hilfe "$@" <<'EOF'
Aufruf: tests/fassung.sh
Prüft, dass AppStream-Eintrag, Debian-Changelog, Handbuchseite und README
die Version aus CMakeLists.txt nennen und die Handbuchseite den Monat der
Ausgabe.
EOF
cd "$(dirname "$0")/.."
fassung=$(sed -n 's/^project(schneelast VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
status=0
falsch() {
    echo "$1" >&2
    status=1
}
release=$(grep -m1 -o '<release version="[^"]*" date="[^"]*"' app/at.schneelast.schneelast.metainfo.xml)
[[ $release == "<release version=\"$fassung\" "* ]] || falsch "AppStream: letzte Ausgabe $release, nicht $fassung"
datum=${release##*date=\"}
datum=${datum%\"}
changelog=$(head -n 1 packaging/debian/changelog)
[[ $changelog == "schneelast ($fassung-"* ]] || falsch "Debian-Changelog: $changelog, nicht $fassung"
monate=(Januar Februar März April Mai Juni Juli August September Oktober November Dezember)
monat="${monate[$((10#${datum:5:2} - 1))]} ${datum:0:4}"
kopf=$(grep -m1 '^\.TH ' packaging/debian/schneelast.1)
[[ $kopf == *"\"$monat\" \"schneelast $fassung\""* ]] || falsch "Handbuchseite: $kopf, nicht \"$monat\" \"schneelast $fassung\""
# The README names the version once; its file names say <Version>.
readme=$(grep -o 'Version [0-9][0-9.]*[0-9]' README.md | sort -u)
[ "$readme" = "Version $fassung" ] || falsch "README: ${readme:-keine Version}, nicht Version $fassung"
[ "$status" -ne 0 ] || echo "Version $fassung vom $datum überall"
exit "$status"
