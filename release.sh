#!/usr/bin/env bash
# Builds everything a release publishes, from the committed state of this
# clone, into dist/: the Debian package, the Windows installer and ZIP, the
# browser site as an archive, and SHA256SUMS; each through the command that
# builds and tests it, with warnings as errors.
set -euo pipefail
cd "$(dirname "$0")"
. ./setup.sh
hilfe "$@" <<'EOF'
Aufruf: ./release.sh
Baut aus dem eingecheckten Stand dieses Klons alles, was eine Ausgabe
veröffentlicht, und legt es in dist/: das Debian-Paket, das
Windows-Installationsprogramm und das ZIP, die Seite für den Browser als
Archiv und SHA256SUMS. Dafür laufen ./test.sh, ./windows.sh und ./web.sh mit
allen ihren Tests (Warnungen als Fehler); installiert, was diese brauchen,
dazu git. Meldet Bildschirmfotos in docs/, die älter sind als das, was sie
zeigen (tools/bildschirmfotos.sh erneuert sie).
EOF
installiere git
# Only what is committed goes out: a change not yet committed would be in
# the files but not in the commit the program names.
if [ -n "$(git status --porcelain)" ]; then
    git status --short >&2
    echo "Der Klon hat Änderungen, die nicht eingecheckt sind: erst einchecken, dann ./release.sh." >&2
    exit 1
fi
fassung=$(sed -n 's/^project(schneelast VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
tests/fassung.sh

./test.sh -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
./windows.sh -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
./web.sh -DCMAKE_COMPILE_WARNING_AS_ERROR=ON

rm -rf dist
mkdir dist
cpack --config build/CPackConfig.cmake -B build/paket >/dev/null
cp build/paket/schneelast_*.deb dist/
cp "build-windows/schneelast-$fassung-win64.exe" "build-windows/schneelast-$fassung-win64.zip" dist/
# The same archive from the same commit: names sorted, times those of the
# commit, no owner.
zeit=$(git log -1 --format=%ct)
tar -C build-web --sort=name --mtime="@$zeit" --owner=0 --group=0 --numeric-owner \
    -cJf "dist/schneelast-$fassung-web.tar.xz" .
(cd dist && sha256sum -- * > SHA256SUMS && sha256sum --check --quiet SHA256SUMS)

# The pictures in docs/ show the windows, the page and the report; each is
# due when what it shows changed after it.
veraltet() {
    local bild=$1
    shift
    [ "$(git log -1 --format=%ct -- "$bild")" -ge "$(git log -1 --format=%ct -- "$@")" ] ||
        echo "Hinweis: docs/$(basename "$bild") ist älter als die letzte Änderung an $*: tools/bildschirmfotos.sh"
}
veraltet docs/hauptfenster.png ui/Form1.cpp ui/Farben.cpp assets
veraltet docs/hilfefenster.png ui/Form2.cpp assets
veraltet docs/bericht.png bericht ui/Bericht.cpp
veraltet docs/windows.png ui/Form1.cpp packaging/windows
veraltet docs/browser.png ui/Form1.cpp packaging/web
veraltet docs/telefon.png ui/Form1.cpp packaging/web

echo "Ausgabe $fassung in dist/:"
ls -l dist
